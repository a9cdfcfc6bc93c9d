"""Which atlas and which folder every picture goes to."""

import common_art
import digits
import playing_art
import tiles

# plist path under Image/ -> builder returning {frame name: picture}
ATLASES = [
    ("Common.plist", common_art.frames),
    ("Playing.plist", playing_art.frames),
    ("MahjongTiles.plist", tiles.all_frames),
]

# folder under Image/ -> builder returning {file name: picture}
FILES = [
    ("Number", digits.files),
]

#!/usr/bin/python3
"""The web page's font: a subset of a CJK font holding what the game can draw.

The subset is cut from the first face of the font the desktop game draws with, keeping each
glyph's outline, advance and hinting, so the page draws the same text pixel for pixel.

The characters are printable ASCII, every character of GB 2312 (its 6,763 hanzi among them,
so typed nicknames draw) and every character the game's own texts use: string literals in
its sources, the word list, the computer players' names and the other text assets.

  webfont.py subset SOURCE_FONT OUTPUT.ttf REPO   writes the subset
  webfont.py check SOURCE_FONT FONT.ttf REPO      fails naming the characters FONT lacks
                                                  or draws unlike SOURCE_FONT
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

# Folders whose files hold the game's texts (tests and tools are not shipped).
SOURCE_FOLDERS = ["app", "bridge", "engine", "host", "lobby", "profile", "rules", "shell", "table"]
SOURCE_SUFFIXES = {".cpp", ".h"}
ASSET_SUFFIXES = {".txt", ".plist", ".xml", ".json"}
# In sources only string literals are drawn; comments are matched so that they are skipped.
SOURCE_TOKENS = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|//[^\n]*|/\*.*?\*/', re.S)


def gb2312_characters():
    """Every character GB 2312 encodes: rows 0xA1-0xF7, cells 0xA1-0xFE."""
    chars = set()
    for row in range(0xA1, 0xF8):
        for cell in range(0xA1, 0xFF):
            try:
                chars.add(bytes([row, cell]).decode("gb2312"))
            except UnicodeDecodeError:
                pass
    return chars


def gb2312_hanzi():
    """The 6,763 hanzi: rows 0xB0-0xF7."""
    return {c for c in gb2312_characters() if c.encode("gb2312")[0] >= 0xB0}


def text_files(repo):
    for folder in SOURCE_FOLDERS:
        for path in sorted((repo / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES:
                yield path
    for path in sorted((repo / "assets").rglob("*")):
        if path.suffix in ASSET_SUFFIXES:
            yield path


def drawn_text(path):
    text = path.read_bytes().decode("utf-8", errors="ignore")
    if path.suffix not in SOURCE_SUFFIXES:
        return text
    return "".join(t for t in SOURCE_TOKENS.findall(text) if t[0] in "\"'")


def game_characters(repo):
    """Every non-ASCII character in the game's texts, undecodable bytes skipped."""
    chars = set()
    for path in text_files(repo):
        chars.update(c for c in drawn_text(path) if ord(c) > 0x7F and c.isprintable())
    return chars


def wanted_characters(repo):
    ascii_chars = {chr(c) for c in range(0x20, 0x7F)}
    return ascii_chars | gb2312_characters() | game_characters(repo)


def make_subset(source, output, repo):
    options = subset.Options()
    options.font_number = 0
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    # Bitmap strikes would double the file; the outlines serve every size.
    options.drop_tables += ["EBDT", "EBLC", "EBSC", "CBDT", "CBLC", "sbix"]
    font = subset.load_font(str(source), options)
    chars = wanted_characters(repo)
    cmap = font.getBestCmap()
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars if ord(c) in cmap])
    subsetter.subset(font)
    subset.save_font(font, str(output), options)
    missing = sorted(c for c in chars if ord(c) not in cmap)
    if missing:
        print("webfont: the source font lacks %d characters: %s"
              % (len(missing), "".join(missing[:40])), file=sys.stderr)


def missing_characters(font_path, repo, chars=None):
    cmap = TTFont(str(font_path)).getBestCmap()
    wanted = wanted_characters(repo) if chars is None else chars
    return sorted(c for c in wanted if ord(c) not in cmap)


def glyph_drawing(font, glyph_set, name):
    """What the rasteriser gets for a glyph: its outline, advance and hinting program."""
    pen = DecomposingRecordingPen(glyph_set)
    glyph_set[name].draw(pen)
    program = getattr(font["glyf"][name], "program", None)
    return pen.value, glyph_set[name].width, program.getBytecode() if program else b""


def differently_drawn(source_path, font_path):
    """The characters FONT draws unlike the first face of SOURCE, and the tables that steer
    hinting which differ."""
    source = TTFont(str(source_path), fontNumber=0, lazy=True)
    font = TTFont(str(font_path), lazy=True)
    source_cmap, cmap = source.getBestCmap(), font.getBestCmap()
    source_glyphs, glyphs = source.getGlyphSet(), font.getGlyphSet()
    chars = sorted(chr(code) for code, name in cmap.items()
                   if code not in source_cmap or
                   glyph_drawing(font, glyphs, name) !=
                   glyph_drawing(source, source_glyphs, source_cmap[code]))
    tables = [tag for tag in ("cvt ", "fpgm", "prep", "gasp")
              if (tag in source) != (tag in font) or
              (tag in font and source[tag].compile(source) != font[tag].compile(font))]
    return chars, tables


def main(argv):
    if len(argv) == 5 and argv[1] == "subset":
        make_subset(pathlib.Path(argv[2]), pathlib.Path(argv[3]), pathlib.Path(argv[4]))
        return 0
    if len(argv) == 5 and argv[1] == "check":
        source, font, repo = pathlib.Path(argv[2]), pathlib.Path(argv[3]), pathlib.Path(argv[4])
        hanzi = missing_characters(font, repo, gb2312_hanzi())
        game = missing_characters(font, repo, game_characters(repo))
        if hanzi or game:
            print("webfont: %s lacks %d GB 2312 hanzi and %d characters of the game's texts: %s"
                  % (font, len(hanzi), len(game), "".join((hanzi + game)[:60])), file=sys.stderr)
            return 1
        chars, tables = differently_drawn(source, font)
        if chars or tables:
            print("webfont: %s draws %d characters and the tables %s unlike %s: %s"
                  % (font, len(chars), tables, source, "".join(chars[:60])), file=sys.stderr)
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

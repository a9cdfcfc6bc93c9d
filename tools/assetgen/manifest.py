"""Which atlas and which folder every picture goes to."""

import common_art
import digits
import helppages
import lobby_art
import panels_art
import playing_art
import tiles

# plist path under Image/ -> builder returning {frame name: picture}
ATLASES = [
    ("Common.plist", common_art.frames),
    ("Playing.plist", playing_art.frames),
    ("MahjongTiles.plist", tiles.all_frames),
    ("Login.plist", lobby_art.login_frames),
    ("zu/zuPng.plist", lobby_art.zu_frames),
    ("SceneMain.plist", lobby_art.scene_main_frames),
    ("GiftBag.plist", lobby_art.gift_frames),
    ("Mall.plist", lobby_art.mall_frames),
    ("BloodFightToEnd.plist", lobby_art.fight_frames),
    ("BloodFlowLikeRiver.plist", lobby_art.flow_frames),
    ("privacy.plist", panels_art.privacy_frames),
    ("LayerWinLose.plist", panels_art.win_lose_frames),
    ("ViewDetail.plist", panels_art.view_detail_frames),
    ("SignIn.plist", panels_art.sign_frames),
    ("Mission.plist", panels_art.mission_frames),
    ("Bankruptcy.plist", panels_art.bankruptcy_frames),
    ("MessageBox.plist", panels_art.message_box_frames),
    ("PersonalInfo.plist", panels_art.personal_frames),
    ("Help.plist", panels_art.help_frames),
]

# folder under Image/ -> builder returning {file name: picture}
FILES = [
    ("Number", digits.files),
    ("Help", helppages.files),
    ("JoinRoom", panels_art.join_room_files),
]

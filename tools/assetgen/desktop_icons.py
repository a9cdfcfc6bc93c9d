"""The desktop icon: the logo, cut from the generated Login atlas and scaled to the
hicolor theme's usual sizes (app/desktop/install/icons/<size>/sichuan-mahjong.png).

Run from the repository root after generate.py: /usr/bin/python3 tools/assetgen/desktop_icons.py
"""
import pathlib
import re

from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
SIZES = (32, 48, 64, 128, 256)


def logo_frame():
    plist = (ROOT / "assets/Image/Login.plist").read_text(encoding="utf-8")
    found = re.search(r"<key>logo_vo.png</key>\s*<dict>\s*<key>frame</key><string>"
                      r"\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}</string>", plist)
    x, y, w, h = (int(v) for v in found.groups())
    return Image.open(ROOT / "assets/Image/Login.png").convert("RGBA").crop((x, y, x + w, y + h))


def main():
    logo = logo_frame()
    # The whole logo (the two tiles over the title), centred in a transparent square.
    side = logo.width
    square = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    square.paste(logo, (0, (side - logo.height) // 2))
    for size in SIZES:
        out = ROOT / f"app/desktop/install/icons/{size}x{size}/sichuan-mahjong.png"
        out.parent.mkdir(parents=True, exist_ok=True)
        square.resize((size, size), Image.LANCZOS).save(out, optimize=True)


if __name__ == "__main__":
    main()

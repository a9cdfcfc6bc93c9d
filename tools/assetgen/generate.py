#!/usr/bin/python3
"""Regenerates the game's pictures, digit atlases, animations, sounds and help pages into assets/.

    /usr/bin/python3 tools/assetgen/generate.py             # everything
    /usr/bin/python3 tools/assetgen/generate.py --only images,sounds
    /usr/bin/python3 tools/assetgen/generate.py --preview   # also contact sheets in preview/

The output is deterministic: the same sources give the same bytes.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
PREVIEW = os.path.join(HERE, "preview")

import atlas  # noqa: E402
import manifest  # noqa: E402


def save_preview(sheet, name):
    """Contact sheets are for looking at: a 256-colour palette keeps them small in the repository."""
    atlas.save_png(sheet.convert("RGB").quantize(colors=256), os.path.join(PREVIEW, name))


def build_images(want_preview):
    import preview

    named = {}
    for plist, builder in manifest.ATLASES:
        frames = builder()
        path = os.path.join(ASSETS, "Image", plist)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        sheet, _ = atlas.write_atlas(frames, path)
        print("%-32s %4d frames  %dx%d" % (plist, len(frames), sheet.size[0], sheet.size[1]))
        if want_preview:
            stem = plist.replace("/", "_").replace(".plist", "")
            save_preview(preview.contact_sheet(plist, frames), stem + ".png")
            named[plist] = frames
    if want_preview:
        save_preview(preview.tile_styles(named["MahjongTiles.plist"]), "tile_styles.png")
        save_preview(preview.table_mockup(named["MahjongTiles.plist"], named["Playing.plist"]), "table_mockup.png")
        save_preview(preview.lobby_mockup(named["Common.plist"], named["SceneMain.plist"], named["GiftBag.plist"]),
                     "lobby_mockup.png")
    for rel, builder in manifest.FILES:
        files = builder()
        for name, img in sorted(files.items()):
            atlas.save_png(img, os.path.join(ASSETS, "Image", rel, name))
        print("%-32s %4d files" % ("Image/" + rel, len(files)))
        if want_preview:
            sheet = preview.help_pages(files) if rel == "Help" else preview.contact_sheet("Image/" + rel, files)
            save_preview(sheet, "files_" + rel.strip("/").replace("/", "_") + ".png")


def build_animations(want_preview):
    import animations
    import preview

    sheets = {}
    for name in animations.NAMES:
        sheets[name] = animations.write(name, os.path.join(ASSETS, "Animation", name))
        print("Animation/%s" % name)
    if want_preview:
        save_preview(preview.contact_sheet("Animation textures", sheets), "animations.png")
        for name in animations.NAMES:
            save_preview(animations.filmstrip(name), "anim_%s.png" % name)


def build_sounds():
    import sounds

    sounds.build_all(os.path.join(ASSETS, "sound"))


GROUPS = {"images": build_images, "animations": build_animations, "sounds": lambda _p: build_sounds()}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", default=",".join(GROUPS), help="comma-separated groups: " + ", ".join(GROUPS))
    ap.add_argument("--preview", action="store_true", help="also write contact sheets to tools/assetgen/preview/")
    args = ap.parse_args()
    for g in args.only.split(","):
        if g not in GROUPS:
            ap.error("unknown group " + g)
        GROUPS[g](args.preview)


if __name__ == "__main__":
    main()

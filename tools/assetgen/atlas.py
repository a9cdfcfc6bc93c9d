"""Packing frames into sprite-frame atlases (PNG + property list) and writing plain PNGs."""

import os

from PIL import Image

PAD = 2  # transparent pixels between frames, so filtering never bleeds a neighbour in
MAX_SIDE = 2048


def save_png(img, path):
    """Writes a PNG without metadata chunks, so the bytes depend only on the pixels."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, format="PNG", optimize=True)


def _shelf_pack(sizes, width):
    """Places rectangles (name, w, h) left to right in rows; returns positions and the height."""
    x = y = row_h = 0
    pos = {}
    for name, w, h in sizes:
        if x + w + PAD > width and x > 0:
            y += row_h + PAD
            x = row_h = 0
        pos[name] = (x + PAD, y + PAD)
        x += w + PAD
        row_h = max(row_h, h)
    return pos, y + row_h + 2 * PAD


def pack(frames):
    """frames: name -> RGBA image. Returns (atlas image, name -> (x, y, w, h))."""
    sizes = sorted(((n, im.size[0], im.size[1]) for n, im in frames.items()), key=lambda t: (-t[2], -t[1], t[0]))
    widest = max(w for _, w, _ in sizes) + 2 * PAD
    best = None
    for width in range(256, MAX_SIDE + 1, 64):
        if width < widest:
            continue
        pos, height = _shelf_pack(sizes, width - PAD)
        if height > MAX_SIDE:
            continue
        area = width * height + (width - height) ** 2 // 4  # prefer squarish sheets
        if best is None or area < best[0]:
            best = (area, width, height, pos)
    if best is None:
        raise ValueError("frames do not fit a %dx%d atlas" % (MAX_SIDE, MAX_SIDE))
    _, width, height, pos = best
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    rects = {}
    for name, w, h in sizes:
        x, y = pos[name]
        sheet.paste(frames[name], (x, y))
        rects[name] = (x, y, w, h)
    return sheet, rects


def _xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write_atlas(frames, plist_path):
    """Writes NAME.png and NAME.plist (format 2, untrimmed, unrotated frames)."""
    sheet, rects = pack(frames)
    png_name = os.path.splitext(os.path.basename(plist_path))[0] + ".png"
    save_png(sheet, os.path.join(os.path.dirname(plist_path), png_name))
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "<dict>",
        "    <key>frames</key>",
        "    <dict>",
    ]
    for name in sorted(rects):
        x, y, w, h = rects[name]
        lines += [
            "        <key>%s</key>" % _xml_escape(name),
            "        <dict>",
            "            <key>frame</key><string>{{%d,%d},{%d,%d}}</string>" % (x, y, w, h),
            "            <key>offset</key><string>{0,0}</string>",
            "            <key>rotated</key><false/>",
            "            <key>sourceSize</key><string>{%d,%d}</string>" % (w, h),
            "        </dict>",
        ]
    lines += [
        "    </dict>",
        "    <key>metadata</key>",
        "    <dict>",
        "        <key>format</key><integer>2</integer>",
        "        <key>textureFileName</key><string>%s</string>" % png_name,
        "        <key>size</key><string>{%d,%d}</string>" % sheet.size,
        "    </dict>",
        "</dict>",
        "</plist>",
        "",
    ]
    with open(plist_path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    return sheet, rects

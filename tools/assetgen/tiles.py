"""Mahjong tiles: the 27 face drawings and every view of a tile on the table.

All views come from one body routine (ivory face layer on a jade back layer) so the set looks
the same from every seat; the viewer always sits at the bottom, so every lying tile shows its
front edge below its top surface.
"""

import math

from PIL import Image, ImageChops

import gfx
from gfx import IVORY, IVORY_SHADE, JADE, JADE_EDGE, JADE_HI, Pen

SUITS = ["w", "t", "to"]  # frame-name suit letters, in tile-code order
ART_W, ART_H = 100, 140  # face drawings are laid out in these units
ART_S = 6  # and rendered this many pixels per unit before being fitted to a view

STICK_GREEN = (0x1F, 0x8A, 0x4C)
STICK_RED = (0xC6, 0x28, 0x28)
STICK_BLUE = (0x2F, 0x6D, 0xB5)
DOT_BLUE = (0x2F, 0x6D, 0xB5)
DOT_GREEN = (0x24, 0x8A, 0x55)
DOT_RED = (0xC6, 0x28, 0x28)
NUMERAL_INK = (0x1B, 0x22, 0x48)
NUMERALS = "一二三四五六七八九"


def tile_name(face, suit):
    return f"{face}_{SUITS[suit]}"


# ---------------------------------------------------------------------------------------------
# Face drawings


def _stick(pen, cx, cy, length, width, color, angle=0):
    """One bamboo stick: rounded body with three joints, drawn on its own layer then turned."""
    s = pen.s
    w, h = width + 2, length + 2
    sp = Pen(w, h, s)
    x0, x1 = 1, 1 + width
    body = sp.mask_rrect((x0, 1, x1, 1 + length), width * 0.45)
    dark = gfx.shade(color, 0.62)
    light = gfx.shade(color, 1.35)
    sp.fill_mask(body, dark)
    sp.rrect((x0 + width * 0.14, 1 + width * 0.1, x1 - width * 0.14, 1 + length - width * 0.1), width * 0.4, color)
    sp.rrect((x0 + width * 0.32, 1 + width * 0.2, x0 + width * 0.5, 1 + length - width * 0.2), width * 0.1, light)
    for t in (0.0, 0.5, 1.0):
        jy = 1 + width * 0.35 + (length - width * 0.7) * t
        sp.rrect((x0 - 0.3, jy - width * 0.16, x1 + 0.3, jy + width * 0.16), width * 0.15, dark)
        sp.rrect((x0 + width * 0.2, jy - width * 0.06, x1 - width * 0.2, jy + width * 0.06), width * 0.05,
                 gfx.shade(color, 1.55))
    img = sp.img
    if angle:
        img = img.rotate(angle, resample=Image.BICUBIC, expand=True)
    lay = pen.layer()
    lay.paste(img, (int(cx * s - img.size[0] / 2), int(cy * s - img.size[1] / 2)))
    pen.put(lay)


def _dot(pen, cx, cy, r, color, ornate=False, bold=False):
    """One circle of the tong suit: coloured rings around an ivory eye, ticks on the outer band.
    Bold, for views seen at half size, keeps one wide ring round the eye: fine rings and ticks
    would only blur there."""
    if bold:
        pen.circle(cx, cy, r, gfx.shade(color, 0.6))
        pen.circle(cx, cy, r * 0.86, color)
        pen.circle(cx, cy, r * 0.38, IVORY)
        return
    pen.circle(cx, cy, r, gfx.shade(color, 0.75))
    pen.circle(cx, cy, r * 0.9, color)
    pen.circle(cx, cy, r * 0.68, IVORY)
    pen.circle(cx, cy, r * 0.56, color)
    pen.circle(cx, cy, r * 0.34, IVORY)
    pen.circle(cx, cy, r * 0.2, gfx.shade(color, 0.8))
    n = 12 if ornate else 8
    for i in range(n):
        a = 2 * math.pi * i / n
        pen.circle(cx + math.cos(a) * r * 0.79, cy + math.sin(a) * r * 0.79, r * 0.075, IVORY)


def _big_dot(pen):
    cx, cy = 50, 70
    pen.circle(cx, cy, 44, gfx.shade(DOT_GREEN, 0.7))
    pen.circle(cx, cy, 42, DOT_GREEN)
    for i in range(16):
        a = 2 * math.pi * (i + 0.5) / 16
        pen.circle(cx + math.cos(a) * 36.5, cy + math.sin(a) * 36.5, 3.6, IVORY)
    pen.circle(cx, cy, 31, IVORY)
    pen.circle(cx, cy, 29, DOT_BLUE)
    for i in range(8):
        a = 2 * math.pi * i / 8
        px, py = cx + math.cos(a) * 20, cy + math.sin(a) * 20
        pen.polygon([(px + math.cos(a) * 7, py + math.sin(a) * 7),
                     (px + math.cos(a + 1.57) * 4, py + math.sin(a + 1.57) * 4),
                     (px - math.cos(a) * 5, py - math.sin(a) * 5),
                     (px + math.cos(a - 1.57) * 4, py + math.sin(a - 1.57) * 4)], IVORY)
    pen.circle(cx, cy, 14, IVORY)
    pen.circle(cx, cy, 12, DOT_RED)
    pen.circle(cx, cy, 6, IVORY)
    pen.circle(cx, cy, 3.5, gfx.shade(DOT_RED, 0.7))


def _bird(pen):
    """The one of bamboo: a small green bird with a red crest and tail, perched on a stick."""
    green, dark = (0x23, 0x8B, 0x4E), (0x15, 0x5E, 0x33)
    red = STICK_RED
    # tail feathers fanning down-left
    for dx, col in ((-30, red), (-22, green), (-12, red)):
        pen.polygon([(44, 86), (44 + dx - 8, 128), (44 + dx + 6, 130)], gfx.shade(col, 0.75))
        pen.polygon([(45, 86), (45 + dx - 5, 125), (45 + dx + 4, 126)], col)
    # perch
    _stick(pen, 56, 118, 50, 8, STICK_GREEN, angle=90)
    # legs
    pen.line([(52, 96), (50, 115)], 2.2, (0xB0, 0x70, 0x20))
    pen.line([(60, 96), (62, 115)], 2.2, (0xB0, 0x70, 0x20))
    # body and breast
    pen.ellipse((30, 52, 76, 100), dark)
    pen.ellipse((32, 54, 74, 97), green)
    pen.ellipse((46, 60, 74, 96), (0xF2, 0xC1, 0x4E))
    pen.ellipse((50, 64, 72, 93), (0xFF, 0xDB, 0x7A))
    # wing
    pen.polygon([(34, 66), (58, 70), (54, 92), (30, 84)], dark)
    pen.polygon([(36, 68), (55, 72), (51, 88), (33, 82)], green)
    for i in range(3):
        pen.line([(37 + i * 5, 74 + i), (48 + i * 2, 86)], 1.4, gfx.shade(green, 1.35))
    # head
    pen.circle(66, 44, 15, dark)
    pen.circle(66, 44, 13.5, green)
    # crest
    pen.polygon([(58, 33), (54, 14), (64, 29)], red)
    pen.polygon([(63, 31), (64, 10), (70, 30)], red)
    pen.polygon([(68, 32), (76, 16), (74, 34)], red)
    # beak and eye
    pen.polygon([(78, 40), (92, 45), (78, 49)], (0xE0, 0x9A, 0x20))
    pen.circle(70, 41, 4.2, (255, 255, 255))
    pen.circle(71, 41, 2.6, (20, 20, 20))
    pen.circle(71.8, 40.2, 0.9, (255, 255, 255))


def _wan(pen, face, bold=False):
    if bold:
        # Seen at half size the numeral is what tells the tiles apart (一 from 七, 二 from 三):
        # it gets a heavier, uniform stroke and more of the face, 萬 less.
        pen.text((50, 40), NUMERALS[face - 1], 70 if face != 1 else 84, NUMERAL_INK, gfx.FONT_SANS_BOLD,
                 stroke=2.5, stroke_fill=NUMERAL_INK)
        pen.text((50, 110), "萬", 56, gfx.RED, gfx.FONT_SERIF_BOLD_TC, stroke=1.5, stroke_fill=gfx.RED)
        return
    pen.text((50, 38), NUMERALS[face - 1], 58 if face != 1 else 70, NUMERAL_INK, gfx.FONT_SERIF_BOLD)
    pen.text((50, 100), "萬", 62, gfx.RED, gfx.FONT_SERIF_BOLD_TC)


def _tiao(pen, face, bold=False):
    g, r = STICK_GREEN, STICK_RED
    L, W = 40, 14
    if face == 1:
        _bird(pen)
    elif face == 2:
        for y in (40, 100):
            _stick(pen, 50, y, 50, 17, g)
    elif face == 3:
        _stick(pen, 50, 40, 48, 17, g)
        for x in (28, 72):
            _stick(pen, x, 100, 48, 17, g)
    elif face == 4:
        for x in (28, 72):
            for y in (40, 100):
                _stick(pen, x, y, 48, 17, g)
    elif face == 5:
        for x in (24, 76):
            for y in (38, 102):
                _stick(pen, x, y, 46, 16, g)
        _stick(pen, 50, 70, 46, 16, r)
    elif face == 6:
        for x in (22, 50, 78):
            for y in (40, 100):
                _stick(pen, x, y, 48, 16, g)
    elif face == 7:
        _stick(pen, 50, 22, 34, W, r)
        for x in (22, 50, 78):
            for y in (66, 114):
                _stick(pen, x, y, 38, W, g)
    elif face == 8:
        for y, sgn in ((40, 1), (100, -1)):
            _stick(pen, 14, y, 48, 14, g)
            _stick(pen, 86, y, 48, 14, g)
            _stick(pen, 38, y, 48, 14, g, angle=-20 * sgn)
            _stick(pen, 62, y, 48, 14, g, angle=20 * sgn)
    elif face == 9:
        for x, col in ((22, g), (50, r), (78, g)):
            for y in (26, 70, 114):
                _stick(pen, x, y, L - 2, W, col)


def _tong(pen, face, bold=False):
    B, G, R = DOT_BLUE, DOT_GREEN, DOT_RED
    if face == 1 and not bold:
        _big_dot(pen)
        return
    layouts = {
        2: [(50, 38, 25, G), (50, 102, 25, B)],
        3: [(25, 27, 19, B), (50, 70, 19, R), (75, 113, 19, G)],
        4: [(29, 40, 20, B), (71, 40, 20, G), (29, 100, 20, G), (71, 100, 20, B)],
        5: [(27, 32, 18, B), (73, 32, 18, G), (50, 70, 18, R), (27, 108, 18, G), (73, 108, 18, B)],
        6: [(30, 28, 17, G), (70, 28, 17, G)] + [(x, y, 17, R) for y in (76, 114) for x in (30, 70)],
        7: [(22, 18, 13.5, G), (50, 34, 13.5, G), (78, 50, 13.5, G)]
        + [(x, y, 15, R) for y in (88, 121) for x in (31, 69)],
        8: [(x, y, 15, B) for y in (20, 53, 86, 119) for x in (31, 69)],
        9: [(x, y, 15, c) for y, c in ((26, B), (70, R), (114, G)) for x in (20, 50, 80)],
    }
    if face == 1:
        _dot(pen, 50, 70, 40, G, bold=True)
        pen.circle(50, 70, 9, DOT_RED)
        return
    for cx, cy, r, c in layouts[face]:
        _dot(pen, cx, cy, r, c, bold=bold)


_art_cache = {}


def face_art(code, bold=False):
    """Transparent drawing of a tile face, ART_W x ART_H units at ART_S px per unit; `bold` for
    views that are mostly seen at half size."""
    key = (code, bold)
    if key not in _art_cache:
        pen = Pen(ART_W, ART_H, ART_S)
        suit, face = code // 9, code % 9 + 1
        (_wan, _tiao, _tong)[suit](pen, face, bold)
        _art_cache[key] = pen.img
    return _art_cache[key]


# ---------------------------------------------------------------------------------------------
# Tile bodies


def paste_face(pen, code, box, rotate=0, bold=False):
    """Draws the face of tile `code` fitted into `box` of the pen (also used outside tiles)."""
    art = face_art(code, bold)
    if rotate:
        art = art.rotate(rotate, resample=Image.BICUBIC, expand=True)
    x0, y0, x1, y1 = box
    # Lying tiles are foreshortened in height, but never by more than 15 %: the rest is margin.
    aspect = art.size[0] / art.size[1]
    w = min(x1 - x0, (y1 - y0) * aspect / 0.85)
    x0 += ((x1 - x0) - w) / 2
    size = (int(round(w * pen.s)), int(round((y1 - y0) * pen.s)))
    art = art.resize(size, Image.LANCZOS)
    lay = pen.layer()
    lay.paste(art, (int(round(x0 * pen.s)), int(round(y0 * pen.s))))
    pen.put(lay)


def _face_surface(pen, box, r):
    """Ivory top surface with a soft light from the top-left and a faint bevel."""
    x0, y0, x1, y1 = box
    pen.rrect(box, r, gfx.shade(IVORY_SHADE, 0.92))
    pen.fill_mask(pen.mask_rrect((x0 + 0.8, y0 + 0.8, x1 - 0.8, y1 - 0.8), r - 0.6),
                  pen.vgrad((255, 252, 240), IVORY, y0, y1))
    pen.rrect((x0 + 2, y0 + 1.2, x1 - 2, y0 + 2.2), 0.5, (255, 255, 250, 170))


def upright(code):
    """The player's own standing tile, 63 x 93: face to the viewer, green back rim on top."""
    pen = Pen(63, 93)
    pen.rrect((0, 0, 63, 93), 7, JADE_EDGE)
    pen.fill_mask(pen.mask_rrect((0.8, 0.6, 62.2, 14), 6), pen.vgrad(JADE_HI, JADE, 0, 8))
    pen.rrect((0, 5, 63, 93), 7, gfx.shade(IVORY_SHADE, 0.78))
    pen.fill_mask(pen.mask_rrect((0.8, 5.6, 62.2, 92.2), 6.4), pen.vgrad((250, 246, 232), IVORY_SHADE, 5, 93))
    _face_surface(pen, (2.2, 8.5, 60.8, 90.5), 5.2)
    paste_face(pen, code, (6.5, 12.5, 56.5, 86.5))
    return pen.done()


def flat(code=None, w=47, h=68, edge=10, rotate=0, face_down=False, pad=3.2, bold=False):
    """A tile lying on the table seen from the player's side: top surface over a front edge.

    Face up the front edge shows the ivory layer over the jade back layer; face down the jade
    back is the top surface and the ivory layer lies underneath. `pad` is the ivory margin
    around the face; `bold` draws the face for being seen at half size.
    """
    pen = Pen(w, h)
    top_h = h - edge
    pen.shadow(pen.mask_rrect((0.5, 1, w - 0.5, h), 5), (0, 0.5), 0.8, alpha=90)
    lower, upper = (IVORY_SHADE, JADE) if face_down else (JADE, IVORY_SHADE)
    # front edge: lower layer at the bottom, upper layer just under the top surface
    pen.rrect((0, top_h - 4, w, h), 5, gfx.shade(lower, 0.72))
    pen.fill_mask(pen.mask_rrect((0.6, top_h - 4, w - 0.6, h - 0.6), 4.6),
                  pen.vgrad(gfx.shade(lower, 1.0), gfx.shade(lower, 0.78), top_h + edge * 0.45, h))
    pen.fill_mask(pen.mask_rrect((0.6, top_h - 4, w - 0.6, top_h + edge * 0.5), 4.6),
                  pen.vgrad(gfx.shade(upper, 0.95), gfx.shade(upper, 0.8), top_h, top_h + edge * 0.5))
    if face_down:
        pen.rrect((0, 0, w, top_h), 5, JADE_EDGE)
        pen.fill_mask(pen.mask_rrect((0.8, 0.8, w - 0.8, top_h - 0.6), 4.4),
                      pen.vgrad(JADE_HI, JADE, 0, top_h))
        pen.rrect((3, 2.5, w - 3, top_h - 3), 3.5, (255, 255, 255, 28))
        pen.rrect((4, 1.4, w - 4, 2.4), 0.5, (255, 255, 255, 90))
    else:
        _face_surface(pen, (0, 0, w, top_h), 5)
        paste_face(pen, code, (pad, pad * 0.9, w - pad, top_h - pad * 0.9), rotate, bold)
    return pen.done()


def standing_back():
    """Top seat's standing tile seen from behind, 40 x 58: jade back, ivory strip at the bottom."""
    pen = Pen(40, 58)
    pen.rrect((0, 0, 40, 58), 5, gfx.shade(IVORY_SHADE, 0.75))
    pen.fill_mask(pen.mask_rrect((0.7, 40, 39.3, 57.3), 4.5), pen.vgrad(IVORY, IVORY_SHADE, 46, 58))
    pen.rrect((0, 0, 40, 50), 5, JADE_EDGE)
    pen.fill_mask(pen.mask_rrect((0.8, 0.8, 39.2, 49.2), 4.3), pen.vgrad(JADE_HI, JADE, 0, 40))
    pen.rrect((4, 2, 36, 3.2), 0.6, (255, 255, 255, 100))
    pen.rrect((5, 6, 35, 44), 3, (255, 255, 255, 22))
    return pen.done()


def side_standing(left=True):
    """Left seat's standing tile seen edge-on, 30 x 26: ivory face edge toward the left seat,
    jade back toward the table centre, the near side below the top edge."""
    w, h, top = 30, 26, 18
    pen = Pen(w, h)
    split = 13
    ivory_box, jade_box = (0, 0, split, h), (split, 0, w, h)
    if not left:
        ivory_box, jade_box = (w - split, 0, w, h), (0, 0, w - split, h)
    body = pen.mask_rrect((0, 0, w, h), 4)
    pen.fill_mask(body, gfx.shade(JADE, 0.7))
    lay_ivory = pen.mask_rrect((ivory_box[0], 0, ivory_box[2], h), 0)
    pen.fill_mask(ImageChops.multiply(body, lay_ivory), gfx.shade(IVORY_SHADE, 0.8))
    # top surfaces
    pen.fill_mask(ImageChops.multiply(pen.mask_rrect((0.6, 0.6, w - 0.6, top), 3.5),
                                      pen.mask_rrect((ivory_box[0], 0, ivory_box[2], h), 0)),
                  pen.vgrad((255, 252, 240), IVORY, 0, top))
    pen.fill_mask(ImageChops.multiply(pen.mask_rrect((0.6, 0.6, w - 0.6, top), 3.5),
                                      pen.mask_rrect((jade_box[0], 0, jade_box[2], h), 0)),
                  pen.vgrad(JADE_HI, JADE, 0, top))
    # near side, darker
    pen.fill_mask(ImageChops.multiply(pen.mask_rrect((0.6, top, w - 0.6, h - 0.6), 3.5),
                                      pen.mask_rrect((ivory_box[0], 0, ivory_box[2], h), 0)),
                  pen.vgrad(IVORY_SHADE, gfx.shade(IVORY_SHADE, 0.82), top, h))
    pen.fill_mask(ImageChops.multiply(pen.mask_rrect((0.6, top, w - 0.6, h - 0.6), 3.5),
                                      pen.mask_rrect((jade_box[0], 0, jade_box[2], h), 0)),
                  pen.vgrad(gfx.shade(JADE, 0.85), JADE_EDGE, top, h))
    pen.rrect((0.6, top - 0.4, w - 0.6, top + 0.4), 0.2, (0, 0, 0, 40))
    return pen.done()


FLAT_W, FLAT_H = 47, 68
# Side seats' lying tiles are seen across the table: a thin front edge and a narrow margin leave
# the face as much of the picture as possible, and the bold faces keep small numerals (一 and 七
# of 萬) apart when the tiles are drawn at half size (discards, melds, laid-down hands).
SIDE_W, SIDE_H = 66, 48
SIDE_EDGE, SIDE_PAD = 6, 2.2


def all_frames():
    """Every frame of the tile atlas: name -> picture, in a stable order."""
    frames = {}
    for code in range(27):
        name = tile_name(code % 9 + 1, code // 9)
        frames[f"img_mj_{name}.png"] = upright(code)
        frames[f"img_mj_cp_{name}.png"] = flat(code, FLAT_W, FLAT_H, 10)
        # read from the left seat: the face's top toward the table centre (right)
        frames[f"img_mj_cm_{name}.png"] = flat(code, SIDE_W, SIDE_H, SIDE_EDGE, -90,
                                                 pad=SIDE_PAD, bold=True)
        frames[f"img_mj_cmt_{name}.png"] = flat(code, SIDE_W, SIDE_H, SIDE_EDGE, 90,
                                                  pad=SIDE_PAD, bold=True)
    frames["img_mj_zbm.png"] = flat(None, FLAT_W, FLAT_H, 10, face_down=True)
    frames["img_mj_cbm.png"] = flat(None, SIDE_W, SIDE_H, SIDE_EDGE, face_down=True)
    frames["img_mj_bm.png"] = standing_back()
    frames["img_mj_zc.png"] = side_standing(left=True)
    frames["img_mj_yc.png"] = side_standing(left=False)
    return frames

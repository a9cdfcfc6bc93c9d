"""Characters: round head portraits, the lobby hostess and the help teacher."""

import gfx
import tiles
from gfx import GOLD, GOLD_EDGE, GOLD_HI, Pen

SKIN = (0xF8, 0xD3, 0xB0)
SKIN_SHADE = (0xE6, 0xB0, 0x8A)
HAIR = (0x2A, 0x1C, 0x16)


def _face(pen, cx, cy, r, female):
    """A friendly cartoon face centred at (cx, cy) with head radius r."""
    if female:
        # hair behind the head, falling to the shoulders on both sides
        pen.ellipse((cx - r * 1.12, cy - r * 1.05, cx + r * 1.12, cy + r * 0.8), HAIR)
        for sx in (-1, 1):
            x0, x1 = sorted((cx + sx * r * 1.12, cx + sx * r * 0.7))
            pen.rrect((x0, cy - r * 0.2, x1, cy + r * 1.25), r * 0.2, HAIR)
    pen.ellipse((cx - r * 0.2, cy + r * 0.6, cx + r * 0.2, cy + r * 1.2), SKIN_SHADE)  # neck
    pen.ellipse((cx - r, cy - r, cx + r, cy + r * 1.05), SKIN)
    pen.ellipse((cx - r * 1.08, cy - r * 0.05, cx - r * 0.82, cy + r * 0.35), SKIN_SHADE)  # ears
    pen.ellipse((cx + r * 0.82, cy - r * 0.05, cx + r * 1.08, cy + r * 0.35), SKIN_SHADE)
    if female:
        pen.polygon([(cx - r * 1.02, cy - r * 0.1), (cx - r * 0.9, cy - r * 0.75), (cx - r * 0.3, cy - r * 1.05), (cx + r * 0.5, cy - r * 1.0),
                     (cx + r * 1.0, cy - r * 0.55), (cx + r * 1.02, cy - r * 0.05), (cx + r * 0.6, cy - r * 0.55),
                     (cx - r * 0.1, cy - r * 0.45), (cx - r * 0.7, cy - r * 0.3)], HAIR)
        pen.circle(cx + r * 0.55, cy - r * 1.05, r * 0.38, HAIR)  # bun
        pen.line([(cx + r * 0.2, cy - r * 1.25), (cx + r * 0.95, cy - r * 0.85)], r * 0.08, GOLD)
        pen.circle(cx + r * 0.95, cy - r * 0.85, r * 0.1, gfx.RED)
    else:
        pen.polygon([(cx - r * 1.0, cy - r * 0.05), (cx - r * 0.95, cy - r * 0.7), (cx - r * 0.4, cy - r * 1.1), (cx + r * 0.4, cy - r * 1.1),
                     (cx + r * 0.98, cy - r * 0.65), (cx + r * 1.0, cy - r * 0.05), (cx + r * 0.85, cy - r * 0.4),
                     (cx + r * 0.2, cy - r * 0.55), (cx - r * 0.5, cy - r * 0.45), (cx - r * 0.85, cy - r * 0.35)], HAIR)
    ey = cy + r * 0.12
    for sx in (-1, 1):
        ex = cx + sx * r * 0.38
        pen.ellipse((ex - r * 0.13, ey - r * 0.17, ex + r * 0.13, ey + r * 0.17), (0x2A, 0x1C, 0x16))
        pen.circle(ex + r * 0.04, ey - r * 0.06, r * 0.05, (255, 255, 255))
        # brows arch gently: the outer end a little lower than the inner one
        pen.line([(ex + sx * r * 0.19, ey - r * 0.29), (ex, ey - r * 0.36), (ex - sx * r * 0.14, ey - r * 0.35)],
                 r * (0.045 if female else 0.06), HAIR)
        pen.ellipse((ex - r * 0.2 + sx * r * 0.02, ey + r * 0.2, ex + r * 0.14, ey + r * 0.34), (255, 130, 120, 90))
    pen.arc((cx - r * 0.3, cy + r * 0.2, cx + r * 0.3, cy + r * 0.68), 20, 160, r * 0.08, (0xA0, 0x40, 0x30))


def portrait(size, female, frame=True):
    """Round head portrait: gold ring, coloured backdrop, head and shoulders."""
    pen = Pen(size, size)
    c = size / 2
    ring = size * 0.06 if frame else 0
    bg = (0xF6, 0xC8, 0xD0) if female else (0xB8, 0xD4, 0xF0)
    if frame:
        pen.circle(c, c, c - 0.5, gfx.shade(GOLD_EDGE, 0.7))
        pen.fill_mask(pen.mask_ellipse((1.5, 1.5, size - 1.5, size - 1.5)), pen.vgrad(GOLD_HI, GOLD_EDGE, 0, size))
    inner = (ring + 1, ring + 1, size - ring - 1, size - ring - 1)
    clip = pen.mask_ellipse(inner)
    sub = Pen(size, size)
    sub.fill_mask(sub.mask_ellipse(inner), sub.vgrad(gfx.shade(bg, 1.1), gfx.shade(bg, 0.85), 0, size))
    r = size * 0.22
    cloth = (0xC6, 0x28, 0x28) if female else (0x2F, 0x6D, 0xB5)
    sub.ellipse((c - size * 0.36, c + size * 0.22, c + size * 0.36, c + size * 0.75), cloth)
    sub.polygon([(c - size * 0.08, c + size * 0.24), (c + size * 0.08, c + size * 0.24), (c, c + size * 0.34)], SKIN_SHADE)
    _face(sub, c, c - size * 0.04, r, female)
    from PIL import ImageChops

    sub.img.putalpha(ImageChops.multiply(sub.img.getchannel("A"), clip))
    pen.put(sub.img)
    return pen.done()


def hostess(w=300, h=420):
    """Smiling hostess in a red qipao holding a tile, full figure."""
    pen = Pen(w, h)
    cx = w / 2
    pen.ellipse((cx - 90, h - 26, cx + 90, h - 4), (0, 0, 0, 70))
    red, dark = (0xC6, 0x28, 0x28), (0x8E, 0x1B, 0x1B)
    # legs and shoes
    for sx in (-1, 1):
        pen.rrect((cx + sx * 18 - 9, h - 70, cx + sx * 18 + 9, h - 24), 7, SKIN)
        pen.ellipse((cx + sx * 20 - 17, h - 34, cx + sx * 20 + 17, h - 12), dark)
    # a long qipao with a side slit
    hem = h - 46
    dress = [(cx - 52, 170), (cx + 52, 170), (cx + 64, hem), (cx - 64, hem)]
    pen.polygon([(x, y + 2) for x, y in dress], dark)
    pen.fill_mask(pen.mask_polygon(dress), pen.vgrad(gfx.shade(red, 1.2), gfx.shade(red, 0.85), 170, hem))
    pen.polygon([(cx + 40, hem - 70), (cx + 50, hem), (cx + 30, hem)], gfx.shade(red, 0.7))
    pen.polygon([(cx - 62, 168), (cx + 62, 168), (cx + 56, 215), (cx - 56, 215)], red)  # shoulders
    for sx in (-1, 1):
        pen.ellipse((cx + sx * 58 - 20, 160, cx + sx * 58 + 20, 200), red)
    # gold trims and pattern
    pen.line([(cx - 6, 150), (cx - 30, 205), (cx + 10, 232)], 3, GOLD)
    for k in range(4):
        y = 250 + k * 30
        pen.circle(cx + (k % 2 * 2 - 1) * 22, y, 7, gfx.shade(GOLD, 0.95))
        pen.circle(cx + (k % 2 * 2 - 1) * 22, y, 3.5, red)
    pen.polygon([(cx - 64, hem - 10), (cx + 64, hem - 10), (cx + 64.5, hem), (cx - 64.5, hem)], GOLD)
    # arms holding a tile in front
    for sx in (-1, 1):
        pen.line([(cx + sx * 62, 185), (cx + sx * 72, 245), (cx + sx * 30, 272)], 18, red)
        pen.circle(cx + sx * 28, 272, 11, SKIN)
    pen.rrect((cx - 30, 232, cx + 30, 314), 7, gfx.JADE_EDGE)
    pen.rrect((cx - 29, 232, cx + 29, 308), 6, gfx.IVORY)
    tiles.paste_face(pen, 18, (cx - 24, 237, cx + 24, 304))  # 一筒: the set has no honours
    for sx in (-1, 1):
        pen.circle(cx + sx * 30, 282, 10, SKIN)
    # neck and head
    pen.rrect((cx - 12, 130, cx + 12, 172), 6, SKIN_SHADE)
    pen.polygon([(cx - 20, 160), (cx + 20, 160), (cx + 14, 178), (cx - 14, 178)], red)  # high collar
    pen.rrect((cx - 20, 158, cx + 20, 163), 2, GOLD)
    _face(pen, cx, 100, 48, True)
    return pen.done()


def teacher(w=200, h=360):
    """A friendly teacher in a blue robe pointing up-left at the board."""
    pen = Pen(w, h)
    cx = w / 2 + 10
    blue = (0x2F, 0x6D, 0xB5)
    pen.ellipse((cx - 70, h - 20, cx + 70, h - 2), (0, 0, 0, 70))
    robe = [(cx - 44, 150), (cx + 44, 150), (cx + 62, h - 16), (cx - 62, h - 16)]
    pen.polygon([(x, y + 2) for x, y in robe], gfx.shade(blue, 0.5))
    pen.fill_mask(pen.mask_polygon(robe), pen.vgrad(gfx.shade(blue, 1.2), gfx.shade(blue, 0.8), 150, h))
    pen.ellipse((cx - 56, 138, cx + 56, 190), gfx.shade(blue, 1.1))  # shoulders
    pen.rrect((cx - 46, 230, cx + 46, 242), 4, GOLD)
    pen.polygon([(cx - 16, 140), (cx + 16, 140), (cx, 176)], (255, 255, 255))  # collar
    pen.polygon([(cx - 9, 140), (cx + 9, 140), (cx, 162)], SKIN_SHADE)
    pen.line([(cx, 176), (cx, 232)], 2, (255, 255, 255, 160))
    # pointing arm up-left
    pen.line([(cx - 40, 165), (cx - 70, 120), (cx - 88, 70)], 20, blue)
    pen.circle(cx - 90, 64, 11, SKIN)
    pen.line([(cx - 94, 58), (cx - 104, 36)], 6, SKIN)
    # other arm holding a scroll
    pen.line([(cx + 40, 165), (cx + 52, 230), (cx + 28, 262)], 20, blue)
    pen.rrect((cx - 2, 250, cx + 52, 270), 6, gfx.PARCHMENT)
    pen.rrect((cx - 6, 248, cx + 2, 272), 3, gfx.WOOD)
    pen.circle(cx + 26, 262, 10, SKIN)
    pen.rrect((cx - 10, 118, cx + 10, 146), 6, SKIN_SHADE)
    _face(pen, cx, 86, 42, False)
    # glasses and beard make him a teacher
    for sx in (-1, 1):
        pen.ring(cx + sx * 16, 92, 10, 2, (60, 40, 30))
    pen.line([(cx - 6, 92), (cx + 6, 92)], 2, (60, 40, 30))
    # a scholar's cap
    pen.ellipse((cx - 40, 40, cx + 40, 62), (0x20, 0x20, 0x28))
    pen.rrect((cx - 30, 26, cx + 30, 52), 10, (0x2A, 0x2A, 0x36))
    pen.rrect((cx - 30, 46, cx + 30, 52), 2, GOLD)
    return pen.done()

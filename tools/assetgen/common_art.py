"""Image/Common.plist: pictures shared by many screens."""

import math

import backgrounds
import gfx
import ui
from gfx import GOLD, GOLD_EDGE, GOLD_HI, WOOD, Pen

# The green and blue buttons stand side by side on the exchange panel at scale 0.8, 112 units
# apart: 136 wide they keep a gap there and still hold a four-character caption.
CAPSULES = {
    "lvse": ((0x3F, 0xA8, 0x4C), (136, 64)),
    "lanse": (gfx.BLUE, (136, 64)),
    "huangse": ((0xF0, 0xB0, 0x2A), (220, 70)),
    "huise": (gfx.GREY, (180, 64)),
}


def pair(frames, stem, build):
    """Adds a button's normal and pressed picture; build(pressed) draws one."""
    frames[f"btn_normal_{stem}.png"] = build(False)
    frames[f"btn_pressed_{stem}.png"] = build(True)


def _plus_symbol(pen, cx, cy, r):
    t = r * 0.18
    for box in ((cx - t, cy - r * 0.62, cx + t, cy + r * 0.62), (cx - r * 0.62, cy - t, cx + r * 0.62, cy + t)):
        pen.rrect(box, t * 0.6, (255, 255, 255))


def _cross_symbol(pen, cx, cy, r):
    for a in (45, -45):
        d = r * 0.55
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        pen.line([(cx - c * d, cy - s * d), (cx + c * d, cy + s * d)], r * 0.26, (255, 255, 255))


def _arrow_symbol(pen, cx, cy, r):
    col = GOLD_HI
    pen.polygon([(cx - r * 0.62, cy), (cx - r * 0.05, cy - r * 0.5), (cx - r * 0.05, cy - r * 0.2), (cx + r * 0.55, cy - r * 0.2),
                 (cx + r * 0.55, cy + r * 0.2), (cx - r * 0.05, cy + r * 0.2), (cx - r * 0.05, cy + r * 0.5)], gfx.shade(GOLD_EDGE, 0.6))
    pen.polygon([(cx - r * 0.52, cy), (cx - r * 0.1, cy - r * 0.38), (cx - r * 0.1, cy - r * 0.13), (cx + r * 0.48, cy - r * 0.13),
                 (cx + r * 0.48, cy + r * 0.13), (cx - r * 0.1, cy + r * 0.13), (cx - r * 0.1, cy + r * 0.38)], col)


def _gear_symbol(pen, cx, cy, r):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        rr = r * (0.66 if (i // 2) % 2 == 0 else 0.5)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    pen.polygon([(x, y + 1) for x, y in pts], gfx.shade(GOLD_EDGE, 0.5))
    pen.polygon(pts, GOLD_HI)
    pen.circle(cx, cy, r * 0.26, gfx.shade(WOOD, 0.8))


def _question_symbol(pen, cx, cy, r):
    pen.text((cx, cy + 1), "?", r * 1.2, GOLD_HI, gfx.FONT_SANS_BOLD, stroke=2, stroke_fill=gfx.shade(GOLD_EDGE, 0.5))


def round_green(is_pressed, size=30):
    pen = Pen(size, size)
    c = size / 2
    pen.circle(c, c + 0.5, c - 1, gfx.shade((0x3F, 0xA8, 0x4C), 0.5))
    pen.fill_mask(pen.mask_ellipse((2, 2, size - 2, size - 2.5)), pen.vgrad((0x7E, 0xD9, 0x7A), (0x2E, 0x8A, 0x3A), 2, size - 2))
    _plus_symbol(pen, c, c, c - 3)
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def round_red(is_pressed, size=48):
    pen = Pen(size, size)
    c = size / 2
    pen.shadow(pen.mask_ellipse((2, 3, size - 2, size - 1)), (0, 1), 1.5, alpha=120)
    pen.circle(c, c, c - 2, (255, 240, 220))
    pen.circle(c, c, c - 4, gfx.shade(gfx.RED, 0.55))
    pen.fill_mask(pen.mask_ellipse((5, 5, size - 5, size - 5)), pen.vgrad((0xF0, 0x5A, 0x4A), gfx.RED_DARK, 5, size - 5))
    pen.fill_mask(pen.mask_ellipse((10, 6.5, size - 10, c)), pen.vgrad((255, 255, 255, 110), (255, 255, 255, 0), 6, c))
    _cross_symbol(pen, c, c, c - 6)
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def tab(is_pressed, current):
    w, h = 150, 56
    pen = Pen(w, h)
    if current:
        top, bot, edge = gfx.shade(WOOD, 1.35), WOOD, GOLD
    else:
        top, bot, edge = gfx.shade(WOOD, 0.8), gfx.shade(WOOD, 0.55), gfx.shade(GOLD_EDGE, 0.7)
    y0 = 0 if current else 5
    pen.rrect((0, y0, w, h + 10), 14, gfx.shade(edge, 0.7))
    pen.rrect((1.5, y0 + 1.5, w - 1.5, h + 10), 13, edge)
    pen.fill_mask(pen.mask_rrect((4, y0 + 4, w - 4, h + 10), 11), pen.vgrad(top, bot, y0, h))
    pen.rrect((14, y0 + 5, w - 14, y0 + 6.2), 0.6, (255, 240, 200, 120 if current else 50))
    img = pen.done()
    return gfx.pressed(img, 0.9, 0) if is_pressed else img


def speaker(loud):
    w, h = 44, 36
    pen = Pen(w, h)
    col = gfx.shade(gfx.WOOD_DARK, 1.0)
    pen.rrect((3, 12, 11, 24), 1.5, col)
    pen.polygon([(10, 12), (20, 4), (20, 32), (10, 24)], col)
    if loud:
        for i, r in enumerate((8, 14, 20)):
            pen.arc((20 - r, 18 - r, 20 + r, 18 + r), -50, 50, 2.6, col)
    return pen.done()


def knob():
    size = 34
    pen = Pen(size, size)
    c = size / 2
    pen.shadow(pen.mask_ellipse((2, 3, size - 2, size - 1)), (0, 1.5), 1.5, alpha=140)
    pen.circle(c, c, c - 1.5, gfx.shade(gfx.IVORY_SHADE, 0.7))
    pen.fill_mask(pen.mask_ellipse((3, 3, size - 3, size - 3)), pen.rgrad((255, 253, 245), gfx.IVORY_SHADE, c - 4, c - 5, c * 1.2))
    pen.circle(c, c, 5.5, gfx.RED_DARK)
    pen.circle(c, c - 0.5, 4.8, gfx.RED)
    pen.circle(c - 1.4, c - 1.8, 1.4, (255, 180, 170))
    return pen.done()


def bar(w, h, fill=None):
    pen = Pen(w, h)
    r = h / 2
    if fill is None:
        pen.rrect((0, 0, w, h), r, (0x2A, 0x18, 0x0A, 230))
        pen.rrect((1.5, 1.5, w - 1.5, h - 1.5), r - 1.5, (0x45, 0x2A, 0x14, 255))
        pen.rrect((2, h * 0.55, w - 2, h - 2), r - 2, (0, 0, 0, 60))
    else:
        pen.rrect((0, 0, w, h), r, gfx.shade(GOLD_EDGE, 0.8))
        pen.fill_mask(pen.mask_rrect((1.5, 1.5, w - 1.5, h - 1.5), r - 1.5), pen.vgrad(GOLD_HI, GOLD_EDGE, 0, h))
        pen.rrect((r, 2.2, w - r, 3.6), 0.7, (255, 255, 255, 150))
    return pen.done()


def frames():
    f = {}
    f["img_zjm_bg.png"] = backgrounds.lobby_hall()
    pen = Pen(600, 100)
    pen.rrect((0, 0, 600, 100), 22, (0, 0, 0, 120))
    pen.rrect((3, 3, 597, 97), 20, (20, 12, 6, 80))
    pen.rrect_outline((3, 3, 597, 97), 20, 1.2, gfx.rgba(GOLD, 90))
    f["messagebox.png"] = pen.done()
    pen = Pen(200, 36)
    pen.rrect((0, 0, 200, 36), 18, (0, 0, 0, 170))
    pen.rrect_outline((0, 0, 200, 36), 18, 1.5, gfx.rgba(GOLD_EDGE, 200))
    f["img_zjm_jb_bg.png"] = pen.done()
    f["btn_normal_jb.png"] = ui.coin_icon(34)
    pair(f, "+", round_green)
    pair(f, "x", round_red)
    pair(f, "back", lambda p: ui.round_button(64, _arrow_symbol, is_pressed=p))
    pair(f, "sz", lambda p: ui.round_button(64, _gear_symbol, is_pressed=p))
    for stem, (col, (w, h)) in sorted(CAPSULES.items()):
        pair(f, stem, lambda p, col=col, w=w, h=h: ui.capsule(w, h, col, p))
    pair(f, "currentPage", lambda p: tab(p, True))
    pair(f, "nonCurrentPage", lambda p: tab(p, False))
    f["img_rw_bg.png"] = ui.wood_panel(920, 520, frame=16, radius=20, seed=21)
    pen = Pen(24, 16)
    pen.polygon([(1, 1), (23, 1), (12, 15)], GOLD_EDGE)
    pen.polygon([(3.5, 2.5), (20.5, 2.5), (12, 12.8)], GOLD)
    pen.polygon([(6, 3.5), (12, 3.5), (12, 9)], GOLD_HI)
    f["img_rw_jiantou.png"] = pen.done()
    f["img_ddz_jb_jia.png"] = ui.gold_plus(30)
    pen = Pen(30, 10)
    pen.rrect((1, 1, 29, 9), 3, gfx.shade((0x7A, 0x90, 0xB0), 0.5))
    pen.fill_mask(pen.mask_rrect((2.2, 2.2, 27.8, 7.8), 2.2), pen.vgrad((0xC8, 0xD6, 0xEA), (0x7A, 0x90, 0xB0), 2, 8))
    f["img_ddz_jb_jian.png"] = pen.done()
    f["img_sz_bg.png"] = ui.wood_panel(496, 380, frame=14, radius=18, seed=8)
    f["img_tk_ding.png"] = ui.ribbon(260, 60)
    f["img_sz_zi_sz.png"] = ui.caption("设置", 30, gold=True)
    f["img_sz_bg01.png"] = speaker(True)
    f["img_sz_bg02.png"] = speaker(False)
    pen = Pen(440, 2, 2)
    pen.fill_mask(pen.mask_rrect((0, 0, 440, 2), 0), lambda: _hfade(pen, (120, 80, 40)))
    f["img_sz_bg03.png"] = pen.done()
    f["img_sz_bg04.png"] = ui.inset_box(260, 40)
    f["img_sz_djt_bg.png"] = bar(260, 14)
    f["img_sz_djt.png"] = bar(260, 14, fill=True)
    f["dice_1.png"] = knob()
    return f


def _hfade(pen, color):
    """Horizontal band of color fading out at both ends."""
    from PIL import Image

    w, h = pen.img.size
    row = Image.new("RGBA", (w, 1))
    for x in range(w):
        t = x / (w - 1)
        a = int(255 * min(1, 6 * min(t, 1 - t)))
        row.putpixel((x, 0), gfx.rgba(color, a))
    return row.resize((w, h))

"""Image/Playing.plist: the game table."""

import math
import random

from PIL import Image

import backgrounds
import figures
import gfx
import ui
from gfx import GOLD, GOLD_EDGE, GOLD_HI, Pen

BROWN = (0x8B, 0x5A, 0x2B)
TIAO_GREEN = (0x2E, 0x9A, 0x50)


def caption_pair(f, normal, pressed_name, text, size=30, **kw):
    img = ui.caption(text, size, **kw)
    f[normal] = img
    f[pressed_name] = gfx.pressed(img)


def grass(mirror=False):
    """Bamboo stems and leaves with a grass tuft, rooted in the lower-left corner."""
    w, h = 180, 140
    pen = Pen(w, h)
    rnd = random.Random(5)
    for x, top, wd in ((22, 6, 9), (44, 30, 7), (8, 50, 6)):
        pen.rrect((x, top, x + wd, h), wd / 2, gfx.shade((0x4C, 0x8C, 0x3A), 0.7))
        pen.rrect((x + 1, top, x + wd - 1, h), wd / 2, (0x6C, 0xAE, 0x4A))
        for y in range(top + 18, h, 26):
            pen.rrect((x - 1, y, x + wd + 1, y + 2.5), 1, (0x3E, 0x6E, 0x2C))
    for _ in range(11):
        bx, by = rnd.uniform(15, 60), rnd.uniform(15, 90)
        a = rnd.uniform(-0.5, 0.9)
        L = rnd.uniform(38, 60)
        tip = (bx + math.cos(a) * L, by - math.sin(a) * L * 0.5)
        nx, ny = -math.sin(a) * 7, -math.cos(a) * 7
        mid = ((bx + tip[0]) / 2, (by + tip[1]) / 2)
        col = (0x3E, 0x9A, 0x45) if rnd.random() < 0.5 else (0x2E, 0x7A, 0x38)
        pen.polygon([(bx, by), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx * 0.4, mid[1] - ny * 0.4)], col)
        pen.line([(bx, by), tip], 0.8, (0x9A, 0xD0, 0x80, 160))
    for _ in range(26):
        bx = rnd.uniform(0, 120)
        L = rnd.uniform(20, 50)
        lean = rnd.uniform(-14, 22)
        col = (0x4E, 0xA0, 0x3C) if rnd.random() < 0.6 else (0x35, 0x80, 0x30)
        pen.polygon([(bx - 3, h), (bx + lean, h - L), (bx + 3, h)], col)
    img = pen.done()
    return img.transpose(Image.FLIP_LEFT_RIGHT) if mirror else img


def counter_plate():
    w, h = 140, 32
    pen = Pen(w, h)
    pen.rrect((0, 0, w, h), 10, (0, 0, 0, 150))
    pen.rrect_outline((0, 0, w, h), 10, 1.2, gfx.rgba(GOLD, 120))
    pen.text((36, h / 2), "剩余", 18, GOLD_HI, gfx.FONT_SANS_BOLD)
    pen.text((118, h / 2), "张", 18, GOLD_HI, gfx.FONT_SANS_BOLD)
    return pen.done()


def printed_title(text):
    """Mode title printed on the felt: faded gold, a thin darker outline."""
    img = ui.caption(text, 44, gold=True, stroke=2, stroke_fill=(0x20, 0x50, 0x30), shadow=False, spacing=6,
                     typeface=gfx.FONT_SERIF_BOLD)
    a = img.getchannel("A").point(lambda v: v * 150 // 255)
    img.putalpha(a)
    return img


def player_plate():
    w, h = 110, 140
    pen = Pen(w, h)
    pen.shadow(pen.mask_rrect((2, 2, w - 2, h - 2), 12), (0, 2), 2, alpha=120)
    pen.rrect((2, 2, w - 2, h - 2), 12, (0x2A, 0x16, 0x08, 235))
    pen.fill_mask(pen.mask_rrect((4, 4, w - 4, h - 4), 10), pen.vgrad((0x6A, 0x40, 0x1E, 235), (0x3A, 0x22, 0x0E, 235), 0, h))
    pen.rrect_outline((4, 4, w - 4, h - 4), 10, 1.5, gfx.rgba(GOLD_EDGE, 220))
    cy = h * (1 - 0.68)
    pen.circle(w / 2, cy, 37, (0x1A, 0x0E, 0x04, 255))
    pen.ring(w / 2, cy, 37, 2, GOLD_EDGE)
    for y in (h * (1 - 0.34), h * (1 - 0.19)):
        pen.rrect((10, y - 9, w - 10, y + 9), 6, (0, 0, 0, 90))
    return pen.done()


def dial():
    s = 120
    pen = Pen(s, s)
    pen.shadow(pen.mask_rrect((4, 4, s - 4, s - 4), 18), (0, 3), 3, alpha=140)
    pen.rrect((4, 4, s - 4, s - 4), 18, gfx.shade(GOLD_EDGE, 0.7))
    pen.fill_mask(pen.mask_rrect((6, 6, s - 6, s - 6), 16), pen.vgrad(GOLD_HI, GOLD_EDGE, 6, s - 6))
    pen.fill_mask(pen.mask_rrect((10, 10, s - 10, s - 10), 13), pen.rgrad((0x2C, 0x7A, 0x55), (0x0E, 0x3A, 0x26), s / 2, s / 2, 70))
    # compass marks toward the four seats
    c = s / 2
    for a in range(0, 360, 90):
        r = math.radians(a)
        tip = (c + math.cos(r) * 46, c + math.sin(r) * 46)
        l = (c + math.cos(r + 0.22) * 36, c + math.sin(r + 0.22) * 36)
        rr = (c + math.cos(r - 0.22) * 36, c + math.sin(r - 0.22) * 36)
        pen.polygon([tip, l, rr], (0x6F, 0xC8, 0x98, 180))
    pen.ring(c, c, 30, 2, (0x6F, 0xC8, 0x98, 140))
    pen.circle(c, c, 27, (0x08, 0x2A, 0x1A, 220))
    return pen.done()


def pointer():
    w, h = 36, 22
    pen = Pen(w, h)
    pen.glow(pen.mask_polygon([(w / 2, 2), (w - 3, h - 2), (3, h - 2)]), 2.5, GOLD_HI, 200)
    pen.polygon([(w / 2, 2), (w - 4, h - 3), (4, h - 3)], GOLD_EDGE)
    pen.fill_mask(pen.mask_polygon([(w / 2, 4.5), (w - 7.5, h - 4.5), (7.5, h - 4.5)]), pen.vgrad((255, 250, 210), GOLD, 4, h))
    return pen.done()


def hint_plate():
    w, h = 560, 80
    return ui.parchment_panel(w, h, radius=16, seed=12)


def dice():
    s = 56
    pen = Pen(s, s)

    def die(x, y, size, pips, angle):
        sub = Pen(size + 4, size + 4)
        sub.rrect((2, 2, size + 2, size + 2), size * 0.22, gfx.shade(gfx.IVORY_SHADE, 0.7))
        sub.fill_mask(sub.mask_rrect((3, 3, size + 1, size + 1), size * 0.2), sub.vgrad((255, 253, 245), gfx.IVORY_SHADE, 0, size))
        pos = {1: [(0.5, 0.5)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)], 4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
               5: [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)]}[pips]
        for px, py in pos:
            col = gfx.RED if pips in (1, 4) else (0x20, 0x20, 0x30)
            sub.circle(2 + px * size, 2 + py * size, size * (0.13 if pips == 1 else 0.09), col)
        img = sub.img.rotate(angle, resample=Image.BICUBIC, expand=True)
        lay = pen.layer()
        lay.paste(img, (int((x - img.size[0] / pen.s / 2) * pen.s), int((y - img.size[1] / pen.s / 2) * pen.s)))
        pen.put(lay)

    pen.ellipse((6, 42, 52, 54), (0, 0, 0, 70))
    die(19, 22, 26, 4, 12)
    die(37, 34, 26, 5, -15)
    return pen.done()


def banner_dark():
    # Narrow enough to stand left of the void-suit buttons, clear of the mode title.
    w, h = 150, 44
    pen = Pen(w, h)
    pen.fill_mask(pen.mask_rrect((0, 0, w, h), h / 2), lambda: _band(pen))
    return pen.done()


def _band(pen):
    w, h = pen.img.size
    row = Image.new("RGBA", (w, 1))
    for x in range(w):
        t = x / (w - 1)
        row.putpixel((x, 0), (0, 0, 0, int(190 * min(1, 5 * min(t, 1 - t)))))
    return row.resize((w, h))


def frames():
    f = {}
    f["img_yxz_bg.png"] = backgrounds.felt_table()
    f["img_yxz_grass.png"] = grass(False)
    f["img_yxz_grass0.png"] = grass(True)
    f["img_yxz_zi_sy.png"] = counter_plate()
    f["img_yxz_zi_xzdd.png"] = printed_title("血战到底")
    f["img_yxz_zi_xlch.png"] = printed_title("血流成河")
    pen = Pen(17, 17)
    pen.text((8.5, 8.5), "底", 15.5, GOLD, gfx.FONT_SANS_BOLD, stroke=1.2, stroke_fill=gfx.INK)
    f["img_yxz_zi_d.png"] = pen.done()
    f["img_yxz_zi_jiao.png"] = ui.badge(26, gfx.RED, "叫")
    f["img_yxz_bg06.png"] = player_plate()
    f["img_yxz_tx_nan.png"] = figures.portrait(70, False)
    f["img_yxz_tx_nv.png"] = figures.portrait(70, True)
    f["img_yxz_zi_wan.png"] = ui.badge(32, gfx.RED, "万")
    f["img_yxz_zi_tiao.png"] = ui.badge(32, TIAO_GREEN, "条")
    f["img_yxz_zi_tong.png"] = ui.badge(32, gfx.BLUE, "筒")
    f["img_yxz_zi_hu.png"] = _seal_left(ui.seal(46, 46, "胡"))
    f["img_yxz_zi_zm.png"] = _seal_left(ui.seal(46, 46, "自摸"))
    f["img_yxz_zi_zhuang.png"] = ui.badge(34, (0xD8, 0x9A, 0x1E), "庄", ring=gfx.GOLD_HI)
    f["img_yxz_xqz.png"] = ui.bubble(100, 40, "选缺中", tail_left=True)
    f["img_yxz_xqz01.png"] = ui.bubble(100, 40, "选缺中", tail_left=False)
    f["img_yxz_bg_dq.png"] = banner_dark()
    f["img_yxz_zi_dq.png"] = ui.caption("定缺", 26, gold=True)
    medals = [("guo", "guo1", BROWN, "过"), ("peng", "peng1", gfx.BLUE, "碰"), ("gang", "gang1", (0x2E, 0x9A, 0x50), "杠"),
              ("hu0", "hu1", (0xD8, 0x3A, 0x1E), "胡")]
    for n, p, col, ch in medals:
        f[f"img_yxz_zi_{n}.png"] = ui.medallion(100, col, ch)
        f[f"img_yxz_zi_{p}.png"] = ui.medallion(100, col, ch, is_pressed=True)
    for stem, col, ch in (("wan", gfx.RED, "万"), ("tiao", TIAO_GREEN, "条"), ("tong", gfx.BLUE, "筒")):
        f[f"img_yxz_zi_{stem}0.png"] = ui.medallion(110, col, ch)
        f[f"img_yxz_zi_{stem}1.png"] = ui.medallion(110, col, ch, is_pressed=True)
    f["img_yxz_bg01.png"] = dial()
    f["img_yxz_bg02.png"] = pointer()
    f["img_yxz_bg_jh.png"] = hint_plate()
    f["img_yxz_bg_sz.png"] = dice()
    f["img_yxz_zi_jh.png"] = ui.caption("交换三张", 28, fill=(255, 240, 200), stroke_fill=(0x8E, 0x3A, 0x10))
    caption_pair(f, "img_yxz_zi_cx.png", "img_yxz_zi_cx01.png", "重选", 30)
    caption_pair(f, "img_yxz_zi_qd.png", "img_yxz_zi_qd01.png", "确定", 30)
    return f


def _seal_left(stamp):
    """Puts the stamp in the left two thirds of a 70 x 50 picture; the win count goes on the right."""
    out = Image.new("RGBA", (70, 50), (0, 0, 0, 0))
    out.alpha_composite(stamp, (1, (50 - stamp.size[1]) // 2))
    return out

"""Start-up, lobby, gift bags, mall and the two field screens."""

import math
import random

from PIL import Image

import figures
import gfx
import tiles
import ui
from gfx import GOLD, GOLD_EDGE, GOLD_HI, WOOD, WOOD_DARK, Pen
from common_art import pair


def caption_pair(f, normal, pressed_name, text, size=30, **kw):
    img = ui.caption(text, size, **kw)
    f[normal] = img
    f[pressed_name] = gfx.pressed(img)


def _tile_shape(pen, x, y, w, h, angle, code):
    """A standing tile of the set (suit tiles only: Sichuan mahjong has no honours)."""
    sub = Pen(w + 6, h + 6)
    sub.rrect((3, 3, w + 3, h + 3), w * 0.14, gfx.JADE_EDGE)
    sub.rrect((3, 3, w + 3, h - h * 0.08 + 3), w * 0.14, gfx.IVORY_SHADE)
    sub.rrect((4.5, 4.5, w + 1.5, h - h * 0.1 + 1.5), w * 0.12, gfx.IVORY)
    tiles.paste_face(sub, code, (3 + w * 0.1, 3 + h * 0.07, w + 3 - w * 0.1, h * 0.82 + 3))
    img = sub.img.rotate(angle, resample=Image.BICUBIC, expand=True)
    lay = pen.layer()
    lay.paste(img, (int(x * pen.s - img.size[0] / 2), int(y * pen.s - img.size[1] / 2)))
    pen.put(lay)


# ---------------------------------------------------------------------------------------------
# Login and start button


def logo():
    w, h = 420, 200
    pen = Pen(w, h)
    _tile_shape(pen, 150, 78, 70, 96, 12, 9)  # 一条, the bird
    _tile_shape(pen, 270, 78, 70, 96, -10, 18)  # 一筒, the big circle
    pen.glow(pen.text_mask((w / 2, 130), "四川麻将", 78, gfx.FONT_SERIF_BOLD, "mm", 6), 8, (255, 200, 80), 160)
    pen.text((w / 2, 130), "四川麻将", 78, GOLD, gfx.FONT_SERIF_BOLD, stroke=5, stroke_fill=(0x6A, 0x1A, 0x0A), shadow=3)
    m = pen.text_mask((w / 2, 130), "四川麻将", 78, gfx.FONT_SERIF_BOLD)
    pen.fill_mask(m, pen.vgrad(GOLD_HI, GOLD_EDGE, 95, 165))
    return pen.done()


def health_notice():
    w, h = 700, 50
    pen = Pen(w, h)
    pen.text((w / 2, 13), "健康游戏忠告", 15, (255, 255, 255), gfx.FONT_WQY)
    pen.text((w / 2, 36), "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。",
             12.5, (255, 255, 255), gfx.FONT_WQY)
    return pen.done()


def login_frames():
    return {"logo_vo.png": logo(), "zhonggao.png": health_notice()}


def zu_frames():
    return {"btn_start_game.png": ui.caption("开始游戏", 40, fill=(255, 255, 255), stroke_fill=(0x8A, 0x4A, 0x08), stroke=4)}


# ---------------------------------------------------------------------------------------------
# Lobby


def corner_strip():
    w, h = 420, 90
    pen = Pen(w, h)
    shape = [(0, 0), (w, 0), (w - 40, h - 8), (0, h - 8)]
    pen.shadow(pen.mask_polygon(shape), (0, 3), 3, alpha=140)
    pen.polygon(shape, gfx.shade(WOOD_DARK, 0.7))
    pen.fill_mask(pen.mask_polygon([(0, 0), (w - 4, 0), (w - 43, h - 12), (0, h - 12)]), pen.vgrad(gfx.shade(WOOD, 0.95), WOOD_DARK, 0, h))
    pen.line([(0, h - 10), (w - 41, h - 10), (w - 2, 0)], 2.5, GOLD)
    pen.line([(0, h - 16), (w - 46, h - 16)], 1, gfx.rgba(GOLD_EDGE, 160))
    return pen.done()


def bamboo_lantern():
    w, h = 260, 200
    pen = Pen(w, h)
    rnd = random.Random(9)
    for x, top, wd in ((200, 0, 14), (228, 20, 11), (176, 40, 9)):
        pen.rrect((x, top, x + wd, h), wd / 2, (0x3E, 0x7A, 0x30))
        pen.rrect((x + 2, top, x + wd - 2, h), wd / 2, (0x6C, 0xAE, 0x4A))
        for y in range(top + 24, h, 34):
            pen.rrect((x - 1, y, x + wd + 1, y + 3), 1.5, (0x3E, 0x6E, 0x2C))
    for _ in range(12):
        bx, by = rnd.uniform(160, 250), rnd.uniform(10, 120)
        a = rnd.uniform(2.2, 3.6)
        L = rnd.uniform(40, 64)
        tip = (bx + math.cos(a) * L, by - math.sin(a) * L * 0.4)
        nx, ny = -math.sin(a) * 8, -math.cos(a) * 8
        mid = ((bx + tip[0]) / 2, (by + tip[1]) / 2)
        pen.polygon([(bx, by), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx * 0.4, mid[1] - ny * 0.4)],
                    (0x3E, 0x9A, 0x45) if rnd.random() < 0.5 else (0x2E, 0x7A, 0x38))
    # lantern hanging from a bamboo branch
    pen.line([(90, 0), (90, 40)], 2, (60, 30, 10))
    pen.glow(pen.mask_ellipse((40, 40, 140, 150)), 18, (255, 120, 40), 150)
    pen.ellipse((52, 46, 128, 136), gfx.RED_DARK)
    pen.fill_mask(pen.mask_ellipse((54, 48, 126, 134)), pen.rgrad((0xFF, 0x70, 0x50), gfx.RED, 80, 80, 50))
    for dx in (-22, 0, 22):
        pen.arc((90 + dx - 12, 46, 90 + dx + 12, 136), 270, 90, 1.5, gfx.RED_DARK)
    pen.rrect((72, 38, 108, 48), 2, GOLD)
    pen.rrect((72, 134, 108, 144), 2, GOLD)
    pen.text((90, 91), "福", 34, GOLD_HI, gfx.FONT_SERIF_BOLD, stroke=1.5, stroke_fill=gfx.RED_DARK)
    for dx in (-6, 0, 6):
        pen.line([(90 + dx, 144), (90 + dx * 1.4, 176)], 1.6, GOLD)
    return pen.done()


def bottom_bar():
    w, h = 960, 80
    pen = Pen(w, h, 2)
    pen.shadow(pen.mask_rrect((0, 10, w, h + 20), 20), (0, -2), 4, alpha=140)
    ui._wood_grain(pen, pen.mask_rrect((0, 12, w, h + 20), 18), WOOD, 31)
    pen.rrect((0, 12, w, 15), 1, GOLD)
    pen.rrect((0, 15, w, 16.5), 0.5, GOLD_EDGE)
    return pen.done()


def mode_banner(text, color, deco, is_pressed):
    w, h = 300, 120
    pen = Pen(w, h)
    body = (6, 8, w - 6, h - 10)
    pen.shadow(pen.mask_rrect(body, 22), (0, 4), 4, alpha=150)
    pen.rrect(body, 22, gfx.shade(GOLD_EDGE, 0.6))
    pen.fill_mask(pen.mask_rrect((8, 10, w - 8, h - 12), 20), pen.vgrad(GOLD_HI, GOLD_EDGE, 10, h - 12))
    inner = (13, 15, w - 13, h - 17)
    pen.fill_mask(pen.mask_rrect(inner, 16), pen.vgrad(gfx.shade(color, 1.3), gfx.shade(color, 0.7), 15, h - 17))
    deco(pen, w, h)
    pen.fill_mask(pen.mask_rrect((20, 17, w - 20, h * 0.45), 12), pen.vgrad((255, 255, 255, 90), (255, 255, 255, 0), 17, h * 0.45))
    pen.text((w / 2 + 24, h / 2 - 1), text, 44, GOLD_HI, gfx.FONT_SERIF_BOLD, stroke=3.5, stroke_fill=gfx.shade(color, 0.3), shadow=3)
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def _swords(pen, w, h):
    for sx in (1, -1):
        cx, cy = 62, h / 2
        a = math.radians(45 * sx)
        dx, dy = math.sin(a), -math.cos(a)
        tip = (cx + dx * 38, cy + dy * 38)
        base = (cx - dx * 26, cy - dy * 26)
        nx, ny = -dy * 4, dx * 4
        pen.polygon([(base[0] + nx, base[1] + ny), tip, (base[0] - nx, base[1] - ny)], (0xE8, 0xEC, 0xF2))
        pen.line([(base[0] + nx * 2.5, base[1] + ny * 2.5), (base[0] - nx * 2.5, base[1] - ny * 2.5)], 3.5, GOLD)
        pen.line([base, (cx - dx * 40, cy - dy * 40)], 4.5, gfx.shade(WOOD, 0.8))


def _wave(pen, w, h):
    for k, col in enumerate(((0xBF, 0xE6, 0xFF), (0x8C, 0xC8, 0xF0))):
        pts = []
        for i in range(0, 41):
            x = 28 + i * 1.6
            pts.append((x, h / 2 - 8 + k * 14 + math.sin(i / 40 * 2 * math.pi * 1.5) * 7))
        pen.line(pts, 4, col)
    pen.circle(62, h / 2 - 26, 7, (0xE8, 0xF6, 0xFF))


def quick_start(is_pressed):
    s = 260
    pen = Pen(s, s)
    c = s / 2
    pen.shadow(pen.mask_ellipse((14, 18, s - 14, s - 8)), (0, 4), 6, alpha=150)
    pen.circle(c, c, c - 12, gfx.shade(GOLD_EDGE, 0.55))
    pen.fill_mask(pen.mask_ellipse((14, 14, s - 14, s - 14)), pen.vgrad(GOLD_HI, GOLD_EDGE, 14, s - 14))
    pen.fill_mask(pen.mask_ellipse((26, 26, s - 26, s - 26)), pen.rgrad((0xFF, 0xD8, 0x5A), (0xD8, 0x7A, 0x10), c - 20, c - 30, c))
    pen.ring(c, c, c - 34, 2, (255, 240, 190, 160))
    bolt = [(c + 4, 52), (c - 30, c + 6), (c - 4, c + 6), (c - 14, c + 44), (c + 30, c - 12), (c + 4, c - 12), (c + 16, 52)]
    pen.polygon([(x, y - 22) for x, y in bolt], (0x8A, 0x3A, 0x08))
    pen.polygon([(x + (c - x) * 0.1, y - 22 + (c - y) * 0.1) for x, y in bolt], (255, 255, 240))
    pen.text((c, c + 52), "快速游戏", 40, (255, 255, 255), gfx.FONT_SANS_BOLD, stroke=4, stroke_fill=(0x8A, 0x3A, 0x08), shadow=2)
    pen.fill_mask(pen.mask_ellipse((50, 30, s - 50, c - 10)), pen.vgrad((255, 255, 255, 100), (255, 255, 255, 0), 30, c))
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def icon_button(draw_icon, text, is_pressed, w=120, h=90):
    pen = Pen(w, h)
    draw_icon(pen, w / 2, 36)
    pen.text((w / 2, h - 16), text, 22, (255, 255, 255), gfx.FONT_SANS_BOLD, stroke=3, stroke_fill=gfx.INK, shadow=2)
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def _shop(pen, cx, cy):
    pen.rrect((cx - 30, cy - 4, cx + 30, cy + 28), 3, gfx.shade(WOOD, 0.6))
    pen.rrect((cx - 28, cy - 2, cx + 28, cy + 26), 2, WOOD)
    pen.rrect((cx - 12, cy + 6, cx + 12, cy + 26), 2, gfx.shade(WOOD_DARK, 0.8))
    for i in range(6):
        x0 = cx - 36 + i * 12
        col = gfx.RED if i % 2 == 0 else (255, 246, 230)
        pen.polygon([(x0, cy - 26), (x0 + 12, cy - 26), (x0 + 12, cy - 4), (x0 + 6, cy + 2), (x0, cy - 4)], col)
    pen.rrect((cx - 38, cy - 32, cx + 38, cy - 24), 3, GOLD)
    ui.coin(pen, cx + 20, cy + 18, 9)


def _scroll(pen, cx, cy):
    pen.rrect((cx - 26, cy - 28, cx + 26, cy + 26), 4, gfx.shade(gfx.PARCHMENT, 0.75))
    pen.rrect((cx - 24, cy - 26, cx + 24, cy + 24), 3, gfx.PARCHMENT)
    for k in range(3):
        pen.rrect((cx - 16, cy - 14 + k * 12, cx + 12, cy - 11 + k * 12), 1, (0xA0, 0x80, 0x60))
    for y in (cy - 30, cy + 24):
        pen.rrect((cx - 32, y, cx + 32, y + 8), 4, gfx.shade(WOOD, 0.9))
    pen.line([(cx + 2, cy + 8), (cx + 12, cy + 18), (cx + 34, cy - 12)], 6, (0x2E, 0x9A, 0x50))


def gift_box(pen, cx, cy, size=30, color=gfx.RED):
    pen.rrect((cx - size, cy - size * 0.35, cx + size, cy + size * 0.95), 4, gfx.shade(color, 0.6))
    pen.fill_mask(pen.mask_rrect((cx - size + 2, cy - size * 0.33, cx + size - 2, cy + size * 0.93), 3),
                  pen.vgrad(gfx.shade(color, 1.25), gfx.shade(color, 0.8), cy - size * 0.35, cy + size))
    pen.rrect((cx - size * 1.1, cy - size * 0.62, cx + size * 1.1, cy - size * 0.25), 3, gfx.shade(color, 1.1))
    pen.rrect((cx - size * 0.16, cy - size * 0.62, cx + size * 0.16, cy + size * 0.95), 1, GOLD)
    for sx in (-1, 1):
        pen.ellipse((cx + sx * size * 0.5 - size * 0.36, cy - size, cx + sx * size * 0.5 + size * 0.36, cy - size * 0.58), GOLD_EDGE)
        pen.ellipse((cx + sx * size * 0.5 - size * 0.26, cy - size * 0.94, cx + sx * size * 0.5 + size * 0.26, cy - size * 0.64), GOLD)
    pen.circle(cx, cy - size * 0.66, size * 0.14, GOLD_HI)


def _gift(pen, cx, cy):
    gift_box(pen, cx, cy + 4, 28)


def help_button(is_pressed):
    from common_art import _question_symbol

    return ui.round_button(64, _question_symbol, is_pressed=is_pressed)


def scene_main_frames():
    f = {}
    f["img_zjm_bg_zz.png"] = corner_strip()
    f["img_zjm_bg_zz02.png"] = bamboo_lantern()
    f["btn_normal_hlc_mn.png"] = figures.hostess()
    f["img_zjm_bg_dl.png"] = bottom_bar()
    pair(f, "xzdd", lambda p: mode_banner("血战到底", gfx.RED, _swords, p))
    pair(f, "xlch", lambda p: mode_banner("血流成河", gfx.BLUE, _wave, p))
    f["img_zjm_ksyx.png"] = quick_start(False)
    f["img_zjm_ksyx01.png"] = quick_start(True)
    pair(f, "sc", lambda p: icon_button(_shop, "商城", p))
    pair(f, "rw", lambda p: icon_button(_scroll, "任务", p))
    pair(f, "fk", help_button)
    f["img_headimage_male.png"] = figures.portrait(140, False)
    f["img_headimage_female.png"] = figures.portrait(140, True)
    return f


# ---------------------------------------------------------------------------------------------
# Gift bags


def small_bag_button(kind, is_pressed):
    s = 80
    pen = Pen(s, s)
    pen.glow(pen.mask_ellipse((8, 4, s - 8, s - 18)), 6, GOLD_HI, 120)
    if kind == "xslb":
        gift_box(pen, s / 2 - 4, 30, 20, (0xD0, 0x30, 0x60))
        pen.circle(s / 2 + 18, 22, 12, (255, 255, 255))
        pen.ring(s / 2 + 18, 22, 12, 2, gfx.shade(GOLD_EDGE, 0.7))
        pen.line([(s / 2 + 18, 22), (s / 2 + 18, 14)], 2, (40, 40, 40))
        pen.line([(s / 2 + 18, 22), (s / 2 + 24, 24)], 2, (40, 40, 40))
        text = "限时礼包"
    else:
        ui._chest(pen, s / 2, 32, 50, 40)
        text = "富豪礼包"
    pen.text((s / 2, s - 12), text, 15, (255, 255, 255), gfx.FONT_SANS_BOLD, stroke=2.5, stroke_fill=(0x8A, 0x1A, 0x0A))
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def bag_card(title, amount, color, chest, seed):
    w, h = 560, 400
    pen = Pen(w, h)
    board = (30, 40, w - 30, h - 20)
    pen.shadow(pen.mask_rrect(board, 26), (0, 4), 6, alpha=150)
    pen.rrect(board, 26, gfx.shade(GOLD_EDGE, 0.6))
    pen.fill_mask(pen.mask_rrect((34, 44, w - 34, h - 24), 23), pen.vgrad(GOLD_HI, GOLD_EDGE, 44, h))
    pen.fill_mask(pen.mask_rrect((42, 52, w - 42, h - 32), 18), pen.vgrad(gfx.shade(color, 1.2), gfx.shade(color, 0.7), 52, h - 32))
    # light behind the heap
    pen.fill_mask(pen.mask_rrect((42, 52, w - 42, h - 32), 18), pen.rgrad((255, 230, 150, 150), (255, 230, 150, 0), w / 2, 200, 170))
    heap = ui.coin_pile(300, 180, 30, seed, chest=chest, ingots=True)
    pen.paste(heap.resize((heap.size[0] * pen.s, heap.size[1] * pen.s), Image.LANCZOS), (w / 2 - 150, 85))
    pen.text((w / 2, 282), amount, 38, GOLD_HI, gfx.FONT_SANS_BOLD, stroke=4, stroke_fill=gfx.shade(color, 0.3), shadow=3)
    rib = ui.ribbon(360, 76, gfx.shade(color, 0.9), GOLD, title, 38)
    pen.paste(rib.resize((rib.size[0] * pen.s, rib.size[1] * pen.s), Image.LANCZOS), (w / 2 - 180, 8))
    return pen.done()


def gift_frames():
    f = {}
    pair(f, "lb", lambda p: icon_button(_gift, "礼包", p))
    f["img_lb_xslb.png"] = small_bag_button("xslb", False)
    f["img_lb_xslb01.png"] = small_bag_button("xslb", True)
    f["img_lb_fhlb.png"] = small_bag_button("fhlb", False)
    f["img_lb_fhlb01.png"] = small_bag_button("fhlb", True)
    f["img_lb_bg01.png"] = bag_card("限时礼包", "200000金币", (0xB0, 0x2A, 0x50), False, 1)
    f["img_lb_bg02.png"] = bag_card("欢乐礼包", "270000金币", gfx.RED, False, 2)
    f["img_lb_bg03.png"] = bag_card("富豪礼包", "350000金币", (0x7A, 0x2A, 0x9A), True, 3)
    f["img_lb_bg04.png"] = ui.rays(600, GOLD_HI, 16)
    return f


# ---------------------------------------------------------------------------------------------
# Mall


def mall_card():
    w, h = 200, 300
    return ui.wood_panel(w, h, frame=10, radius=14, seed=41)


def highlight_frame():
    w, h = 200, 300
    pen = Pen(w, h)
    outer = pen.mask_rrect((2, 2, w - 2, h - 2), 16)
    from PIL import ImageChops

    inner = pen.mask_rrect((9, 9, w - 9, h - 9), 12)
    band = ImageChops.subtract(outer, inner)
    pen.glow(band, 3, GOLD_HI, 255)
    pen.fill_mask(band, gfx.rgba(GOLD_HI, 230))
    return pen.done()


def price_bar():
    w, h = 150, 36
    return ui.ribbon(w, h, gfx.RED, GOLD, tails=False)


def mall_frames():
    f = {}
    f["btn_normal_sc_bg.png"] = mall_card()
    f["img_sc_bg.png"] = highlight_frame()
    pen = Pen(140, 30)
    pen.fill_mask(pen.mask_ellipse((0, 0, 140, 30)), pen.rgrad((0, 0, 0, 120), (0, 0, 0, 0), 70, 15, 70))
    f["img_sc_yy.png"] = pen.done()
    for i, (n, chest) in enumerate(((6, False), (14, False), (26, False), (30, True)), start=1):
        f["img_sc_jinbi0%d.png" % i] = ui.coin_pile(150, 120, n, 10 + i, chest=chest, ingots=(i == 3))
    f["img_sc_bar.png"] = price_bar()
    f["img_sc_zi_q.png"] = ui.caption("￥", 22, stroke=2, stroke_fill=gfx.RED_DARK)
    caption_pair(f, "img_sc_zi_gm.png", "img_sc_zi_gm01.png", "购买", 30, stroke_fill=(0x1E, 0x5A, 0x20))
    caption_pair(f, "img_sc_zi_jb.png", "img_sc_zi_jb02.png", "金币", 28, gold=True)
    return f


# ---------------------------------------------------------------------------------------------
# Field screens


def header_banner():
    w, h = 520, 100
    pen = Pen(w, h)
    shape = [(0, 0), (w, 0), (w - 30, h - 20), (w / 2 + 60, h - 20), (w / 2, h), (w / 2 - 60, h - 20), (30, h - 20)]
    pen.shadow(pen.mask_polygon(shape), (0, 3), 3, alpha=150)
    pen.polygon(shape, gfx.shade(GOLD_EDGE, 0.6))
    inner = [(8, 0), (w - 8, 0), (w - 34, h - 25), (w / 2 + 58, h - 25), (w / 2, h - 6), (w / 2 - 58, h - 25), (34, h - 25)]
    pen.polygon(inner, GOLD)
    inner2 = [(16, 0), (w - 16, 0), (w - 38, h - 30), (w / 2 + 56, h - 30), (w / 2, h - 12), (w / 2 - 56, h - 30), (38, h - 30)]
    pen.fill_mask(pen.mask_polygon(inner2), pen.vgrad((0xD8, 0x3A, 0x2A), gfx.RED_DARK, 0, h))
    for x in (70, w - 70):
        pen.circle(x, 34, 9, GOLD)
        pen.circle(x, 34, 5, gfx.RED_DARK)
    return pen.done()


def field_card(title, color, art, is_pressed):
    w, h = 190, 250
    pen = Pen(w, h)
    pen.shadow(pen.mask_rrect((4, 4, w - 4, h - 2), 18), (0, 3), 3, alpha=150)
    pen.rrect((4, 2, w - 4, h - 4), 18, gfx.shade(GOLD_EDGE, 0.6))
    pen.fill_mask(pen.mask_rrect((6, 4, w - 6, h - 6), 16), pen.vgrad(GOLD_HI, GOLD_EDGE, 4, h))
    pen.fill_mask(pen.mask_rrect((11, 9, w - 11, h - 11), 12), pen.vgrad(gfx.shade(color, 1.3), gfx.shade(color, 0.75), 9, h * 0.7))
    # light on the art
    pen.fill_mask(pen.mask_rrect((11, 9, w - 11, h * 0.7), 12), pen.rgrad((255, 240, 200, 130), (255, 240, 200, 0), w / 2, 105, 80))
    # lower 30 %: a plain darker band for the coin range and the stake the game writes there
    pen.fill_mask(pen.mask_rrect((11, h * 0.7, w - 11, h - 11), 12), pen.vgrad(gfx.shade(color, 0.55), gfx.shade(color, 0.4), h * 0.7, h))
    pen.rrect((11, h * 0.7 - 1, w - 11, h * 0.7 + 1), 0, gfx.rgba(GOLD, 200))
    art(pen, w / 2, 108)
    pen.text((w / 2, 40), title, 34, GOLD_HI, gfx.FONT_SERIF_BOLD, stroke=3.5, stroke_fill=gfx.shade(color, 0.3), shadow=2)
    img = pen.done()
    return gfx.pressed(img) if is_pressed else img


def _coins(n, color=GOLD, crown=False, ingot=False):
    def art(pen, cx, cy):
        if n == 1:
            ui.coin(pen, cx, cy + 22, 30, 1.0, color)
            return
        offs = [(-26, 34), (26, 34), (0, 14), (-12, 48), (14, 52)][:n]
        for dx, dy in offs:
            ui.coin(pen, cx + dx, cy + dy, 24, 0.7, color)
        if ingot:
            ui.ingot(pen, cx - 32, cy + 58, 46)
            ui.ingot(pen, cx + 32, cy + 58, 46)
        if crown:
            pts = [(cx - 30, cy), (cx - 30, cy - 34), (cx - 15, cy - 16), (cx, cy - 40), (cx + 15, cy - 16), (cx + 30, cy - 34), (cx + 30, cy)]
            pen.polygon([(x, y + 1.5) for x, y in pts], GOLD_EDGE)
            pen.fill_mask(pen.mask_polygon(pts), pen.vgrad(GOLD_HI, GOLD, cy - 40, cy))
            for x, col in ((cx - 15, gfx.RED), (cx, gfx.BLUE), (cx + 15, (0x2E, 0x9A, 0x50))):
                pen.circle(x, cy - 6, 4, col)

    return art


COPPER = (0xD0, 0x80, 0x48)
SILVER = (0xC8, 0xD0, 0xDA)


def fight_frames():
    f = {}
    f["img_xzdd_bg.png"] = header_banner()
    f["img_xzdd_zi_xzdd.png"] = ui.caption("血战到底", 42, gold=True, typeface=gfx.FONT_SERIF_BOLD, stroke=3.5, stroke_fill=gfx.RED_DARK, spacing=4)
    red = (0xB0, 0x24, 0x20)
    cards = [("xsc", "新手场", _coins(1, COPPER)), ("gsc", "高手场", _coins(3, SILVER)), ("zsc", "宗师场", _coins(5, GOLD)),
             ("qsc", "雀神场", _coins(3, GOLD, crown=True, ingot=True))]
    for stem, title, art in cards:
        pair(f, "xzdd_" + stem, lambda p, t=title, a=art: field_card(t, red, a, p))
    return f


def flow_frames():
    f = {}
    f["img_xlch_zi_xlch.png"] = ui.caption("血流成河", 42, gold=True, typeface=gfx.FONT_SERIF_BOLD, stroke=3.5, stroke_fill=gfx.BLUE_DARK, spacing=4)
    blue = (0x26, 0x5C, 0xA8)
    cards = [("cjc", "初级场", _coins(1, SILVER)), ("gsc", "高手场", _coins(3, SILVER)), ("wzc", "王者场", _coins(5, GOLD)),
             ("cqc", "传奇场", _coins(3, GOLD, crown=True, ingot=True))]
    for stem, title, art in cards:
        pair(f, "xlch_" + stem, lambda p, t=title, a=art: field_card(t, blue, a, p))
    return f

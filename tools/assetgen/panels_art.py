"""Dialogs and panels: consent and service dialogs, results, sign-in, missions, bankruptcy aid,
confirm dialog, profile and help."""

from PIL import Image, ImageChops

import figures
import gfx
import ui
from gfx import GOLD, GOLD_EDGE, GOLD_HI, WOOD, Pen
from lobby_art import caption_pair

LINK_BLUE = (0x1E, 0x6A, 0xD8)
TEXT_BROWN = (0x5A, 0x36, 0x16)


def _paste(pen, img, x, y):
    pen.paste(img.resize((img.size[0] * pen.s, img.size[1] * pen.s), Image.LANCZOS), (x, y))


# ---------------------------------------------------------------------------------------------
# Consent and service dialogs


def privacy_frames():
    f = {}
    f["img_diban2.png"] = ui.wood_panel(553, 520, frame=18, radius=26, seed=51)
    f["img_wenzi.png"] = ui.caption("用户协议与隐私政策", 34, fill=(255, 248, 230), stroke_fill=(0x7A, 0x40, 0x10))
    f["img_wenzi2.png"] = ui.paragraph(
        "欢迎来到本游戏！我们非常重视您的个人信息保护。请您仔细阅读《用户协议》和《隐私政策》，点击“同意”即表示您已阅读并同意全部条款。",
        480, 26, TEXT_BROWN)
    f["btn_wenzi3.png"] = ui.plain_text("《用户协议》", 26, LINK_BLUE, gfx.FONT_SANS_BOLD)
    f["btn_wenzi4.png"] = ui.plain_text("《隐私政策》", 26, LINK_BLUE, gfx.FONT_SANS_BOLD)
    pen = Pen(180, 64)
    pen.paste(ui.capsule(180, 64, gfx.GREY).resize((180 * pen.s, 64 * pen.s), Image.LANCZOS), (0, 0))
    pen.text((90, 29), "不同意", 28, (255, 255, 255), gfx.FONT_SANS_BOLD, stroke=2.5, stroke_fill=(0x50, 0x50, 0x50))
    f["btn_wenzi5.png"] = pen.done()
    f["btn_diban.png"] = ui.capsule(180, 64, (0x3F, 0xA8, 0x4C))
    f["img_wenzi6.png"] = ui.caption("同意", 30, stroke_fill=(0x1E, 0x5A, 0x20))
    pen = Pen(40, 40)
    pen.rrect((0, 0, 40, 40), 12, (255, 255, 255))
    f["dyAddBtn.png"] = pen.done()
    f["line.png"] = Image.new("RGBA", (4, 1), (0xDD, 0xDD, 0xDD, 255))
    pen = Pen(48, 48)
    pen.line([(30, 10), (16, 24), (30, 38)], 5, (0x55, 0x55, 0x55))
    f["arow_big.png"] = pen.done()
    pen = Pen(16, 24)
    pen.line([(5, 5), (11, 12), (5, 19)], 2.4, (0x99, 0x99, 0x99))
    f["arow_small.png"] = pen.done()
    return f


# ---------------------------------------------------------------------------------------------
# Round result and details


def win_lose_frames():
    f = {}
    caption_pair(f, "img_sl_zi_ckxq.png", "img_sl_zi_ckxq01.png", "查看详情", 28, stroke_fill=gfx.BLUE_DARK)
    caption_pair(f, "img_sl_zi_zyyj.png", "img_sl_zi_zyyj01.png", "再来一局", 28, stroke_fill=(0x1E, 0x5A, 0x20))
    return f


def detail_panel(win):
    w, h = 760, 460
    if win:
        return ui.wood_panel(w, h, frame=14, radius=20, seed=61, wood=(0xA8, 0x2A, 0x1E), inner=(0xF8, 0xE8, 0xC8))
    return ui.wood_panel(w, h, frame=14, radius=20, seed=62, wood=(0x7A, 0x88, 0x9C), inner=(0xDC, 0xE4, 0xEE))


def player_tab(bright):
    w, h = 150, 44
    pen = Pen(w, h)
    if bright:
        top, bot, edge = (0xFF, 0xD8, 0x7A), (0xE0, 0x98, 0x30), GOLD_EDGE
    else:
        top, bot, edge = (0x9A, 0x6A, 0x3C), (0x6A, 0x42, 0x20), (0x4A, 0x2A, 0x10)
    pen.rrect((1, 1, w - 1, h + 12), 12, gfx.shade(edge, 0.8))
    pen.fill_mask(pen.mask_rrect((3, 3, w - 3, h + 12), 10), pen.vgrad(top, bot, 0, h))
    pen.rrect((14, 4.5, w - 14, 5.5), 0.5, (255, 255, 255, 120))
    return pen.done()


def view_detail_frames():
    f = {}
    f["img_slxq_bg.png"] = detail_panel(True)
    f["img_sbxq_bg.png"] = detail_panel(False)
    f["img_sl.png"] = ui.ribbon(300, 70, gfx.RED, GOLD, "胜利", 38)
    f["img_sb.png"] = ui.ribbon(300, 70, (0x5A, 0x6A, 0x80), (0xC4, 0xCC, 0xD8), "失败", 38)
    pen = Pen(680, 3, 2)
    from common_art import _hfade

    pen.fill_mask(Image.new("L", pen.img.size, 255), lambda: _hfade(pen, GOLD))
    f["img_line.png"] = pen.done()
    f["img_slxq_bg2.png"] = player_tab(False)
    f["img_slxq_bg1.png"] = player_tab(True)
    return f


# ---------------------------------------------------------------------------------------------
# Daily sign-in


def tick(pen, x, y, s):
    pen.line([(x - s, y), (x - s * 0.3, y + s * 0.7), (x + s, y - s * 0.8)], s * 0.38, (255, 255, 255))
    pen.line([(x - s, y), (x - s * 0.3, y + s * 0.7), (x + s, y - s * 0.8)], s * 0.24, gfx.RED)


def day_coins(day):
    return ui.coin_pile(80, 60, [2, 4, 6, 9, 13, 18, 24][day - 1], 70 + day, chest=(day == 7))


def passed_coins(day):
    img = gfx.desaturate(day_coins(day), 0.2, 0.9)
    pen = Pen(80, 60)
    pen.paste(img.resize((80 * pen.s, 60 * pen.s), Image.LANCZOS), (0, 0))
    tick(pen, 52, 34, 16)
    return pen.done()


def day_card(kind):
    w, h = 120, 136
    pen = Pen(w, h)
    if kind == "today":
        pen.glow(pen.mask_rrect((6, 6, w - 6, h - 6), 12), 4, GOLD_HI, 255)
        pen.rrect((4, 4, w - 4, h - 4), 12, GOLD_EDGE)
        pen.fill_mask(pen.mask_rrect((6, 6, w - 6, h - 6), 10), pen.vgrad((255, 250, 230), (0xF8, 0xDC, 0x9C), 6, h))
    elif kind == "coming":
        pen.rrect((4, 4, w - 4, h - 4), 12, (0xB0, 0x84, 0x50))
        ui.parchment_fill(pen, pen.mask_rrect((6, 6, w - 6, h - 6), 10), 77)
    else:
        pen.rrect((4, 4, w - 4, h - 4), 12, (0x8A, 0x8A, 0x8A))
        pen.fill_mask(pen.mask_rrect((6, 6, w - 6, h - 6), 10), pen.vgrad((0xDA, 0xDA, 0xDA), (0xB4, 0xB4, 0xB4), 6, h))
    return pen.done()


def day_plate(color):
    w, h = 90, 24
    pen = Pen(w, h)
    pen.rrect((0, 0, w, h), h / 2, gfx.shade(color, 0.6))
    pen.fill_mask(pen.mask_rrect((1.2, 1.2, w - 1.2, h - 1.2), h / 2 - 1), pen.vgrad(gfx.shade(color, 1.25), color, 0, h))
    return pen.done()


def sign_board():
    w, h = 620, 440
    pen = Pen(w, h)
    board = ui.wood_panel(w, h - 20, frame=16, radius=22, seed=81, inner=(0xB8, 0x2A, 0x22))
    _paste(pen, board, 0, 20)
    # a lattice of faint gold lines on the red cloth
    lay = Image.new("L", pen.img.size, 0)
    from PIL import ImageDraw

    d = ImageDraw.Draw(lay)
    for x in range(40, w - 20, 28):
        d.line([(x * pen.s, 40 * pen.s), ((x - 60) * pen.s, (h - 30) * pen.s)], fill=40, width=pen.s)
    lay = ImageChops.multiply(lay, pen.mask_rrect((24, 40, w - 24, h - 28), 8))
    pen.fill_mask(lay, GOLD_HI)
    return pen.done()


def sign_frames():
    f = {}
    f["img_qd_bg.png"] = sign_board()
    f["img_mrdl_up.png"] = ui.ribbon(300, 70, (0xE0, 0xA0, 0x20), (0xFF, 0xF0, 0xB0), None)
    pen = Pen(300, 70)
    _paste(pen, f["img_mrdl_up.png"], 0, 0)
    pen.text((150, 35), "每日登录", 34, (255, 255, 255), gfx.FONT_SANS_BOLD, stroke=3.5, stroke_fill=(0x8A, 0x3A, 0x08), shadow=2)
    f["img_mrdl_up.png"] = pen.done()
    for day in range(1, 8):
        f["img_qd_jb%d.png" % day] = day_coins(day)
        f["img_qd_jb0%d.png" % day] = passed_coins(day)
    f["img_qd_bg01.png"] = day_card("today")
    f["img_qd_bg02.png"] = day_card("coming")
    f["img_qd_bg03.png"] = day_card("passed")
    f["img_qd_bg04.png"] = day_plate((0x8E, 0x8E, 0x8E))
    f["img_qd_bg05.png"] = day_plate(gfx.RED)
    f["img_qd_bg06.png"] = day_plate((0x8B, 0x5A, 0x2B))
    pen = Pen(520, 90)
    pen.glow(pen.mask_rrect((30, 14, 490, 76), 20), 8, GOLD_HI, 200)
    _paste(pen, ui.ribbon(520, 90, gfx.RED, GOLD), 0, 0)
    f["img_qd_bgBar.png"] = pen.done()
    f["img_qd_zi_gxhd.png"] = ui.caption("恭喜获得", 32, gold=True, stroke_fill=gfx.RED_DARK)
    f["img_qd_zi_jb.png"] = ui.caption("金币", 32, gold=True, stroke_fill=gfx.RED_DARK)
    return f


# ---------------------------------------------------------------------------------------------
# Missions


def mission_bar():
    w, h = 870, 110
    pen = Pen(w, h)
    pen.shadow(pen.mask_rrect((2, 2, w - 2, h - 4), 16), (0, 2), 2, alpha=110)
    pen.rrect((2, 2, w - 2, h - 4), 16, gfx.shade(WOOD, 0.8))
    ui.parchment_fill(pen, pen.mask_rrect((6, 6, w - 6, h - 8), 12), 91)
    pen.rrect_outline((10, 10, w - 10, h - 12), 9, 1.2, gfx.rgba(GOLD_EDGE, 150))
    return pen.done()


def progress(fill):
    from common_art import bar

    w, h = 200, 24
    if not fill:
        return bar(w, h)
    pen = Pen(w, h)
    pen.rrect((0, 0, w, h), h / 2, gfx.shade((0xE0, 0x80, 0x20), 0.7))
    pen.fill_mask(pen.mask_rrect((1.5, 1.5, w - 1.5, h - 1.5), h / 2 - 1.5), pen.vgrad((0xFF, 0xD0, 0x60), (0xE8, 0x80, 0x18), 0, h))
    pen.rrect((h / 2, 3, w - h / 2, 5), 1, (255, 255, 255, 140))
    return pen.done()


def mission_frames():
    f = {}
    f["img_rw_bg01.png"] = mission_bar()
    f["img_rw_jb.png"] = ui.coin_pile(70, 60, 8, 95)
    f["img_rw_djt_bg.png"] = progress(False)
    f["img_rw_djt.png"] = progress(True)
    caption_pair(f, "img_rw_zi_rc.png", "img_rw_zi_rc02.png", "日常任务", 28, gold=True)
    caption_pair(f, "img_rw_zi_cz.png", "img_rw_zi_cz02.png", "成长任务", 28, gold=True)
    caption_pair(f, "img_rw_zi_qd.png", "img_rw_zi_qd01.png", "领取", 30, stroke_fill=(0x1E, 0x5A, 0x20))
    caption_pair(f, "img_rw_zi_qzrw.png", "img_rw_zi_qzrw01.png", "去做任务", 28, stroke_fill=gfx.BLUE_DARK)
    return f


# ---------------------------------------------------------------------------------------------
# Bankruptcy aid


def purse():
    w, h = 130, 130
    pen = Pen(w, h)
    brown = (0xA8, 0x6A, 0x34)
    pen.ellipse((16, 40, 114, 124), gfx.shade(brown, 0.6))
    pen.fill_mask(pen.mask_ellipse((18, 42, 112, 122)), pen.rgrad(gfx.shade(brown, 1.3), brown, 50, 70, 60))
    pen.polygon([(40, 44), (90, 44), (100, 20), (30, 20)], gfx.shade(brown, 0.9))
    pen.rrect((34, 38, 96, 48), 4, (0xC8, 0x30, 0x30))
    # sad face
    for x in (50, 80):
        pen.circle(x, 78, 5, (0x3A, 0x24, 0x10))
        pen.ellipse((x - 3, 88, x + 3, 98), (0x6A, 0xB8, 0xF0))
    pen.arc((52, 96, 78, 116), 200, 340, 3, (0x3A, 0x24, 0x10))
    # a moth flying out of the empty purse
    pen.ellipse((92, 6, 104, 16), (0xE0, 0xE0, 0xE0))
    pen.ellipse((102, 6, 114, 16), (0xE0, 0xE0, 0xE0))
    return pen.done()


def claims_caption():
    w, h = 300, 40
    pen = Pen(w, h)
    text = "今日剩余领取次数："
    pen.text((10, h / 2), text, 22, TEXT_BROWN, gfx.FONT_SANS_BOLD, anchor="lm")
    # the count goes in the blank slot at 0.845 of the width, then 次
    pen.text((w * 0.93, h / 2), "次", 22, TEXT_BROWN, gfx.FONT_SANS_BOLD)
    return pen.done()


def bankruptcy_frames():
    f = {}
    f["img_pcl_bg.png"] = ui.wood_panel(560, 360, frame=14, radius=20, seed=101)
    f["img_pcl_bg03.png"] = ui.ribbon(300, 70, gfx.RED, GOLD, "破产补助", 36)
    f["img_pcl_bg04.png"] = purse()
    f["img_pcl_bg01.png"] = ui.inset_box(340, 56, 14, (255, 248, 230), (0xC0, 0x98, 0x60))
    f["img_pcl_zi_.png"] = claims_caption()
    for n in (1, 2):
        pen = Pen(24, 32)
        pen.text((12, 16), str(n), 28, gfx.RED, gfx.FONT_SANS_BOLD, stroke=1.5, stroke_fill=(255, 255, 255))
        f["img_pcl_zi_%d.png" % n] = pen.done()
    caption_pair(f, "img_pcl_zi_lq.png", "img_pcl_zi_lq01.png", "领取", 30, stroke_fill=(0x1E, 0x5A, 0x20))
    return f


# ---------------------------------------------------------------------------------------------
# Confirm dialog, profile, help


def message_box_frames():
    f = {}
    f["img_tck_bg.png"] = ui.wood_panel(540, 330, frame=14, radius=20, seed=111)
    f["img_tck_zi_wxts.png"] = ui.caption("温馨提示", 32, fill=(0xB4, 0x3C, 0x00), stroke_fill=(255, 246, 226), stroke=3)
    caption_pair(f, "img_tck_zi_qr.png", "img_tck_zi_qr01.png", "确认", 30, stroke_fill=(0x1E, 0x5A, 0x20))
    caption_pair(f, "img_tck_zi_qx.png", "img_tck_zi_qx01.png", "取消", 30, stroke_fill=gfx.BLUE_DARK)
    return f


def gender_symbol(female):
    s = 28
    pen = Pen(s, s)
    col = (0xE8, 0x5A, 0x9A) if female else (0x2F, 0x7A, 0xD8)
    if female:
        pen.ring(14, 10, 7.5, 3, col)
        pen.line([(14, 17), (14, 27)], 3, col)
        pen.line([(9, 22.5), (19, 22.5)], 3, col)
    else:
        pen.ring(11, 17, 7.5, 3, col)
        pen.line([(16.5, 11.5), (25, 3)], 3, col)
        pen.polygon([(26.5, 1.5), (26.5, 11), (17, 1.5)], col)
    return pen.done()


def personal_frames():
    f = {}
    f["img_grxx_zi_grxx.png"] = ui.caption("个人信息", 30, gold=True)
    f["img_grxx_bg02.png"] = ui.inset_box(260, 44)
    pen = Pen(130, 44)
    pen.rrect((0, 0, 130, 44), 22, (0xC8, 0xA8, 0x78))
    pen.rrect((1.5, 1.5, 128.5, 42.5), 20.5, (0xFA, 0xF0, 0xDC))
    f["img_grxx_bg03.png"] = pen.done()
    pen = Pen(30, 30)
    pen.circle(15, 15, 14, (0x9A, 0x7A, 0x50))
    pen.circle(15, 15, 12, (255, 255, 255))
    f["img_grxx_bg_wxz.png"] = pen.done()
    pen = Pen(18, 18)
    pen.fill_mask(pen.mask_ellipse((1, 1, 17, 17)), pen.rgrad((0xF0, 0x60, 0x50), gfx.RED_DARK, 7, 7, 10))
    f["img_grxx_bg_xz.png"] = pen.done()
    f["img_grxx_nan.png"] = gender_symbol(False)
    f["img_grxx_nv.png"] = gender_symbol(True)
    return f


def help_frames():
    f = {}
    pen = Pen(640, 400)
    pen.rrect((0, 0, 640, 400), 16, (0xB0, 0x84, 0x50))
    pen.rrect((3, 3, 637, 397), 14, (0x8B, 0x5A, 0x2B))
    ui.parchment_fill(pen, pen.mask_rrect((6, 6, 634, 394), 12), 121, (0xF8, 0xEC, 0xD2))
    # inset shadow along the top and left
    inner = ImageChops.subtract(pen.mask_rrect((6, 6, 634, 394), 12), pen.mask_rrect((12, 12, 640, 400), 12))
    pen.fill_mask(inner, (0, 0, 0, 40))
    f["img_bz_bg.png"] = pen.done()
    f["img_bz_rw.png"] = figures.teacher()
    caption_pair(f, "img_bz_zi_cjwt.png", "img_bz_zi_cjwt02.png", "常见问题", 28, gold=True)
    caption_pair(f, "img_bz_zi_jbwf.png", "img_bz_zi_jbwf02.png", "基本玩法", 28, gold=True)
    caption_pair(f, "img_bz_zi_fxjs.png", "img_bz_zi_fxjs02.png", "番型计算", 28, gold=True)
    return f


def join_room_files():
    return {"img_jrfj_bg.png": ui.wood_panel(800, 440, frame=16, radius=22, seed=131)}

"""Contact sheets: every frame of an atlas with its name, for looking the art over."""

from PIL import Image, ImageDraw

import gfx

SHEET_W = 1500
CELL_MAX = 260
LABEL_H = 16


def _checker(w, h, a=(58, 58, 64), b=(74, 74, 80), step=8):
    img = Image.new("RGBA", (w, h), a + (255,))
    d = ImageDraw.Draw(img)
    for y in range(0, h, step):
        for x in range((y // step) % 2 * step, w, 2 * step):
            d.rectangle((x, y, x + step - 1, y + step - 1), fill=b + (255,))
    return img


def contact_sheet(title, frames, scale=1.0, background=None):
    """Lays frames (name -> picture) out in rows, each shrunk to fit CELL_MAX and labelled."""
    label_font = gfx.font(gfx.FONT_WQY, 12)
    items = []
    for name in sorted(frames):
        img = frames[name]
        k = min(scale, CELL_MAX / max(img.size))
        if k != 1:
            img = img.resize((max(1, int(img.size[0] * k)), max(1, int(img.size[1] * k))), Image.LANCZOS)
        cw = max(img.size[0], int(label_font.getlength(name)) + 4) + 10
        items.append((name, img, cw, img.size[1] + LABEL_H + 10))
    rows, cur, x = [], [], 0
    for it in items:
        if x + it[2] > SHEET_W and cur:
            rows.append(cur)
            cur, x = [], 0
        cur.append(it)
        x += it[2]
    if cur:
        rows.append(cur)
    h = 34 + sum(max(it[3] for it in r) for r in rows)
    sheet = background(SHEET_W, h) if background else _checker(SHEET_W, h)
    d = ImageDraw.Draw(sheet)
    d.text((8, 6), title, font=gfx.font(gfx.FONT_WQY, 18), fill=(255, 255, 255))
    y = 34
    for r in rows:
        x = 0
        rh = max(it[3] for it in r)
        for name, img, cw, _ in r:
            sheet.alpha_composite(img, (x + 5, y))
            d.text((x + 5, y + img.size[1] + 2), name, font=label_font, fill=(255, 255, 210))
            x += cw
        y += rh
    return sheet


def felt(w, h):
    from gfx import FELT

    return Image.new("RGBA", (w, h), FELT + (255,))


def tile_styles(frames):
    """All tile views side by side per face, on felt, at twice their size."""
    from tiles import SUITS

    styles = ["img_mj_%s.png", "img_mj_cp_%s.png", "img_mj_cm_%s.png", "img_mj_cmt_%s.png"]
    cell_w, cell_h = 2 * (63 + 47 + 66 + 66) + 40, 2 * 93 + 14
    sheet = felt(3 * cell_w + 20, 9 * cell_h + 260)
    d = ImageDraw.Draw(sheet)
    for suit in range(3):
        for face in range(1, 10):
            x = 10 + suit * cell_w
            y = 10 + (face - 1) * cell_h
            for st in styles:
                img = frames[st % f"{face}_{SUITS[suit]}"]
                img = img.resize((img.size[0] * 2, img.size[1] * 2), Image.LANCZOS)
                sheet.alpha_composite(img, (x, y))
                x += img.size[0] + 10
    y = 10 + 9 * cell_h
    x = 10
    for n in ["img_mj_bm.png", "img_mj_zbm.png", "img_mj_cbm.png", "img_mj_zc.png", "img_mj_yc.png"]:
        img = frames[n].resize((frames[n].size[0] * 2, frames[n].size[1] * 2), Image.LANCZOS)
        sheet.alpha_composite(img, (x, y))
        d.text((x, y + img.size[1] + 4), n, font=gfx.font(gfx.FONT_WQY, 14), fill=(255, 255, 255))
        x += img.size[0] + 60
    # a concealed gang and a hand fragment at 1:1, as the table shows them
    x += 20
    for n in ["img_mj_zbm.png"] * 3 + ["img_mj_cp_5_to.png"]:
        sheet.alpha_composite(frames[n], (x, y))
        x += frames[n].size[0]
    x += 30
    for n in ["img_mj_%d_w.png" % i for i in (1, 2, 3)] + ["img_mj_5_t.png", "img_mj_9_to.png"]:
        sheet.alpha_composite(frames[n], (x, y))
        x += 60
    return sheet


def help_pages(files):
    """The help pages side by side at full size on the parchment they are shown on."""
    from gfx import PARCHMENT

    names = sorted(files)
    w = sum(files[n].size[0] + 20 for n in names) + 20
    h = max(files[n].size[1] for n in names) + 40
    sheet = Image.new("RGBA", (w, h), PARCHMENT + (255,))
    x = 20
    for n in names:
        sheet.alpha_composite(files[n], (x, 20))
        x += files[n].size[0] + 20
    return sheet


def table_mockup(tile_frames, play_frames):
    """A table in play at 960 x 540, every seat's tiles where the table puts them, to judge the
    views side by side: own hand, the three other hands, melds, discards, the dial."""
    bg = play_frames["img_yxz_bg.png"]
    sheet = bg.crop((0, 90, 960, 630)).copy()

    def put(name, x, y):
        img = tile_frames.get(name) or play_frames[name]
        sheet.alpha_composite(img, (int(x), int(y)))

    faces = ["%d_%s" % (f, s) for s, f in (("w", 2), ("w", 3), ("w", 4), ("t", 1), ("t", 5), ("t", 6), ("t", 7),
                                            ("to", 1), ("to", 2), ("to", 3), ("to", 8), ("to", 9), ("to", 9))]
    # bottom: own hand at pitch 60, drawn tile apart, melds to the left
    x0 = 130
    for i, f in enumerate(faces):
        put("img_mj_%s.png" % f, x0 + i * 60, 540 - 100)
    put("img_mj_5_w.png", x0 + 13 * 60 + 20, 540 - 100 - 28)
    for i, f in enumerate(["8_t"] * 3):
        put("img_mj_cp_%s.png" % f, 10 + i * 38, 540 - 150)
    # top: backs, melds face up, a concealed gang
    for i in range(13):
        put("img_mj_bm.png", 250 + i * 34, 10)
    for i in range(3):
        put("img_mj_zbm.png" if i < 3 else "", 180 + i * 38, 12)
    # left: edge-on hand stacked down the side, melds sideways
    for i in range(13):
        put("img_mj_zc.png", 70, 80 + i * 22)
    for i, f in enumerate(["4_to"] * 3):
        put("img_mj_cm_%s.png" % f, 110, 90 + i * 40)
    # right: mirrored
    for i in range(13):
        put("img_mj_yc.png", 960 - 100, 80 + i * 22)
    for i, f in enumerate(["6_w"] * 3):
        put("img_mj_cmt_%s.png" % f, 960 - 180, 90 + i * 40)
    # discards of each seat around the dial
    disc = ["9_w", "1_to", "3_t", "7_to", "2_t", "6_to"]
    for i, f in enumerate(disc):
        put("img_mj_cp_%s.png" % f, 320 + i * 38, 330)
        put("img_mj_cp_%s.png" % f, 320 + i * 38, 120)
        put("img_mj_cm_%s.png" % f, 200, 160 + i * 34)
        put("img_mj_cmt_%s.png" % f, 700, 160 + i * 34)
    put("img_yxz_bg01.png", 420, 200)
    put("img_yxz_zi_sy.png", 410, 155 - 40)
    put("img_yxz_zi_peng.png", 300, 300)
    put("img_yxz_zi_gang.png", 420, 300)
    put("img_yxz_zi_hu0.png", 540, 300)
    put("img_yxz_zi_guo.png", 660, 300)
    return sheet


def lobby_mockup(common, lobby, gifts):
    """The lobby at 960 x 540 with its pictures at the places the screen puts them."""
    W, H = 960, 540
    sheet = common["img_zjm_bg.png"].crop((0, 90, 960, 630)).copy()

    def put(img, cx, cy, anchor=(0.5, 0.5), scale=1.0):
        if scale != 1.0:
            img = img.resize((int(img.size[0] * scale), int(img.size[1] * scale)), Image.LANCZOS)
        # positions are y-up fractions like the game's; convert to image rows
        x = int(cx - img.size[0] * anchor[0])
        y = int(H - cy - img.size[1] * (1 - anchor[1]))
        sheet.alpha_composite(img, (x, y))

    put(lobby["img_zjm_bg_zz02.png"], W, 0, (1, 0))
    put(lobby["btn_normal_hlc_mn.png"], 0.45 * W, 0, (0.5, 0))
    put(lobby["img_zjm_bg_dl.png"], 0.5 * W, 0, (0.5, 0))
    put(lobby["btn_normal_xzdd.png"], 0.2 * W, 0.61 * H)
    put(lobby["btn_normal_xlch.png"], 0.2 * W, 0.37 * H)
    put(lobby["img_zjm_ksyx.png"], 0.8139 * W, 0.4794 * H)
    put(lobby["btn_normal_sc.png"], 0.3 * W, 0, (0.5, 0))
    put(gifts["btn_normal_lb.png"], 0.5 * W, 0, (0.5, 0))
    put(lobby["btn_normal_rw.png"], 0.7 * W, 0, (0.5, 0))
    put(lobby["btn_normal_fk.png"], 0.82 * W, 0.9 * H)
    put(gifts["img_lb_xslb.png"], 0.6525 * W, 0.92 * H)
    put(gifts["img_lb_fhlb.png"], 0.7425 * W, 0.92 * H)
    put(lobby["img_zjm_bg_zz.png"], 0, H, (0, 1))
    put(lobby["img_headimage_male.png"], 0.015 * W, H, (0, 1), 0.55)
    put(common["img_zjm_jb_bg.png"], 200, H - 60, (0, 0.5))
    put(common["btn_normal_jb.png"], 208, H - 60, (0, 0.5))
    put(common["btn_normal_+.png"], 388, H - 60)
    return sheet

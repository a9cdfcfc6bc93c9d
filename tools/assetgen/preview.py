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

"""Digit atlases (char maps): one row of the glyphs 0-9, each centred in a fixed cell."""

import gfx
from gfx import GOLD, GOLD_HI, Pen

FONT = ("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", 0)

# file name -> (cell width, cell height, top colour, bottom colour, outline colour, outline width)
ATLASES = {
    "img_yxz_zi_sz.png": (11, 17, GOLD_HI, GOLD, (0x4A, 0x2A, 0x10), 1.0),
    "img_yxz_shuzi.png": (25, 40, (0xF6, 0xFF, 0x9A), (0x9C, 0xD8, 0x3A), (0x14, 0x3A, 0x1C), 2.2),
    "img_ddz_jb_nub.png": (36, 49, (0xFF, 0xF6, 0xD0), (0xF0, 0xD0, 0x80), (0x3A, 0x24, 0x10), 3.0),
    "img_ddz_jb_nub01.png": (36, 49, (0xD8, 0xE2, 0xF0), (0x82, 0x98, 0xB8), (0x1A, 0x22, 0x34), 3.0),
    "img_qd_sz-h.png": (13, 17, (0xC4, 0xC4, 0xC4), (0x8A, 0x8A, 0x8A), (0x40, 0x40, 0x40), 0.9),
    "img_qd_sz-l.png": (13, 17, (0xE8, 0xB0, 0x50), (0x9A, 0x5E, 0x1A), (0x4A, 0x2A, 0x10), 0.9),
    "img_qd_zi_sz.png": (18, 25, GOLD_HI, GOLD, (0xA0, 0x18, 0x18), 1.8),
    "img_sc_zi_sz.png": (17, 22, (255, 255, 255), (0xF4, 0xEC, 0xE0), (0x7A, 0x14, 0x14), 1.8),
}


def digit_strip(cw, ch, top, bottom, outline, ow, chars="0123456789"):
    """Digits as large as fit the cell with their outline, each centred in its own cell."""
    f_probe = gfx.font(FONT, 100)
    widest = max(f_probe.getbbox(c)[2] - f_probe.getbbox(c)[0] for c in chars)
    tallest = max(f_probe.getbbox(c)[3] - f_probe.getbbox(c)[1] for c in chars)
    size = 100 * min((cw - 2 * ow - 1) / widest, (ch - 2 * ow - 1.5) / tallest)
    pen = Pen(cw * len(chars), ch)
    f = gfx.font(FONT, size * pen.s)
    for i, c in enumerate(chars):
        # centre the glyph's own box, not the font's line box
        x0, y0, x1, y1 = f.getbbox(c, anchor="ls")
        xy = (i * cw + cw / 2 - (x0 + x1) / 2 / pen.s, ch / 2 - (y0 + y1) / 2 / pen.s)
        if ow:
            pen.fill_mask(pen.text_mask(xy, c, size, FONT, "ls", ow), outline)
        m = pen.text_mask(xy, c, size, FONT, "ls", 0)
        pen.fill_mask(m, pen.vgrad(top, bottom, ch / 2 - size * 0.36, ch / 2 + size * 0.36))
    return pen.done()


def files():
    """Image/Number/<name> -> picture."""
    return {name: digit_strip(*strip) for name, strip in sorted(ATLASES.items())}

"""Full-screen backgrounds (960 x 720, important content in the middle 540 rows)."""

import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import gfx
from gfx import FELT, FELT_DARK, GOLD, GOLD_EDGE, WOOD, WOOD_DARK, Pen

W, H = 960, 720


def felt_table():
    """Green felt with a darker vignette and a wooden rim around the playing area."""
    pen = Pen(W, H, 1)
    # wooden rim: the whole picture, the felt is laid inside it
    pen.fill_mask(Image.new("L", pen.img.size, 255), pen.vgrad(gfx.shade(WOOD, 1.1), WOOD_DARK, 0, H))
    rnd = random.Random(7)
    d = ImageDraw.Draw(pen.img)
    for _ in range(140):
        y = rnd.uniform(0, H)
        d.line([(0, y), (W, y + rnd.uniform(-6, 6))], fill=gfx.rgba(gfx.shade(WOOD_DARK, 0.8), 60), width=1)
    rim = 14
    felt_box = (rim, rim, W - rim, H - rim)
    pen.rrect((rim - 4, rim - 4, W - rim + 4, H - rim + 4), 28, gfx.shade(GOLD_EDGE, 0.8))
    pen.rrect((rim - 2, rim - 2, W - rim + 2, H - rim + 2), 26, gfx.shade(WOOD_DARK, 0.6))
    felt_mask = pen.mask_rrect(felt_box, 24)
    pen.fill_mask(felt_mask, pen.rgrad(gfx.shade(FELT, 1.12), FELT_DARK, W / 2, H / 2, math.hypot(W, H) / 2))
    # felt fibres
    grain = gfx.noise_texture(W, H, 11, 9, 1)
    felt = gfx.apply_grain(pen.img, grain, 0.8)
    pen.img.paste(felt, (0, 0), felt_mask)
    # a faint inner line and a centre ring printed on the cloth
    pen.rrect_outline((rim + 26, rim + 26, W - rim - 26, H - rim - 26), 18, 1.5, (255, 255, 255, 22))
    pen.ring(W / 2, H / 2, 150, 2, (255, 255, 255, 16))
    # inner shadow of the rim on the cloth
    inner = ImageChops.subtract(felt_mask, pen.mask_rrect((rim + 10, rim + 10, W - rim - 10, H - rim - 10), 20))
    sh = Image.new("RGBA", pen.img.size, (0, 0, 0, 255))
    sh.putalpha(inner.filter(ImageFilter.GaussianBlur(8)).point(lambda v: v * 110 // 255))
    sh.putalpha(ImageChops.multiply(sh.getchannel("A"), felt_mask))
    pen.put(sh)
    return pen.done().convert("RGB").convert("RGBA")


def lobby_hall():
    """A warm wooden hall: lattice windows, pillars, hanging lanterns, soft gold light, faint tiles."""
    pen = Pen(W, H, 1)
    full = Image.new("L", pen.img.size, 255)
    pen.fill_mask(full, pen.vgrad((0x6B, 0x3C, 0x1C), (0x3A, 0x1E, 0x0C), 0, H))
    # back wall panels with lattice windows
    for i in range(5):
        x0 = 40 + i * 180
        box = (x0, 120, x0 + 160, 520)
        pen.rrect(box, 8, (0x4A, 0x28, 0x10, 255))
        pen.fill_mask(pen.mask_rrect((x0 + 8, 128, x0 + 152, 512), 6),
                      pen.vgrad((0xFF, 0xD9, 0x8A), (0xD9, 0x8C, 0x3A), 128, 512))
        lat = Image.new("L", pen.img.size, 0)
        d = ImageDraw.Draw(lat)
        for k in range(0, 160, 24):
            d.line([(x0 + 8 + k, 128), (x0 + 8 + k, 512)], fill=255, width=4)
        for k in range(0, 400, 24):
            d.line([(x0 + 8, 128 + k), (x0 + 152, 128 + k)], fill=255, width=4)
        for k in range(-400, 400, 48):
            d.line([(x0 + 8, 128 + k), (x0 + 152, 128 + k + 144)], fill=120, width=2)
        lat = ImageChops.multiply(lat, pen.mask_rrect((x0 + 8, 128, x0 + 152, 512), 6))
        pen.fill_mask(lat, (0x5A, 0x30, 0x12))
    # pillars between the windows
    for i in range(6):
        x = 30 + i * 180
        pen.fill_mask(pen.mask_rrect((x - 16, 60, x + 16, H), 4), pen.vgrad((0x9A, 0x2A, 0x1E), (0x5E, 0x14, 0x0E), 0, H))
        pen.rrect((x - 10, 60, x - 6, H), 2, (255, 200, 160, 40))
    # beam on top and floor below
    pen.fill_mask(pen.mask_polygon([(0, 0), (W, 0), (W, 100), (0, 100)]), pen.vgrad((0x5C, 0x30, 0x14), (0x3A, 0x1C, 0x0A), 0, 100))
    pen.rrect((0, 92, W, 100), 0, gfx.shade(GOLD_EDGE, 0.9))
    for i in range(12):
        pen.rrect((i * 84 + 20, 30, i * 84 + 70, 62), 6, (0x7A, 0x45, 0x1E, 255))
        pen.rrect((i * 84 + 26, 36, i * 84 + 64, 56), 4, gfx.shade(GOLD_EDGE, 0.8))
    pen.fill_mask(pen.mask_polygon([(0, 560), (W, 560), (W, H), (0, H)]), pen.vgrad((0x7A, 0x48, 0x22), (0x40, 0x22, 0x0E), 560, H))
    for k in range(0, W, 120):
        pen.line([(k, 560), (k - 60, H)], 1.5, (0, 0, 0, 50))
    # lanterns
    for x in (120, 480, 840):
        pen.line([(x, 100), (x, 150)], 2, (60, 30, 10))
        pen.glow(pen.mask_ellipse((x - 50, 140, x + 50, 240)), 30, (255, 120, 40), 180)
        pen.ellipse((x - 34, 150, x + 34, 230), (0xC6, 0x28, 0x28))
        for dx in (-20, 0, 20):
            pen.arc((x + dx - 12, 150, x + dx + 12, 230), 270, 90, 1.5, (0x8E, 0x1B, 0x1B))
        pen.rrect((x - 16, 144, x + 16, 154), 2, GOLD)
        pen.rrect((x - 16, 226, x + 16, 236), 2, GOLD)
        pen.line([(x, 236), (x, 262)], 2, GOLD)
    # soft gold light from above and the centre
    light = Pen(W, H, 1)
    light.fill_mask(full, light.rgrad((255, 220, 140, 110), (255, 200, 120, 0), W / 2, 320, 520))
    pen.put(light.img)
    # faint tile motifs on the floor
    for i, x in enumerate(range(60, W, 150)):
        tile = Pen(40, 56, 1)
        tile.rrect((0, 0, 40, 56), 5, (246, 240, 220, 40))
        tile.ring(20, 28, 11, 2, (255, 255, 255, 40))
        t = tile.img.rotate(10 * ((i % 3) - 1), resample=Image.BICUBIC, expand=True)
        pen.paste(t, (x, 610 + (i % 2) * 30))
    # vignette
    vig = Pen(W, H, 1)
    vig.fill_mask(full, vig.rgrad((0, 0, 0, 0), (0, 0, 0, 150), W / 2, H / 2, math.hypot(W, H) / 2))
    pen.put(vig.img)
    return pen.done().convert("RGB").convert("RGBA")

"""Widgets of the game's look: captions, buttons, medallions, badges, panels, ribbons, coins."""

import math
import random

from PIL import Image, ImageChops, ImageFilter

import gfx
from gfx import GOLD, GOLD_EDGE, GOLD_HI, INK, PARCHMENT, WOOD, Pen


def caption(text, size=30, fill=(255, 255, 255), stroke_fill=INK, typeface=gfx.FONT_SANS_BOLD, stroke=3,
            shadow=True, spacing=0, gold=False):
    """A text picture: pale fill, dark-brown stroke, soft drop shadow, trimmed to 4 px margin."""
    f = gfx.font(typeface, size)
    w = int(f.getlength(text) + spacing * len(text)) + 2 * stroke + 20
    h = int(size * 1.5) + 2 * stroke + 12
    pen = Pen(w, h)
    xy = (w / 2, h / 2)
    if shadow:
        pen.shadow(pen.text_mask(xy, text, size, typeface, "mm", stroke, spacing), (0, 2), 1.5, alpha=120)
    if stroke:
        pen.fill_mask(pen.text_mask(xy, text, size, typeface, "mm", stroke, spacing), stroke_fill)
    m = pen.text_mask(xy, text, size, typeface, "mm", 0, spacing)
    if gold:
        pen.fill_mask(m, pen.vgrad(GOLD_HI, GOLD, h / 2 - size / 2, h / 2 + size / 2))
    else:
        pen.fill_mask(m, fill)
    return gfx.trim(pen.done(), 4)


def plain_text(text, size, fill, typeface=gfx.FONT_WQY):
    """Unstroked text, trimmed (link texts, small notices)."""
    f = gfx.font(typeface, size)
    w, h = int(f.getlength(text)) + 16, int(size * 1.6)
    pen = Pen(w, h)
    pen.text((w / 2, h / 2), text, size, fill, typeface)
    return gfx.trim(pen.done(), 4)


def paragraph(text, width, size, fill, typeface=gfx.FONT_WQY, line_gap=1.45, s=2):
    """Wraps text (character by character, as Chinese wraps) into a transparent picture."""
    f = gfx.font(typeface, size * s)
    lines, cur = [], ""
    for ch in text:
        if ch == "\n":
            lines.append(cur)
            cur = ""
            continue
        if f.getlength(cur + ch) > width * s and cur:
            # keep closing punctuation on the line it closes
            if ch in "，。、；：！？）》”":
                lines.append(cur + ch)
                cur = ""
                continue
            lines.append(cur)
            cur = ""
        cur += ch
    if cur:
        lines.append(cur)
    lh = size * line_gap
    h = int(math.ceil(lh * len(lines) + size * 0.4))
    pen = Pen(width, h, s)
    for i, ln in enumerate(lines):
        pen.text((0, i * lh + size * 0.1), ln, size, fill, typeface, anchor="la")
    return pen.done()


# ---------------------------------------------------------------------------------------------
# Buttons


def capsule(w, h, color, is_pressed=False):
    """Glossy capsule body: vertical gradient, darker outline, inner top highlight, bottom lip."""
    pen = Pen(w, h)
    lip = 0 if is_pressed else 4
    dy = 2 if is_pressed else 0
    k = 0.88 if is_pressed else 1.0
    base = gfx.shade(color, k)
    r = (h - 4) / 2
    bottom = h - 1 - lip
    if lip:
        pen.rrect((1, 1 + lip, w - 1, h - 1), r, gfx.shade(base, 0.55))
    pen.rrect((1, 1 + dy, w - 1, bottom), r, gfx.shade(base, 0.6))
    inner = (3, 3 + dy, w - 3, bottom - 2)
    pen.fill_mask(pen.mask_rrect(inner, r - 2), pen.vgrad(gfx.shade(base, 1.35), gfx.shade(base, 0.85), inner[1],
                                                          inner[3]))
    # gloss on the upper half
    gl = (inner[0] + r * 0.4, inner[1] + 1, inner[2] - r * 0.4, inner[1] + (inner[3] - inner[1]) * 0.48)
    pen.fill_mask(pen.mask_rrect(gl, (gl[3] - gl[1]) / 2), pen.vgrad((255, 255, 255, 120), (255, 255, 255, 10),
                                                                      gl[1], gl[3]))
    pen.rrect((inner[0] + r * 0.6, inner[1] + 0.5, inner[2] - r * 0.6, inner[1] + 1.5), 0.5, (255, 255, 255, 150))
    return pen.done()


def round_button(size, draw_symbol, ring=GOLD, face=WOOD, is_pressed=False):
    """Round icon button: gold ring around a wooden face; draw_symbol(pen, cx, cy, r) adds the icon."""
    pen = Pen(size, size)
    dy = 2 if is_pressed else 0
    c = size / 2
    r = size / 2 - 2
    pen.shadow(pen.mask_ellipse((2, 3, size - 2, size - 1)), (0, 1), 1.5, alpha=120)
    pen.circle(c, c + dy, r, gfx.shade(ring, 0.6))
    pen.fill_mask(pen.mask_ellipse((c - r + 1, c - r + 1 + dy, c + r - 1, c + r - 1 + dy)),
                  pen.vgrad(GOLD_HI, GOLD_EDGE, c - r + dy, c + r + dy))
    ri = r * 0.8
    pen.fill_mask(pen.mask_ellipse((c - ri, c - ri + dy, c + ri, c + ri + dy)),
                  pen.vgrad(gfx.shade(face, 1.25), gfx.shade(face, 0.75), c - ri + dy, c + ri + dy))
    pen.fill_mask(pen.mask_ellipse((c - ri * 0.8, c - ri * 0.92 + dy, c + ri * 0.8, c + dy - ri * 0.1)),
                  pen.vgrad((255, 255, 255, 70), (255, 255, 255, 0), c - ri + dy, c + dy))
    draw_symbol(pen, c, c + dy, ri)
    img = pen.done()
    if is_pressed:
        img = gfx.tint(img, (0, 0, 0), 0.12)
    return img


def medallion(size, color, char, is_pressed=False, char_size=None, text_fill=(255, 255, 255)):
    """Round action medallion: gold rim, coloured glossy face, big white character."""
    pen = Pen(size, size)
    c = size / 2
    r = size / 2 - 3
    pen.shadow(pen.mask_ellipse((3, 5, size - 3, size - 1)), (0, 1), 2, alpha=130)
    pen.circle(c, c, r, gfx.shade(GOLD_EDGE, 0.7))
    pen.fill_mask(pen.mask_ellipse((c - r + 1.5, c - r + 1.5, c + r - 1.5, c + r - 1.5)),
                  pen.vgrad(GOLD_HI, GOLD_EDGE, c - r, c + r))
    ri = r * 0.84
    pen.circle(c, c, ri + 1, gfx.shade(color, 0.5))
    pen.fill_mask(pen.mask_ellipse((c - ri, c - ri, c + ri, c + ri)),
                  pen.rgrad(gfx.shade(color, 1.3), gfx.shade(color, 0.7), c - ri * 0.25, c - ri * 0.35, ri * 1.5))
    pen.fill_mask(pen.mask_ellipse((c - ri * 0.75, c - ri * 0.95, c + ri * 0.75, c - ri * 0.05)),
                  pen.vgrad((255, 255, 255, 110), (255, 255, 255, 0), c - ri, c))
    cs = char_size or size * 0.5
    pen.text((c, c + cs * 0.02), char, cs, text_fill, gfx.FONT_SERIF_BOLD, stroke=max(2, size / 40),
             stroke_fill=gfx.shade(color, 0.4), shadow=2)
    img = pen.done()
    return gfx.pressed(img, 0.85, 2) if is_pressed else img


def badge(size, color, char, text_fill=(255, 255, 255), ring=(255, 255, 255)):
    """Small round badge with one character (void-suit marks, dealer, ready-hand mark)."""
    pen = Pen(size, size)
    c = size / 2
    r = size / 2 - 1
    pen.circle(c, c, r, gfx.shade(color, 0.55))
    pen.circle(c, c, r - 0.8, ring)
    pen.fill_mask(pen.mask_ellipse((c - r + 2.2, c - r + 2.2, c + r - 2.2, c + r - 2.2)),
                  pen.vgrad(gfx.shade(color, 1.2), gfx.shade(color, 0.8), 0, size))
    pen.text((c, c), char, size * 0.58, text_fill, gfx.FONT_SANS_BOLD, stroke=max(1, size / 28),
             stroke_fill=gfx.shade(color, 0.45))
    return pen.done()


# ---------------------------------------------------------------------------------------------
# Panels


def _wood_grain(pen, mask, base, seed):
    """Fills mask with wood: a vertical gradient and horizontal streaks."""
    pen.fill_mask(mask, pen.vgrad(gfx.shade(base, 1.15), gfx.shade(base, 0.8), 0, pen.h))
    rnd = random.Random(seed)
    lay = Image.new("L", pen.img.size, 0)
    from PIL import ImageDraw

    d = ImageDraw.Draw(lay)
    W, H = pen.img.size
    for _ in range(int(H / pen.s / 3)):
        y = rnd.uniform(0, H)
        amp = rnd.uniform(2, 8) * pen.s
        ph = rnd.uniform(0, 6.28)
        pts = [(x, y + math.sin(x / (W / rnd.uniform(1.5, 4)) + ph) * amp) for x in range(0, W + 40, 40)]
        d.line(pts, fill=rnd.randint(30, 90), width=max(1, int(rnd.uniform(0.4, 1.2) * pen.s)))
    lay = lay.filter(ImageFilter.GaussianBlur(pen.s * 0.5))
    dark = Image.new("RGBA", pen.img.size, gfx.rgba(gfx.shade(base, 0.55)))
    dark.putalpha(ImageChops.multiply(lay, mask))
    pen.put(dark)


def parchment_fill(pen, mask, seed=1, base=PARCHMENT):
    pen.fill_mask(mask, pen.rgrad(gfx.shade(base, 1.08), gfx.shade(base, 0.9), pen.w / 2, pen.h / 2,
                                  max(pen.w, pen.h) * 0.75))
    grain = gfx.noise_texture(pen.img.size[0], pen.img.size[1], seed, 14, pen.s * 3)
    spots = Image.new("RGBA", pen.img.size, gfx.rgba(gfx.shade(base, 0.7)))
    spots.putalpha(ImageChops.multiply(grain.point(lambda v: max(0, v - 128) * 3), mask))
    pen.put(spots)


def wood_panel(w, h, frame=12, radius=16, seed=3, inner=PARCHMENT, wood=WOOD, corners=True, shadow=True):
    """Dark-wood frame with gold corner trims around parchment."""
    pen = Pen(w, h)
    m = 4 if shadow else 0
    outer = (m, m * 0.5, w - m, h - m * 1.2)
    if shadow:
        pen.shadow(pen.mask_rrect(outer, radius), (0, 3), 3, alpha=140)
    pen.rrect(outer, radius, gfx.shade(wood, 0.45))
    _wood_grain(pen, pen.mask_rrect((outer[0] + 1.5, outer[1] + 1.5, outer[2] - 1.5, outer[3] - 1.5), radius - 1),
                wood, seed)
    ib = (outer[0] + frame, outer[1] + frame, outer[2] - frame, outer[3] - frame)
    pen.rrect((ib[0] - 2, ib[1] - 2, ib[2] + 2, ib[3] + 2), max(2, radius - frame + 2), gfx.shade(wood, 0.4))
    pen.rrect((ib[0] - 1, ib[1] - 1, ib[2] + 1, ib[3] + 1), max(2, radius - frame + 1), GOLD_EDGE)
    if inner is not None:
        parchment_fill(pen, pen.mask_rrect(ib, max(2, radius - frame)), seed, inner)
        pen.rrect_outline(ib, max(2, radius - frame), 3, (120, 80, 40, 50))
    # highlight on the frame's top edge
    pen.rrect((outer[0] + radius, outer[1] + 1.5, outer[2] - radius, outer[1] + 2.5), 0.5, (255, 230, 180, 90))
    if corners:
        for cx, cy, sx, sy in ((outer[0], outer[1], 1, 1), (outer[2], outer[1], -1, 1), (outer[0], outer[3], 1, -1),
                               (outer[2], outer[3], -1, -1)):
            L = min(frame * 2.6, w / 6, h / 6)
            t = frame * 0.55
            pts = [(cx + sx * 3, cy + sy * 3), (cx + sx * L, cy + sy * 3), (cx + sx * L, cy + sy * (3 + t)),
                   (cx + sx * (3 + t), cy + sy * (3 + t)), (cx + sx * (3 + t), cy + sy * L), (cx + sx * 3, cy + sy * L)]
            pen.polygon(pts, GOLD_EDGE)
            pen.polygon([(x + sx * 0.8 if i in (0, 5) else x, y + sy * 0.8 if i in (0, 1) else y)
                         for i, (x, y) in enumerate(pts)], GOLD)
            pen.circle(cx + sx * (3 + t * 0.5), cy + sy * (3 + t * 0.5), t * 0.3, GOLD_HI)
    return pen.done()


def parchment_panel(w, h, radius=14, seed=5, edge=(150, 100, 50), base=PARCHMENT):
    pen = Pen(w, h)
    pen.rrect((0, 0, w, h), radius, gfx.shade(edge, 0.8))
    parchment_fill(pen, pen.mask_rrect((2, 2, w - 2, h - 2), radius - 1), seed, base)
    pen.rrect_outline((5, 5, w - 5, h - 5), radius - 3, 1.2, gfx.rgba(edge, 120))
    return pen.done()


def inset_box(w, h, radius=8, base=(250, 242, 222), edge=(150, 110, 60)):
    pen = Pen(w, h)
    pen.rrect((0, 0, w, h), radius, gfx.shade(edge, 0.9))
    pen.fill_mask(pen.mask_rrect((1.5, 1.5, w - 1.5, h - 1.5), radius - 1),
                  pen.vgrad(gfx.shade(base, 0.88), base, 0, h * 0.5))
    return pen.done()


def ribbon(w, h, color=gfx.RED, edge=GOLD, text=None, text_size=None, tails=True):
    """Title ribbon: a band with folded tails and gold edges, optionally with a caption."""
    pen = Pen(w, h)
    t = h * 0.28 if tails else 0
    body = [(t, h * 0.12), (w - t, h * 0.12), (w - t, h * 0.88), (t, h * 0.88)]
    if tails:
        for sx in (1, -1):
            x0 = 0 if sx == 1 else w
            pts = [(x0, h * 0.3), (x0 + sx * t * 1.6, h * 0.3), (x0 + sx * t * 1.6, h), (x0, h), (x0 + sx * t * 0.7, h * 0.65)]
            pen.polygon(pts, gfx.shade(color, 0.55))
            pen.polygon([(x0 + sx * t * 1.6, h * 0.88), (x0 + sx * t, h * 0.88), (x0 + sx * t * 1.6, h)],
                        gfx.shade(color, 0.35))
    pen.shadow(pen.mask_polygon(body), (0, 2), 2, alpha=100)
    pen.polygon(body, gfx.shade(edge, 0.65))
    inner = [(t + 1.5, h * 0.12 + 1.5), (w - t - 1.5, h * 0.12 + 1.5), (w - t - 1.5, h * 0.88 - 1.5), (t + 1.5, h * 0.88 - 1.5)]
    pen.polygon(inner, edge)
    inner2 = [(t + 4, h * 0.12 + 4), (w - t - 4, h * 0.12 + 4), (w - t - 4, h * 0.88 - 4), (t + 4, h * 0.88 - 4)]
    pen.fill_mask(pen.mask_polygon(inner2), pen.vgrad(gfx.shade(color, 1.25), gfx.shade(color, 0.8), h * 0.12, h * 0.88))
    pen.fill_mask(pen.mask_polygon([(t + 4, h * 0.12 + 4), (w - t - 4, h * 0.12 + 4), (w - t - 4, h * 0.4),
                                    (t + 4, h * 0.4)]), pen.vgrad((255, 255, 255, 70), (255, 255, 255, 0), h * 0.12, h * 0.4))
    if text:
        ts = text_size or h * 0.46
        pen.text((w / 2, h / 2), text, ts, GOLD_HI, gfx.FONT_SANS_BOLD, stroke=2.5, stroke_fill=gfx.shade(color, 0.35),
                 shadow=2)
    return pen.done()


def seal(w, h, text, color=gfx.RED):
    """Red seal stamp with a worn double border."""
    pen = Pen(w, h)
    pen.rrect((1, 1, w - 1, h - 1), 6, color)
    pen.rrect_outline((3.5, 3.5, w - 3.5, h - 3.5), 4, 1.5, (255, 240, 225))
    if len(text) == 2 and w < h * 1.4:
        # two characters in a square seal read top to bottom
        size = h * 0.36
        for i, ch in enumerate(text):
            pen.text((w / 2, h * (0.3 + 0.4 * i)), ch, size, (255, 244, 230), gfx.FONT_SERIF_BOLD)
    else:
        size = min(h * 0.62, (w - 12) / max(1, len(text)) * 0.95)
        pen.text((w / 2, h / 2), text, size, (255, 244, 230), gfx.FONT_SERIF_BOLD)
    img = pen.done()
    # worn ink: knock a few specks out of the stamp
    rnd = random.Random(len(text) * 31 + w)
    a = img.getchannel("A")
    px = a.load()
    for _ in range(w * h // 40):
        x, y = rnd.randrange(w), rnd.randrange(h)
        px[x, y] = px[x, y] * rnd.randint(40, 100) // 100
    img.putalpha(a)
    return img.rotate(-6, resample=Image.BICUBIC)


def bubble(w, h, text, tail_left=True):
    """Speech bubble with a small tail on one side."""
    pen = Pen(w, h)
    body = (2, 2, w - 2, h - 9)
    tx = 18 if tail_left else w - 18
    pen.shadow(pen.mask_rrect(body, 12), (0, 1.5), 1.5, alpha=90)
    pen.polygon([(tx - 7, h - 12), (tx + 7, h - 12), (tx - (8 if tail_left else -8), h - 1)], gfx.shade(GOLD_EDGE, 0.8))
    pen.rrect(body, 12, gfx.shade(GOLD_EDGE, 0.8))
    pen.rrect((3.5, 3.5, w - 3.5, h - 10.5), 10.5, (255, 250, 236))
    pen.polygon([(tx - 5.5, h - 12), (tx + 5.5, h - 12), (tx - (6 if tail_left else -6), h - 3.5)], (255, 250, 236))
    pen.text((w / 2, (h - 9) / 2 + 1), text, 18, (150, 60, 20), gfx.FONT_SANS_BOLD)
    return pen.done()


# ---------------------------------------------------------------------------------------------
# Coins


def coin(pen, cx, cy, r, tilt=1.0, color=GOLD):
    """A gold coin with a square hole, optionally tilted (tilt < 1 squashes it vertically)."""
    ry = r * tilt
    th = max(0.8, r * 0.22 * (1 - tilt) + r * 0.08)
    pen.ellipse((cx - r, cy - ry + th, cx + r, cy + ry + th), gfx.shade(color, 0.5))
    pen.ellipse((cx - r, cy - ry, cx + r, cy + ry), gfx.shade(color, 0.62))
    pen.fill_mask(pen.mask_ellipse((cx - r * 0.92, cy - ry * 0.92, cx + r * 0.92, cy + ry * 0.92)),
                  pen.vgrad(gfx.shade(color, 1.45), gfx.shade(color, 0.8), cy - ry, cy + ry))
    pen.ellipse((cx - r * 0.7, cy - ry * 0.7, cx + r * 0.7, cy + ry * 0.7), gfx.shade(color, 0.82))
    pen.fill_mask(pen.mask_ellipse((cx - r * 0.64, cy - ry * 0.64, cx + r * 0.64, cy + ry * 0.64)),
                  pen.vgrad(gfx.shade(color, 1.2), gfx.shade(color, 0.95), cy - ry, cy + ry))
    hs = r * 0.22
    pen.polygon([(cx - hs, cy - hs * tilt), (cx + hs, cy - hs * tilt), (cx + hs, cy + hs * tilt), (cx - hs, cy + hs * tilt)],
                gfx.shade(color, 0.5))
    pen.polygon([(cx - hs * 0.6, cy - hs * tilt * 0.6), (cx + hs * 0.6, cy - hs * tilt * 0.6),
                 (cx + hs * 0.6, cy + hs * tilt * 0.6), (cx - hs * 0.6, cy + hs * tilt * 0.6)], gfx.shade(color, 0.35))
    pen.ellipse((cx - r * 0.55, cy - ry * 0.8, cx - r * 0.1, cy - ry * 0.45), (255, 255, 255, 110))


def coin_icon(size):
    pen = Pen(size, size)
    coin(pen, size / 2, size / 2 - 0.5, size / 2 - 2)
    return pen.done()


def coin_pile(w, h, n, seed, chest=False, ingots=False):
    """n gold coins, bottom-aligned: short stacks for a few, a mound for many, with a chest
    or ingots for the big amounts."""
    pen = Pen(w, h)
    rnd = random.Random(seed)
    pen.ellipse((w * 0.06, h * 0.78, w * 0.94, h * 0.98), (0, 0, 0, 60))
    if chest:
        _chest(pen, w * 0.5, h * 0.5, w * 0.66, h * 0.62)
    items = []  # (draw order, x, y, radius, tilt)
    if n <= 8:
        r = min(w * 0.17, h * 0.3)
        stacks = 1 if n <= 3 else 2
        per = [n // stacks + (1 if i < n % stacks else 0) for i in range(stacks)]
        for s, cnt in enumerate(per):
            x = w * (0.5 if stacks == 1 else (0.36 if s == 0 else 0.64))
            base = h * 0.86 - r * 0.4
            for j in range(cnt):
                items.append((0, x + rnd.uniform(-1, 1), base - j * r * 0.34, r, 0.4))
    else:
        r = min(w * 0.105, h * 0.17)
        per_row = max(3, int(w * 0.85 / (r * 1.55)))
        y = h * 0.9 - r * 0.45
        row = 0
        left = n
        while left > 0 and per_row > 0:
            cnt = min(left, per_row)
            span = (cnt - 1) * r * 1.5
            for k in range(cnt):
                x = w / 2 - span / 2 + k * r * 1.5 + rnd.uniform(-r * 0.2, r * 0.2)
                items.append((-row, x, y + rnd.uniform(-r * 0.1, r * 0.1), r * rnd.uniform(0.92, 1.05), rnd.uniform(0.38, 0.55)))
            left -= cnt
            row += 1
            per_row -= 1
            y -= r * 0.62
    if ingots:
        items.append((1, w * 0.22, h * 0.86, -1, 0))
        items.append((1, w * 0.78, h * 0.86, -1, 0))
    for _, x, y, rr, t in sorted(items, key=lambda it: (it[0], -it[2])):
        if rr < 0:
            ingot(pen, x, y, w * 0.26)
        else:
            coin(pen, x, y, rr, t)
    return pen.done()


def _chest(pen, cx, cy, w, h):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    pen.rrect((x0, y0 + h * 0.35, x1, y1), 3, gfx.shade(WOOD, 0.55))
    pen.fill_mask(pen.mask_rrect((x0 + 1.5, y0 + h * 0.35 + 1.5, x1 - 1.5, y1 - 1.5), 2),
                  pen.vgrad(gfx.shade(WOOD, 1.2), gfx.shade(WOOD, 0.8), y0 + h * 0.35, y1))
    # open lid behind a heap of gold
    pen.ellipse((x0 + w * 0.05, y0 + h * 0.05, x1 - w * 0.05, y0 + h * 0.65), GOLD_EDGE)
    pen.ellipse((x0 + w * 0.1, y0 + h * 0.1, x1 - w * 0.1, y0 + h * 0.6), GOLD)
    for i in range(5):
        coin(pen, x0 + w * (0.2 + 0.15 * i), y0 + h * (0.32 + 0.04 * (i % 2)), w * 0.09, 0.5)
    for fx in (0.12, 0.88):
        pen.rrect((x0 + w * fx - w * 0.04, y0 + h * 0.35, x0 + w * fx + w * 0.04, y1), 1, GOLD_EDGE)
    pen.rrect((cx - w * 0.07, y0 + h * 0.45, cx + w * 0.07, y0 + h * 0.7), 1.5, GOLD)


def ingot(pen, cx, cy, w):
    """A gold yuanbao ingot."""
    h = w * 0.6
    pen.ellipse((cx - w / 2, cy - h * 0.2, cx + w / 2, cy + h * 0.5), gfx.shade(GOLD, 0.6))
    pen.fill_mask(pen.mask_polygon([(cx - w / 2, cy - h * 0.45), (cx - w * 0.2, cy), (cx + w * 0.2, cy), (cx + w / 2, cy - h * 0.45),
                                    (cx + w * 0.38, cy + h * 0.35), (cx - w * 0.38, cy + h * 0.35)]),
                  pen.vgrad(GOLD_HI, GOLD_EDGE, cy - h * 0.45, cy + h * 0.35))
    pen.ellipse((cx - w * 0.2, cy - h * 0.55, cx + w * 0.2, cy + h * 0.1), gfx.shade(GOLD, 1.25))
    pen.ellipse((cx - w * 0.12, cy - h * 0.5, cx + w * 0.02, cy - h * 0.2), (255, 255, 255, 120))


def gold_plus(size, bar=0.28):
    pen = Pen(size, size)
    c = size / 2
    t = size * bar / 2
    for box in ((c - t, 2, c + t, size - 2), (2, c - t, size - 2, c + t)):
        pen.rrect(box, t * 0.6, GOLD_EDGE)
    for box in ((c - t + 1.3, 3.3, c + t - 1.3, size - 3.3), (3.3, c - t + 1.3, size - 3.3, c + t - 1.3)):
        pen.fill_mask(pen.mask_rrect(box, t * 0.4), pen.vgrad(GOLD_HI, GOLD, 0, size))
    return pen.done()


def rays(size, color=GOLD_HI, n=16, seed=0):
    """Radial light rays fading to transparent edges."""
    pen = Pen(size, size, 2)
    c = size / 2
    m = Image.new("L", pen.img.size, 0)
    from PIL import ImageDraw

    d = ImageDraw.Draw(m)
    s = pen.s
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n * 0.8
        d.polygon([(c * s, c * s), ((c + math.cos(a0) * c) * s, (c + math.sin(a0) * c) * s),
                   ((c + math.cos(a1) * c) * s, (c + math.sin(a1) * c) * s)], fill=200)
    fp = Pen(size, size, 2)
    fp.fill_mask(Image.new("L", fp.img.size, 255), fp.rgrad((255, 255, 255, 255), (255, 255, 255, 0), c, c, c))
    fade = fp.img.getchannel("A")
    m = ImageChops.multiply(m.filter(ImageFilter.GaussianBlur(3 * s)), fade)
    glow = fp.img.getchannel("A").point(lambda v: v * 120 // 255)
    lay = Image.new("RGBA", pen.img.size, gfx.rgba(color))
    lay.putalpha(ImageChops.lighter(m, glow))
    pen.put(lay)
    return pen.done()

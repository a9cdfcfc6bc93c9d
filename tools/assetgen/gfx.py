"""Drawing primitives shared by every asset module.

Everything is drawn on a canvas SS times larger than the final picture and reduced at the end,
which gives smooth edges without relying on Pillow's (absent) anti-aliased shape drawing.
"""

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor

FONT_WQY = ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0)
FONT_SANS_BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
FONT_SERIF_BOLD = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
FONT_SERIF_BOLD_TC = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 3)
FONT_DIGITS = ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0)

# Palette of the style guide.
FELT = (0x2E, 0x7D, 0x4F)
FELT_DARK = (0x1F, 0x5E, 0x3A)
IVORY = (0xF6, 0xF0, 0xDC)
IVORY_SHADE = (0xE2, 0xD8, 0xBC)
JADE = (0x2F, 0x8F, 0x5B)
JADE_EDGE = (0x1E, 0x6B, 0x42)
JADE_HI = (0x5F, 0xBF, 0x85)
GOLD = (0xF2, 0xC1, 0x4E)
GOLD_EDGE = (0xB8, 0x86, 0x2B)
GOLD_HI = (0xFF, 0xE8, 0x9A)
RED = (0xC6, 0x28, 0x28)
RED_DARK = (0x8E, 0x1B, 0x1B)
BLUE = (0x2F, 0x6D, 0xB5)
BLUE_DARK = (0x1D, 0x46, 0x79)
WOOD = (0x8B, 0x5A, 0x2B)
WOOD_DARK = (0x5C, 0x3A, 0x1A)
PARCHMENT = (0xF4, 0xE4, 0xC1)
GREY = (0x9E, 0x9E, 0x9E)
INK = (0x4A, 0x2A, 0x10)
GREEN_BTN = (0x3F, 0xA8, 0x4C)
NAVY = (0x1B, 0x2A, 0x5C)

_font_cache = {}


def font(typeface, size):
    key = (typeface, int(size))
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(typeface[0], int(size), index=typeface[1])
    return _font_cache[key]


def rgba(c, a=255):
    return tuple(c[:3]) + (a,)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(int(round(v * f)) for v in c[:3])
    return mix(c, (255, 255, 255), min(1.0, f - 1))


class Pen:
    """A supersampled RGBA canvas addressed in final-picture pixels."""

    def __init__(self, w, h, s=SS):
        self.w, self.h, self.s = w, h, s
        self.img = Image.new("RGBA", (int(round(w * s)), int(round(h * s))), (0, 0, 0, 0))

    # -- coordinate helpers
    def _b(self, box):
        return [int(round(v * self.s)) for v in box]

    def _p(self, pts):
        return [(int(round(x * self.s)), int(round(y * self.s))) for x, y in pts]

    def layer(self):
        return Image.new("RGBA", self.img.size, (0, 0, 0, 0))

    def put(self, layer):
        self.img = Image.alpha_composite(self.img, layer)

    # -- masks
    def mask_rrect(self, box, r):
        m = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(m).rounded_rectangle(self._b(box), radius=int(r * self.s), fill=255)
        return m

    def mask_ellipse(self, box):
        m = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(m).ellipse(self._b(box), fill=255)
        return m

    def mask_polygon(self, pts):
        m = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(m).polygon(self._p(pts), fill=255)
        return m

    # -- fills
    def fill_mask(self, mask, color):
        """color: an RGB(A) tuple or a callable(x0, y0, x1, y1) -> RGBA image of the canvas size."""
        if callable(color):
            src = color()
        else:
            src = Image.new("RGBA", self.img.size, rgba(color, color[3] if len(color) > 3 else 255))
        lay = self.layer()
        lay.paste(src, (0, 0), ImageChops.multiply(mask, src.getchannel("A")))
        self.put(lay)

    def vgrad(self, top, bottom, y0=0, y1=None, stops=None):
        """Returns a function building a vertical gradient image between design rows y0 and y1."""
        y1 = self.h if y1 is None else y1

        a0 = top[3] if len(top) > 3 else 255
        a1 = bottom[3] if len(bottom) > 3 else 255

        def build():
            g = Image.new("RGBA", (1, 256))
            for i in range(256):
                t = i / 255
                c = _stops(stops, t) if stops else mix(top, bottom, t)
                g.putpixel((0, i), rgba(c, int(a0 + (a1 - a0) * t)))
            hh = max(1, int((y1 - y0) * self.s))
            g = g.resize((self.img.size[0], hh), Image.BILINEAR)
            out = Image.new("RGBA", self.img.size, rgba(bottom, a1))
            top_img = Image.new("RGBA", (self.img.size[0], max(0, int(y0 * self.s))), rgba(top, a0))
            out.paste(top_img, (0, 0))
            out.paste(g, (0, int(y0 * self.s)))
            return out

        return build

    def rgrad(self, inner, outer, cx, cy, r):
        """Radial gradient centred at (cx, cy) with radius r (design units)."""

        def build():
            n = 128
            g = Image.new("RGBA", (n * 2, n * 2))
            px = g.load()
            for y in range(n * 2):
                for x in range(n * 2):
                    d = min(1.0, math.hypot(x - n + 0.5, y - n + 0.5) / n)
                    a0 = inner[3] if len(inner) > 3 else 255
                    a1 = outer[3] if len(outer) > 3 else 255
                    px[x, y] = rgba(mix(inner, outer, d), int(a0 + (a1 - a0) * d))
            size = int(2 * r * self.s)
            g = g.resize((size, size), Image.BILINEAR)
            out = Image.new("RGBA", self.img.size, rgba(outer, outer[3] if len(outer) > 3 else 255))
            out.paste(g, (int((cx - r) * self.s), int((cy - r) * self.s)))
            return out

        return build

    def rrect(self, box, r, fill):
        self.fill_mask(self.mask_rrect(box, r), fill)

    def ellipse(self, box, fill):
        self.fill_mask(self.mask_ellipse(box), fill)

    def circle(self, cx, cy, r, fill):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill)

    def polygon(self, pts, fill):
        self.fill_mask(self.mask_polygon(pts), fill)

    def ring(self, cx, cy, r, width, fill):
        m = self.mask_ellipse((cx - r, cy - r, cx + r, cy + r))
        inner = self.mask_ellipse((cx - r + width, cy - r + width, cx + r - width, cy + r - width))
        self.fill_mask(ImageChops.subtract(m, inner), fill)

    def rrect_outline(self, box, r, width, fill):
        outer = self.mask_rrect(box, r)
        x0, y0, x1, y1 = box
        inner = self.mask_rrect((x0 + width, y0 + width, x1 - width, y1 - width), max(0, r - width))
        self.fill_mask(ImageChops.subtract(outer, inner), fill)

    def line(self, pts, width, fill):
        m = Image.new("L", self.img.size, 0)
        d = ImageDraw.Draw(m)
        d.line(self._p(pts), fill=255, width=max(1, int(width * self.s)), joint="curve")
        rr = width * self.s / 2
        for x, y in self._p(pts):
            d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)
        self.fill_mask(m, fill)

    def arc(self, box, start, end, width, fill):
        m = Image.new("L", self.img.size, 0)
        ImageDraw.Draw(m).arc(self._b(box), start, end, fill=255, width=max(1, int(width * self.s)))
        self.fill_mask(m, fill)

    def shadow(self, mask, offset=(0, 2), blur=3, color=(0, 0, 0), alpha=110):
        m = mask.filter(ImageFilter.GaussianBlur(blur * self.s))
        m = ImageChops.offset(m, int(offset[0] * self.s), int(offset[1] * self.s))
        m = m.point(lambda v: v * alpha // 255)
        lay = Image.new("RGBA", self.img.size, rgba(color))
        lay.putalpha(m)
        self.put(lay)

    def glow(self, mask, blur, color, alpha=255):
        m = mask.filter(ImageFilter.GaussianBlur(blur * self.s)).point(lambda v: min(255, v * alpha // 128))
        lay = Image.new("RGBA", self.img.size, rgba(color))
        lay.putalpha(m)
        self.put(lay)

    # -- text
    def text_mask(self, xy, txt, size, typeface=FONT_SANS_BOLD, anchor="mm", stroke=0, spacing=0):
        m = Image.new("L", self.img.size, 0)
        f = font(typeface, size * self.s)
        d = ImageDraw.Draw(m)
        if spacing:
            x, y = xy
            widths = [f.getlength(ch) for ch in txt]
            total = sum(widths) + spacing * self.s * (len(txt) - 1)
            cur = x * self.s - total / 2
            for ch, wch in zip(txt, widths):
                d.text((cur + wch / 2, y * self.s), ch, font=f, fill=255, anchor="m" + anchor[1],
                       stroke_width=int(stroke * self.s), stroke_fill=255)
                cur += wch + spacing * self.s
        else:
            d.text((xy[0] * self.s, xy[1] * self.s), txt, font=f, fill=255, anchor=anchor,
                   stroke_width=int(stroke * self.s), stroke_fill=255)
        return m

    def text(self, xy, txt, size, fill, typeface=FONT_SANS_BOLD, anchor="mm", stroke=0, stroke_fill=INK,
             shadow=0, spacing=0):
        if shadow:
            self.shadow(self.text_mask(xy, txt, size, typeface, anchor, stroke, spacing), (0, shadow), shadow * 0.7,
                        alpha=140)
        if stroke:
            self.fill_mask(self.text_mask(xy, txt, size, typeface, anchor, stroke, spacing), stroke_fill)
        self.fill_mask(self.text_mask(xy, txt, size, typeface, anchor, 0, spacing), fill)

    def paste(self, img, xy):
        """Composites a final-resolution-scaled picture (already at this canvas' supersampling)."""
        lay = self.layer()
        lay.paste(img, (int(round(xy[0] * self.s)), int(round(xy[1] * self.s))))
        self.put(lay)

    def done(self):
        if self.s == 1:
            return self.img
        return self.img.resize((int(round(self.w)), int(round(self.h))), Image.LANCZOS)


def _stops(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, 0 if t1 == t0 else (t - t0) / (t1 - t0))
    return stops[-1][1]


def trim(img, margin=4):
    box = img.getchannel("A").point(lambda v: 255 if v > 8 else 0).getbbox()
    if not box:
        return img
    x0, y0, x1, y1 = box
    out = Image.new("RGBA", (x1 - x0 + 2 * margin, y1 - y0 + 2 * margin), (0, 0, 0, 0))
    out.paste(img.crop(box), (margin, margin))
    return out


def pressed(img, dark=0.88, drop=2):
    """The pressed look: the same picture about 12 % darker and 2 px lower."""
    r, g, b, a = img.split()
    r, g, b = (ch.point(lambda v: int(v * dark)) for ch in (r, g, b))
    darker = Image.merge("RGBA", (r, g, b, a))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.paste(darker.crop((0, 0, img.size[0], img.size[1] - drop)), (0, drop))
    return out


def desaturate(img, keep=0.15, bright=1.0):
    r, g, b, a = img.split()
    grey = Image.merge("RGB", (r, g, b)).convert("L").point(lambda v: min(255, int(v * bright)))
    grey_rgb = Image.merge("RGB", (grey, grey, grey))
    out = Image.blend(grey_rgb, Image.merge("RGB", (r, g, b)), keep)
    out.putalpha(a)
    return out


def tint(img, color, amount):
    """Moves the colours towards color by amount, alpha unchanged."""
    a = img.getchannel("A")
    solid = Image.new("RGB", img.size, tuple(color[:3]))
    out = Image.blend(img.convert("RGB"), solid, amount)
    out.putalpha(a)
    return out


def noise_texture(w, h, seed, amount=10, scale=1):
    """Deterministic value noise (grain for felt, wood, parchment) as an L image around 128."""
    import random

    rnd = random.Random(seed)
    sw, sh = max(1, w // scale), max(1, h // scale)
    small = Image.new("L", (sw, sh))
    small.putdata([128 + rnd.randint(-amount, amount) for _ in range(sw * sh)])
    return small.resize((w, h), Image.BILINEAR)


def apply_grain(img, grain, strength=1.0):
    """Lightens/darkens img by an L grain image centred on 128."""
    r, g, b, a = img.split()
    out = []
    for ch in (r, g, b):
        out.append(ImageChops.add(ImageChops.subtract(ch, grain.point(lambda v: max(0, 128 - v) * strength)),
                                  grain.point(lambda v: max(0, v - 128) * strength)))
    return Image.merge("RGBA", out + [a])

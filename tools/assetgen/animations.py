"""Skeletal animations: pictures packed into texture.png plus texture.xml and skeleton.xml.

Every effect is drawn centred on the armature's origin (its bottom-left corner), because the game
anchors the node at (0, 0) on the point where the effect belongs. Coordinates are y-up design
units, rotations clockwise in degrees.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

import atlas
import gfx
import ui
from gfx import GOLD, GOLD_HI, Pen

NAMES = ["fla_peng", "fla_gang", "fla_hu", "fla_zimo", "fla_shengli", "fla_shibai", "fla_jinbi"]
FPS = 30


# ---------------------------------------------------------------------------------------------
# Pictures


def big_char(text, size, fill_top, fill_bottom, stroke_col, glow_col):
    """A claim character: gradient fill, white inner stroke, coloured outer stroke, glow."""
    f = gfx.font(gfx.FONT_SERIF_BOLD, size)
    w = int(f.getlength(text)) + size // 2 + 30
    h = int(size * 1.3) + 30
    pen = Pen(w, h)
    xy = (w / 2, h / 2)
    pen.glow(pen.text_mask(xy, text, size, gfx.FONT_SERIF_BOLD, "mm", size * 0.1), size * 0.08, glow_col, 200)
    pen.fill_mask(pen.text_mask(xy, text, size, gfx.FONT_SERIF_BOLD, "mm", size * 0.085), stroke_col)
    pen.fill_mask(pen.text_mask(xy, text, size, gfx.FONT_SERIF_BOLD, "mm", size * 0.045), (255, 255, 255))
    pen.fill_mask(pen.text_mask(xy, text, size, gfx.FONT_SERIF_BOLD, "mm"),
                  pen.vgrad(fill_top, fill_bottom, h / 2 - size * 0.45, h / 2 + size * 0.45))
    return gfx.trim(pen.done(), 2)


def burst(size, color, n=14, seed=1):
    """A star-shaped flash: pointed rays around a bright core."""
    pen = Pen(size, size, 2)
    c = size / 2
    rnd = random.Random(seed)
    pts = []
    for i in range(n * 2):
        a = math.pi * i / n
        r = c * (rnd.uniform(0.8, 1.0) if i % 2 == 0 else rnd.uniform(0.3, 0.42))
        pts.append((c + math.cos(a) * r, c + math.sin(a) * r))
    m = pen.mask_polygon(pts).filter(ImageFilter.GaussianBlur(pen.s * 2))
    lay = Image.new("RGBA", pen.img.size, gfx.rgba(color))
    lay.putalpha(m.point(lambda v: v * 200 // 255))
    pen.put(lay)
    core = Pen(size, size, 2)
    core.fill_mask(Image.new("L", core.img.size, 255), core.rgrad((255, 255, 255, 255), gfx.rgba(color, 0), c, c, c * 0.55))
    pen.put(core.img)
    return pen.done()


def ring(size, color, width):
    pen = Pen(size, size, 2)
    m = pen.mask_ellipse((width, width, size - width, size - width))
    inner = pen.mask_ellipse((width * 2.2, width * 2.2, size - width * 2.2, size - width * 2.2))
    band = ImageChops.subtract(m, inner).filter(ImageFilter.GaussianBlur(pen.s * width * 0.35))
    lay = Image.new("RGBA", pen.img.size, gfx.rgba(color))
    lay.putalpha(band)
    pen.put(lay)
    return pen.done()


def spark(size, color):
    pen = Pen(size, size)
    c = size / 2
    pen.glow(pen.mask_ellipse((c - size * 0.2, c - size * 0.2, c + size * 0.2, c + size * 0.2)), size * 0.12, color, 255)
    for a in (0, 90):
        r = math.radians(a)
        dx, dy = math.cos(r), math.sin(r)
        pen.polygon([(c + dx * c, c + dy * c), (c - dy * size * 0.08, c + dx * size * 0.08), (c - dx * c, c - dy * c),
                     (c + dy * size * 0.08, c - dx * size * 0.08)], (255, 255, 240))
    pen.circle(c, c, size * 0.12, (255, 255, 255))
    return pen.done()


def swirl(size, color):
    """Wind swirl: three tapered arcs around the centre."""
    pen = Pen(size, size, 2)
    c = size / 2
    for k in range(3):
        base = k * 2 * math.pi / 3
        pts_out, pts_in = [], []
        for i in range(30):
            t = i / 29
            a = base + t * 2.4
            r = c * (0.35 + 0.6 * t)
            wdt = c * 0.12 * math.sin(math.pi * t)
            pts_out.append((c + math.cos(a) * (r + wdt), c + math.sin(a) * (r + wdt)))
            pts_in.append((c + math.cos(a) * (r - wdt), c + math.sin(a) * (r - wdt)))
        pen.polygon(pts_out + pts_in[::-1], gfx.rgba(color, 200))
    img = pen.img.filter(ImageFilter.GaussianBlur(pen.s))
    pen.img = img
    return pen.done()


def coin_pic(size, tilt=1.0):
    pen = Pen(size, size)
    ui.coin(pen, size / 2, size / 2 - 1, size / 2 - 2, tilt)
    return pen.done()


def streak(w, h, color):
    pen = Pen(w, h)
    pen.fill_mask(pen.mask_rrect((0, 0, w, h), w / 2), pen.vgrad(gfx.rgba(color, 0), gfx.rgba(color, 200), 0, h))
    return pen.done()


def banner(text, color, edge, text_col, sag=False):
    w, h = 420, 130
    pen = Pen(w, h)
    img = ui.ribbon(w, 110, color, edge)
    lay = pen.layer()
    lay.paste(img.resize((img.size[0] * pen.s, img.size[1] * pen.s), Image.LANCZOS), (0, 10 * pen.s))
    pen.put(lay)
    pen.text((w / 2, h / 2 + 5), text, 64, text_col, gfx.FONT_SERIF_BOLD, stroke=4, stroke_fill=gfx.shade(color, 0.35),
             shadow=3, spacing=16)
    out = pen.done()
    if sag:
        # droop the right end: shear the picture a little downwards
        out = out.transform(out.size, Image.AFFINE, (1, 0, 0, -0.06, 1, 12), resample=Image.BICUBIC)
    return out


def cloud(w, h):
    pen = Pen(w, h)
    for cx, cy, r in ((0.3, 0.6, 0.28), (0.5, 0.45, 0.34), (0.72, 0.6, 0.26), (0.5, 0.7, 0.28)):
        pen.circle(cx * w, cy * h, r * h * 1.1, (0x70, 0x78, 0x84, 230))
    pen.img = pen.img.filter(ImageFilter.GaussianBlur(pen.s * 1.5))
    return pen.done()


# ---------------------------------------------------------------------------------------------
# Definitions: pictures, bones (set-up pose), tracks of "play"


class Anim:
    def __init__(self, name, width, height, duration, repeat=1):
        self.name, self.width, self.height, self.duration, self.repeat = name, width, height, duration, repeat
        self.root_x = 0  # where the effect stands relative to the point the game places it at
        self.pictures = {}
        self.bones = []  # (name, picture, setup dict)
        self.tracks = {}

    def pic(self, name, img):
        self.pictures[name] = img

    def bone(self, name, picture, **setup):
        self.bones.append((name, picture, setup))

    def track(self, bone, *keys):
        keys = list(keys)
        first = keys[0]["frame"]
        if first > 0:
            # before its first key a track holds that key's values: keep a late bone hidden
            hold = {k: v for k, v in keys[0].items() if k != "opacity"}
            keys = [dict(hold, frame=0, opacity=0), dict(hold, frame=first - 1, opacity=0)] + keys
            if first == 1:
                keys.pop(1)
        self.tracks[bone] = keys


def _claim(name, text, colors, flash_col, extra, duration=30):
    """Shared shape of the four claim effects: a flash, then the character punching in."""
    a = Anim(name, 300, 300, duration)
    # The table places a seat's claim effect a quarter of the screen width to the right of that
    # seat (the right seat's point is the screen's right edge), so the effect is drawn that far
    # to the left of its origin: it then appears in front of the claiming seat, whole.
    a.root_x = -240
    top, bottom, stroke, glow = colors
    a.pic("flash", burst(240, flash_col, seed=len(name)))
    a.pic("char", big_char(text, 120 if len(text) == 1 else 96, top, bottom, stroke, glow))
    a.bone("flash", "flash", z=0, opacity=0)
    extra(a)
    a.bone("char", "char", z=10, opacity=0)
    end = duration
    a.track("flash", dict(frame=0, scaleX=0.2, scaleY=0.2, opacity=255), dict(frame=6, scaleX=1.3, scaleY=1.3, opacity=230),
            dict(frame=16, scaleX=1.6, scaleY=1.6, opacity=0))
    a.track("char", dict(frame=0, scaleX=3.0, scaleY=3.0, opacity=0), dict(frame=5, scaleX=0.88, scaleY=0.88, opacity=255),
            dict(frame=8, scaleX=1.06, scaleY=1.06), dict(frame=10, scaleX=1.0, scaleY=1.0),
            dict(frame=end - 6, scaleX=1.0, scaleY=1.0, opacity=255), dict(frame=end, scaleX=1.15, scaleY=1.15, opacity=0))
    return a


def _sparks(a, color, count, reach, start=3, life=18, seed=3):
    a.pic("spark", spark(28, color))
    rnd = random.Random(seed)
    for i in range(count):
        ang = 2 * math.pi * i / count + rnd.uniform(-0.2, 0.2)
        r = reach * rnd.uniform(0.75, 1.1)
        b = "spark%d" % i
        a.bone(b, "spark", z=5, opacity=0)
        f0 = start + rnd.randint(0, 3)
        a.track(b, dict(frame=f0, x=0, y=0, scaleX=0.4, scaleY=0.4, opacity=255),
                dict(frame=f0 + life // 2, x=round(math.cos(ang) * r * 0.8, 1), y=round(math.sin(ang) * r * 0.8, 1),
                     scaleX=1.0, scaleY=1.0, opacity=255),
                dict(frame=f0 + life, x=round(math.cos(ang) * r, 1), y=round(math.sin(ang) * r, 1) - 10,
                     scaleX=0.5, scaleY=0.5, opacity=0))


def fla_peng():
    def extra(a):
        a.pic("ring", ring(220, (0x9C, 0xD0, 0xFF), 8))
        a.bone("ring", "ring", z=1, opacity=0)
        a.track("ring", dict(frame=2, scaleX=0.3, scaleY=0.3, opacity=255), dict(frame=16, scaleX=1.5, scaleY=1.5, opacity=0))

    return _claim("fla_peng", "碰", ((0xE8, 0xF4, 0xFF), (0x5A, 0xA8, 0xF0), gfx.BLUE_DARK, (0x60, 0xB0, 0xFF)),
                  (0x6C, 0xB8, 0xFF), extra)


def fla_gang():
    def extra(a):
        a.pic("swirl", swirl(240, (0x8A, 0xF0, 0xA8)))
        a.bone("swirl", "swirl", z=1, opacity=0)
        a.track("swirl", dict(frame=0, rotation=0, scaleX=0.4, scaleY=0.4, opacity=0),
                dict(frame=5, rotation=120, scaleX=1.0, scaleY=1.0, opacity=230),
                dict(frame=22, rotation=420, scaleX=1.3, scaleY=1.3, opacity=120), dict(frame=30, rotation=540, scaleX=1.4, scaleY=1.4, opacity=0))

    return _claim("fla_gang", "杠", ((0xF0, 0xFF, 0xE8), (0x4C, 0xC0, 0x6A), (0x0E, 0x50, 0x24), (0x70, 0xF0, 0x90)),
                  (0x7A, 0xF0, 0x9A), extra)


def fla_hu():
    def extra(a):
        _sparks(a, (0xFF, 0x80, 0x30), 12, 150)

    a = _claim("fla_hu", "胡", ((0xFF, 0xF0, 0xA0), (0xF0, 0x40, 0x20), (0x6A, 0x0A, 0x08), (0xFF, 0xB0, 0x30)),
               (0xFF, 0x60, 0x20), extra, duration=45)
    # slam: start bigger, tilted, land hard
    a.track("char", dict(frame=0, scaleX=4.0, scaleY=4.0, rotation=-18, opacity=0), dict(frame=5, scaleX=0.85, scaleY=0.85, rotation=0, opacity=255),
            dict(frame=8, scaleX=1.08, scaleY=1.08), dict(frame=11, scaleX=1.0, scaleY=1.0),
            dict(frame=38, opacity=255), dict(frame=45, scaleX=1.1, scaleY=1.1, opacity=0))
    return a


def fla_zimo():
    def extra(a):
        a.pic("ring", ring(260, GOLD_HI, 10))
        a.bone("ring", "ring", z=1, opacity=0)
        a.bone("ring2", "ring", z=1, opacity=0)
        a.track("ring", dict(frame=2, scaleX=0.3, scaleY=0.3, opacity=255), dict(frame=20, scaleX=1.4, scaleY=1.4, opacity=0))
        a.track("ring2", dict(frame=10, scaleX=0.3, scaleY=0.3, opacity=220), dict(frame=30, scaleX=1.3, scaleY=1.3, opacity=0))
        _sparks(a, GOLD_HI, 10, 140, start=4, seed=9)

    return _claim("fla_zimo", "自摸", ((0xFF, 0xFA, 0xD0), (0xF2, 0xA8, 0x2E), (0x6A, 0x3A, 0x08), (0xFF, 0xD8, 0x60)),
                  GOLD, extra, duration=45)


# The result layer plays these two over and over, so their steady parts (banner, rays, cloud)
# have the same pose on the first and the last frame and only the short effects come and go.


def fla_shengli():
    a = Anim("fla_shengli", 480, 360, 60, repeat=0)
    a.pic("rays", ui.rays(360, GOLD_HI, 18))
    a.pic("banner", banner("胜利", gfx.RED, GOLD, GOLD_HI))
    for i, col in enumerate(((0xFF, 0x70, 0x40), (0xFF, 0xE0, 0x60), (0x80, 0xD0, 0xFF))):
        a.pic("fire%d" % i, burst(150, col, n=18, seed=20 + i))
    a.pic("coin", coin_pic(34, 0.8))
    a.bone("rays", "rays", z=0, y=10)
    fire_at = [(-160, 110, 4), (170, 120, 14), (-30, 150, 24)]
    for i, (x, y, f0) in enumerate(fire_at):
        a.bone("fire%d" % i, "fire%d" % i, z=1, x=x, y=y, opacity=0)
        a.track("fire%d" % i, dict(frame=f0, scaleX=0.1, scaleY=0.1, opacity=255), dict(frame=f0 + 10, scaleX=1.0, scaleY=1.0, opacity=220),
                dict(frame=f0 + 22, scaleX=1.2, scaleY=1.2, opacity=0))
    rnd = random.Random(4)
    for i in range(10):
        b = "coin%d" % i
        x = rnd.uniform(-200, 200)
        f0 = rnd.randint(8, 30)
        a.bone(b, "coin", z=3, x=round(x), y=200, opacity=0)
        a.track(b, dict(frame=f0, y=200, rotation=0, opacity=255), dict(frame=min(60, f0 + 28), y=-170, rotation=rnd.choice((-1, 1)) * 360, opacity=255),
                dict(frame=min(60, f0 + 30), opacity=0))
    a.bone("banner", "banner", z=5, opacity=0)
    # 18 rays repeat every 20 degrees: turning by 20 per loop has no seam
    a.track("rays", dict(frame=0, rotation=0, scaleX=1.1, scaleY=1.1, opacity=220), dict(frame=60, rotation=20, scaleX=1.1, scaleY=1.1, opacity=220))
    a.track("banner", dict(frame=0, scaleX=1.0, scaleY=1.0, opacity=255), dict(frame=6, scaleX=1.08, scaleY=1.08),
            dict(frame=12, scaleX=1.0, scaleY=1.0), dict(frame=60, scaleX=1.0, scaleY=1.0))
    return a


def fla_shibai():
    a = Anim("fla_shibai", 480, 360, 60, repeat=0)
    a.pic("banner", banner("失败", (0x5A, 0x6A, 0x80), (0xB0, 0xB8, 0xC4), (0xE8, 0xEC, 0xF2), sag=True))
    a.pic("cloud", cloud(220, 90))
    a.pic("drop", streak(6, 40, (0xDA, 0xE4, 0xF2)))
    a.bone("cloud", "cloud", z=0, x=0, y=120, opacity=230)
    a.track("cloud", dict(frame=0, x=0), dict(frame=30, x=6), dict(frame=60, x=0))
    rnd = random.Random(8)
    for i in range(26):
        b = "drop%d" % i
        x = round(rnd.uniform(-110, 110))
        f0 = (i * 7) % 46
        a.bone(b, "drop", z=6, x=x, y=95, rotation=8, opacity=0)
        a.track(b, dict(frame=f0, y=95, opacity=255), dict(frame=min(60, f0 + 12), y=-130, x=x - 22, opacity=160),
                dict(frame=min(60, f0 + 14), y=-160, x=x - 26, opacity=0))
    a.bone("banner", "banner", z=5, rotation=2)
    # a slow sag and recovery, the same pose at both ends of the loop
    a.track("banner", dict(frame=0, y=0, rotation=2), dict(frame=30, y=-8, rotation=4), dict(frame=60, y=0, rotation=2))
    return a


def fla_jinbi():
    a = Anim("fla_jinbi", 480, 480, 45)
    for k, tilt in enumerate((1.0, 0.6, 0.3)):
        a.pic("coin%d" % k, coin_pic(40, tilt))
    a.pic("glint", spark(28, GOLD_HI))
    rnd = random.Random(12)
    for i in range(18):
        b = "c%d" % i
        x = round(rnd.uniform(-200, 200))
        f0 = rnd.randint(0, 14)
        fall = rnd.randint(22, 30)
        spin = rnd.choice((-1, 1)) * rnd.randint(180, 540)
        a.bone(b, "coin%d" % (i % 3), z=1 + i % 3, x=x, y=260, opacity=0)
        a.track(b, dict(frame=f0, y=260, rotation=0, opacity=255),
                dict(frame=min(45, f0 + fall), y=-200 - rnd.randint(0, 40), x=x + rnd.randint(-30, 30), rotation=spin, opacity=255),
                dict(frame=min(45, f0 + fall + 3), opacity=0))
    for i in range(5):
        b = "g%d" % i
        a.bone(b, "glint", z=5, x=round(rnd.uniform(-150, 150)), y=round(rnd.uniform(-120, 120)), opacity=0)
        f0 = 6 + i * 6
        a.track(b, dict(frame=f0, scaleX=0.2, scaleY=0.2, opacity=0), dict(frame=f0 + 4, scaleX=1.3, scaleY=1.3, opacity=255),
                dict(frame=f0 + 9, scaleX=0.2, scaleY=0.2, opacity=0))
    return a


BUILDERS = {n: globals()[n] for n in NAMES}

# ---------------------------------------------------------------------------------------------
# Writing


def _fmt(v):
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def _attrs(d, order=("x", "y", "z", "rotation", "scaleX", "scaleY", "opacity")):
    return "".join(' %s="%s"' % (k, _fmt(d[k])) for k in order if k in d)


def write(name, folder):
    a = BUILDERS[name]()
    os.makedirs(folder, exist_ok=True)
    sheet, rects = atlas.pack(a.pictures)
    atlas.save_png(sheet, os.path.join(folder, "texture.png"))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<texture image="texture.png" width="%d" height="%d">' % sheet.size]
    for pic in sorted(rects):
        x, y, w, h = rects[pic]
        lines.append('    <picture name="%s" x="%d" y="%d" width="%d" height="%d" pivotX="0.5" pivotY="0.5"/>' % (pic, x, y, w, h))
    lines += ["</texture>", ""]
    _write_text(os.path.join(folder, "texture.xml"), lines)
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<skeleton name="%s" frameRate="%d" width="%d" height="%d">' % (a.name, FPS, a.width, a.height),
             '    <bone name="root"%s/>' % (' x="%s"' % _fmt(a.root_x) if a.root_x else "")]
    for bname, pic, setup in a.bones:
        lines.append('    <bone name="%s" parent="root" picture="%s"%s/>' % (bname, pic, _attrs(setup)))
    lines.append('    <animation name="play" duration="%d" repeat="%d">' % (a.duration, a.repeat))
    for bname, _, _ in a.bones:
        if bname not in a.tracks:
            continue
        lines.append('        <track bone="%s">' % bname)
        for k in a.tracks[bname]:
            lines.append('            <key frame="%d"%s/>' % (k["frame"], _attrs(k, ("x", "y", "rotation", "scaleX", "scaleY", "opacity"))))
        lines.append("        </track>")
    lines += ["    </animation>", "</skeleton>", ""]
    _write_text(os.path.join(folder, "skeleton.xml"), lines)
    return sheet


def _write_text(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))


# ---------------------------------------------------------------------------------------------
# Preview: evaluates the tracks the way the runtime does and draws a strip of frames


def _value(anim, bone, setup, prop, frame):
    default = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255}[prop]
    cur = setup.get(prop, default)
    keys = anim.tracks.get(bone)
    if not keys:
        return cur
    # values per key, carrying forward what a key leaves out
    vals = []
    for k in keys:
        cur = k.get(prop, cur)
        vals.append((k["frame"], cur))
    if frame <= vals[0][0]:
        return vals[0][1]
    for (f0, v0), (f1, v1) in zip(vals, vals[1:]):
        if frame <= f1:
            return v0 + (v1 - v0) * (frame - f0) / max(1, f1 - f0)
    return vals[-1][1]


def render_frame(anim, frame, w, h):
    out = Image.new("RGBA", (w, h), (30, 40, 36, 255))
    ox, oy = w / 2, h / 2
    order = sorted(enumerate(anim.bones), key=lambda t: (t[1][2].get("z", 0), t[0]))
    for _, (bname, pic, setup) in order:
        v = {p: _value(anim, bname, setup, p, frame) for p in ("x", "y", "rotation", "scaleX", "scaleY", "opacity")}
        if v["opacity"] <= 0:
            continue
        img = anim.pictures[pic]
        sw, sh = max(1, int(img.size[0] * abs(v["scaleX"]))), max(1, int(img.size[1] * abs(v["scaleY"])))
        im = img.resize((sw, sh), Image.BILINEAR).rotate(-v["rotation"], resample=Image.BICUBIC, expand=True)
        a = im.getchannel("A").point(lambda p: int(p * v["opacity"] / 255))
        im.putalpha(a)
        x = int(ox + v["x"] - im.size[0] / 2)
        y = int(oy - v["y"] - im.size[1] / 2)
        lay = Image.new("RGBA", out.size, (0, 0, 0, 0))
        lay.paste(im, (x, y))
        out = Image.alpha_composite(out, lay)
    return out


def filmstrip(name, count=8):
    anim = BUILDERS[name]()
    w, h = anim.width, anim.height
    cols = count // 2
    strip = Image.new("RGBA", (w * cols, h * 2), (0, 0, 0, 255))
    d = ImageDraw.Draw(strip)
    for i in range(count):
        fr = round(anim.duration * i / (count - 1))
        x, y = (i % cols) * w, (i // cols) * h
        strip.paste(render_frame(anim, fr, w, h), (x, y))
        d.text((x + 4, y + 4), "%s frame %d" % (name, fr), fill=(255, 255, 255), font=gfx.font(gfx.FONT_WQY, 14))
    return strip

"""The house style every picture is drawn with: named colours, one outline weight as seen on screen,
light from the top left, one face kit, shared shapes and the sheet packer.

A drawing function gets a Canvas of its picture's base size and adds SVG elements to it. Sizes and
positions are in base units (the 960 x 640 design); the build rasterises at twice that size.
"""
import math
import random

# ---------------------------------------------------------------- palette
PALETTE = {
    # the world
    "sky": "#7cc8f2", "sky_high": "#4fa9e6", "sky_low": "#c8ecfb",
    "night": "#1d2452", "night_high": "#0e1233", "night_low": "#3a3f7a",
    "grass": "#7cc443", "grass_dark": "#4e9a2e", "grass_light": "#a8dd5e",
    "water": "#4ab3e0", "water_dark": "#2a86c0", "water_light": "#9adcf5",
    "wood": "#b9773e", "wood_dark": "#7f4b22", "wood_light": "#dca066",
    "sand": "#f2d68c", "earth": "#9a6a3c", "stone": "#a9b3bd",
    "skin": "#ffd3b0", "fur": "#c98a55", "pig": "#ffadc0", "pig_dark": "#f07d9b",
    "cream": "#fff4dc", "cloud": "#ffffff", "cloud_shade": "#dcecf7",
    "sun": "#ffd23f", "sun_glow": "#fff3a6",
    "cheek": "#ff8fa3", "glint": "#ffffff",
    # the eight tints of the games
    "white": "#ffffff", "red": "#f0432f", "orange": "#ff9a1f", "yellow": "#ffd92e",
    "green": "#5ccf3a", "cyan": "#38c3f0", "blue": "#3f6fe8", "purple": "#9b59d6",
    # extras
    "pink": "#ff7fb0", "mint": "#7fe0c3", "brown": "#8b5a2b", "grey": "#c9ced6",
    "light_grey": "#e8ebef", "mid_grey": "#b4bac4", "dark_grey": "#7d8592",
    "ink": "#2b2233",
}
INK = PALETTE["ink"]
# One outline weight, in base units as seen on screen.
OUTLINE = 4.0

TINTS = ["white", "red", "orange", "yellow", "green", "cyan", "blue", "purple"]


def col(name_or_hex):
    return PALETTE.get(name_or_hex, name_or_hex)


def _rgb(h):
    h = col(h).lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighter(c, t=0.45):
    return mix(c, "#ffffff", t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        if name in ("fill", "stroke", "stop-color") and isinstance(v, str):
            v = PALETTE.get(v, v)  # colours by name anywhere
        out.append('%s="%s"' % (name, fmt(v)))
    return " ".join(out)


# ---------------------------------------------------------------- canvas
class Canvas:
    """One picture (or one frame of a sheet) of w x h base units. `shown` is the scale at which the
    scene shows the picture, so that its outline reads as OUTLINE on screen."""

    def __init__(self, w, h, shown=1.0, name="pic"):
        self.w, self.h = w, h
        self.shown = shown
        self.line = OUTLINE / shown
        self.items = []
        self.defs = []
        # Ids stay the same from one build to the next, so an unchanged drawing is not redone.
        self.prefix = "".join(ch if ch.isalnum() else "_" for ch in name) + "_"
        self._ids = 0

    def add(self, *elems):
        self.items.extend(elems)
        return self

    def uid(self, kind="g"):
        self._ids += 1
        return "%s%s%d" % (self.prefix, kind, self._ids)

    # Light from the top left: one highlight and one shade per form.
    def shaded(self, colour, light=0.5, shade=0.22, cx=0.35, cy=0.3, r=0.75):
        c = col(colour)
        gid = self.uid("r")
        self.defs.append(
            '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>'
            % (gid, cx, cy, r, cx, cy, lighter(c, light), c, darker(c, shade)))
        return "url(#%s)" % gid

    def vertical(self, stops):
        """A top-to-bottom gradient: stops is a list of (offset, colour)."""
        gid = self.uid("l")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (fmt(float(o)), col(c)) for o, c in stops)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, s))
        return "url(#%s)" % gid

    def glow(self, colour, inner=1.0):
        gid = self.uid("g")
        c = col(colour)
        self.defs.append('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                         '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (gid, c, inner, c))
        return "url(#%s)" % gid

    def body(self):
        return "<defs>%s</defs>%s" % ("".join(self.defs), "".join(self.items))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>\n'
                % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h), self.body()))


# ---------------------------------------------------------------- primitives
def stroke_kw(c, width=None, colour=INK):
    return dict(stroke=col(colour), stroke_width=c.line if width is None else width,
                stroke_linejoin="round", stroke_linecap="round")


def circle(c, x, y, r, fill, outline=True, **kw):
    s = stroke_kw(c) if outline else {}
    s.update(kw)
    c.add("<circle %s/>" % attrs(cx=x, cy=y, r=r, fill=col(fill) if not str(fill).startswith("url") else fill, **s))


def ellipse(c, x, y, rx, ry, fill, outline=True, rotate=0, **kw):
    s = stroke_kw(c) if outline else {}
    s.update(kw)
    tr = "rotate(%s %s %s)" % (fmt(rotate), fmt(x), fmt(y)) if rotate else None
    c.add("<ellipse %s/>" % attrs(cx=x, cy=y, rx=rx, ry=ry, fill=paint(fill), transform=tr, **s))


def rect(c, x, y, w, h, fill, r=0, outline=True, **kw):
    s = stroke_kw(c) if outline else {}
    s.update(kw)
    c.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r, ry=r, fill=paint(fill), **s))


def path(c, d, fill="none", outline=True, **kw):
    s = stroke_kw(c) if outline else {}
    s.update(kw)
    c.add("<path %s/>" % attrs(d=d, fill=paint(fill), **s))


def line(c, pts, width=None, colour=INK, **kw):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    s = stroke_kw(c, width, colour)
    s.update(kw)
    c.add("<path %s/>" % attrs(d=d, fill="none", **s))


def paint(fill):
    fill = str(fill)
    return fill if fill.startswith("url") or fill == "none" else col(fill)


def poly(pts):
    return "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts) + " Z"


def smooth(pts, closed=True):
    """A smooth path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    if n < 3:
        return poly(pts)
    d = ["M%s %s" % (fmt(float(pts[0][0])), fmt(float(pts[0][1])))]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (*c1, *c2, *p2)))
    return " ".join(d) + (" Z" if closed else "")


def group(c, inner, transform=None, opacity=None):
    c.add("<g %s>%s</g>" % (attrs(transform=transform, opacity=opacity), inner))


class Sub:
    """Collects elements to be wrapped in one transformed group."""

    def __init__(self, c):
        self.c = c
        self.start = len(c.items)

    def wrap(self, transform=None, opacity=None):
        inner = "".join(self.c.items[self.start:])
        del self.c.items[self.start:]
        group(self.c, inner, transform, opacity)


class Shrink:
    """What is drawn between this and done() comes out k times its size about (x, y) (the picture's
    middle by default), with the outline widened to match, so it still reads as OUTLINE on screen:
    for pulling a drawing in from its frame's edges."""

    def __init__(self, c, k, x=None, y=None):
        self.c, self.k = c, k
        self.x = c.w / 2 if x is None else x
        self.y = c.h / 2 if y is None else y
        self.sub = Sub(c)
        c.line /= k

    def done(self):
        self.c.line *= self.k
        self.sub.wrap("translate(%s %s) scale(%s) translate(%s %s)" % (
            fmt(float(self.x)), fmt(float(self.y)), fmt(float(self.k)), fmt(float(-self.x)), fmt(float(-self.y))))


# ---------------------------------------------------------------- face kit
def eye(c, x, y, r, look=(0, 0), glint=0.25, width=None):
    """One eye of radius r: a white ball, a dark pupil looking at `look` (-1..1 each way) and a white
    glint of `glint` x r. On a tinted creature, where the white ball takes the tint's colour, a glint
    of 0.34 stays a clear dot on the pupil."""
    lx, ly = look
    ellipse(c, x, y, r, r * 1.15, "#ffffff", stroke_width=c.line * 0.6 if width is None else width)
    px, py = x + lx * r * 0.35, y + ly * r * 0.35 + r * 0.1
    ellipse(c, px, py, r * 0.62, r * 0.72, INK, outline=False)
    circle(c, px - r * 0.25, py - r * 0.32, r * glint, "#ffffff", outline=False)


def face(c, x, y, size, look=(0, 0), smile=True, cheeks=True, eye_gap=0.42, blink=False, eye_size=0.13,
         glint=0.25):
    """Two eyes with a white glint, a small smile, pink cheeks; `size` is the face's width."""
    er = size * eye_size
    for sx in (-1, 1):
        ex = x + sx * size * eye_gap / 2 * 1.0
        if blink:
            line(c, [(ex - er, y), (ex, y + er * 0.5), (ex + er, y)], width=max(c.line * 0.8, size * 0.05))
            continue
        eye(c, ex, y, er, look, glint)
    if cheeks:
        for sx in (-1, 1):
            ellipse(c, x + sx * size * 0.36, y + size * 0.2, size * 0.1, size * 0.065, "cheek", outline=False,
                    opacity=0.75)
    if smile:
        w = size * 0.16
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - w, y + size * 0.2, x, y + size * 0.34,
                                                                   x + w, y + size * 0.2)),
             stroke_width=max(c.line * 0.75, size * 0.045))


# ---------------------------------------------------------------- tinted forms
# A picture the game tints is drawn white with one light-grey shade: the tint multiplies, so white
# becomes the tint's own colour and the grey a darker one of it, and the form stays round.
TINT_SHADE = "#c3c8d1"


def tint_fill(c, cx=0.35, cy=0.3, r=0.8):
    """The fill of a tinted form: white at the light (top left), the one light-grey shade away from it."""
    gid = c.uid("t")
    c.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">'
                  '<stop offset="0" stop-color="#ffffff"/><stop offset="0.5" stop-color="#f0f2f5"/>'
                  '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, r, cx, cy, TINT_SHADE))
    return "url(#%s)" % gid


def glint(c, x, y, rx, ry, rotate=-35):
    """A highlight that still reads under any tint: white on a light-grey rim, so its edge shows even
    where the tint gives the white and the form the same colour."""
    ellipse(c, x + rx * 0.12, y + ry * 0.4, rx * 1.08, ry * 1.1, TINT_SHADE, outline=False, rotate=rotate)
    ellipse(c, x, y, rx, ry, "#ffffff", outline=False, rotate=rotate)


# ---------------------------------------------------------------- shared shapes
def cloud(c, x, y, w, fill="cloud", outline=False):
    """A puffy cloud, its base centred on (x, y)."""
    h = w * 0.5
    puffs = [(-0.32, -0.05, 0.2), (-0.1, -0.28, 0.26), (0.17, -0.2, 0.22), (0.34, -0.02, 0.16), (0.0, 0.0, 0.24)]
    shade = Sub(c)
    for px, py, pr in puffs:
        circle(c, x + px * w + w * 0.015, y + py * w + h * 0.06, pr * w, "cloud_shade", outline=False)
    for px, py, pr in puffs:
        circle(c, x + px * w, y + py * w, pr * w, fill, outline=outline)
    shade.wrap()


def star(c, x, y, r, fill="yellow", points=5, inner=0.5, rotate=0, outline=True, round_=True):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2 + math.radians(rotate)
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    path(c, poly(pts), fill=c.shaded(fill) if outline else col(fill), outline=outline)


def leaf(c, x, y, length, angle, fill="grass", outline=True):
    """A leaf from its stalk end (x, y) pointing at `angle` degrees (0 = up)."""
    w = length * 0.36
    d = "M0 0 C%s %s %s %s 0 %s C%s %s %s %s 0 0 Z" % tuple(fmt(float(v)) for v in (
        w, -length * 0.25, w, -length * 0.75, -length, -w, -length * 0.75, -w, -length * 0.25))
    tr = "translate(%s %s) rotate(%s)" % (fmt(float(x)), fmt(float(y)), fmt(float(angle)))
    c.add('<g transform="%s"><path %s/><path %s/></g>' % (
        tr, attrs(d=d, fill=c.shaded(fill, cx=0.3, cy=0.3), **(stroke_kw(c) if outline else {})),
        attrs(d="M0 %s L0 %s" % (fmt(-length * 0.1), fmt(-length * 0.8)), fill="none",
              **stroke_kw(c, c.line * 0.5, darker(col(fill), 0.3)))))


def grass(c, x, y, h, blades=5, colour="grass_dark", seed=0):
    rnd = random.Random(seed)
    for i in range(blades):
        bx = x + (i - blades / 2) * h * 0.16
        lean = rnd.uniform(-0.35, 0.35) * h
        line(c, [(bx, y), (bx + lean * 0.4, y - h * 0.55), (bx + lean, y - h * rnd.uniform(0.75, 1.05))],
             width=max(1.2, h * 0.06), colour=colour)


def blob(c, x, y, r, fill, wobble=0.12, lobes=7, seed=0, outline=True, shaded=True):
    rnd = random.Random(seed)
    pts = []
    n = lobes * 2
    phase = rnd.uniform(0, math.pi)
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + wobble * math.sin(a * lobes / 2 + phase) + rnd.uniform(-wobble, wobble) * 0.5)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    path(c, smooth(pts), fill=c.shaded(fill) if shaded else fill, outline=outline)


def flower(c, x, y, r, petals="white", centre="yellow", n=5, outline=True, rotate=0):
    for i in range(n):
        a = math.radians(rotate) + 2 * math.pi * i / n
        ellipse(c, x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.45, r * 0.32,
                c.shaded(petals), outline=outline, rotate=math.degrees(a), stroke_width=c.line * 0.6)
    circle(c, x, y, r * 0.3, c.shaded(centre), outline=outline, stroke_width=c.line * 0.6)


def sun(c, x, y, r, rays=12):
    circle(c, x, y, r * 2.1, c.glow("sun_glow", 0.8), outline=False)
    for i in range(rays):
        a = 2 * math.pi * i / rays
        w = 0.13
        pts = [(x + math.cos(a - w) * r * 1.15, y + math.sin(a - w) * r * 1.15),
               (x + math.cos(a) * r * 1.65, y + math.sin(a) * r * 1.65),
               (x + math.cos(a + w) * r * 1.15, y + math.sin(a + w) * r * 1.15)]
        path(c, poly(pts), fill="sun_glow", outline=False, opacity=0.9)
    circle(c, x, y, r, c.shaded("sun", light=0.6, shade=0.1), stroke="#f3a712", stroke_width=c.line * 0.8)


def hills(c, y, amp, colour, seed=0, waves=3, outline=True):
    """A band of rolling ground from height y down to the picture's bottom."""
    rnd = random.Random(seed)
    pts = []
    steps = 12
    phase = rnd.uniform(0, 6.28)
    for i in range(steps + 1):
        px = -20 + (c.w + 40) * i / steps
        py = y + amp * math.sin(phase + waves * math.pi * i / steps) + rnd.uniform(-amp, amp) * 0.2
        pts.append((px, py))
    d = smooth(pts, closed=False) + " L%s %s L-20 %s Z" % (fmt(float(c.w + 20)), fmt(float(c.h + 20)),
                                                         fmt(float(c.h + 20)))
    top = lighter(col(colour), 0.18)
    path(c, d, fill=c.vertical([(0, top), (1, darker(col(colour), 0.12))]), outline=outline,
         stroke=darker(col(colour), 0.25), stroke_width=c.line * 0.6)


def sky(c, top="sky_high", bottom="sky_low"):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, top), (1, bottom)]), outline=False)


def meadow(c, horizon=0.62, seed=1, flowers=40):
    """The shared outdoor background: sky, sun, clouds, two bands of hills, grass and small flowers."""
    rnd = random.Random(seed)
    sky(c)
    sun(c, c.w * 0.76, c.h * 0.16, c.h * 0.07)
    for i, (fx, fy, fw) in enumerate([(0.18, 0.2, 0.22), (0.45, 0.12, 0.16), (0.64, 0.28, 0.13)]):
        cloud(c, c.w * fx, c.h * fy, c.w * fw)
    hills(c, c.h * horizon, c.h * 0.04, "grass_light", seed=seed, waves=2)
    hills(c, c.h * (horizon + 0.12), c.h * 0.03, "grass", seed=seed + 1, waves=3)
    for i in range(60):
        gx, gy = rnd.uniform(0, c.w), rnd.uniform(c.h * (horizon + 0.1), c.h)
        grass(c, gx, gy, c.h * 0.035, blades=4, seed=i, colour="grass_dark")
    for i in range(flowers):
        fx, fy = rnd.uniform(0, c.w), rnd.uniform(c.h * (horizon + 0.14), c.h * 0.98)
        flower(c, fx, fy, c.h * 0.014 * rnd.uniform(0.8, 1.3), petals=rnd.choice(TINTS[:4] + ["pink", "purple"]),
               outline=False, rotate=rnd.uniform(0, 72))


# ---------------------------------------------------------------- buttons
def round_button(c, colour):
    """A round, chunky button: a darker rim below, the shaded face, a soft highlight top left."""
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.42
    circle(c, cx, cy + r * 0.07, r, darker(col(colour), 0.35))
    circle(c, cx, cy, r, c.shaded(colour, light=0.45, shade=0.2))
    ellipse(c, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.18, "#ffffff", outline=False, opacity=0.45,
            rotate=-30)
    return cx, cy, r


def thick(c, strokes, w=2.8):
    """White strokes with an ink rim: every rim first, so crossing strokes read as one shape."""
    for pts in strokes:
        line(c, pts, width=c.line * w * 1.5)
    for pts in strokes:
        line(c, pts, width=c.line * w * 0.8, colour="#ffffff")


def arc_pts(cx, cy, r, a0, a1, n=10):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]



def tile_frame(c, top, bottom, r=None):
    """A chooser tile: a rounded square of a scene's colours; returns the inner box (x, y, w, h) and
    the clip id that keeps a drawing inside it."""
    pad = c.line * 0.7
    w, h = c.w - 2 * pad, c.h - 2 * pad
    r = c.w * 0.16 if r is None else r
    cid = c.uid("clip")
    c.defs.append('<clipPath id="%s"><rect %s/></clipPath>' % (cid, attrs(x=pad, y=pad, width=w, height=h, rx=r,
                                                                        ry=r)))
    rect(c, pad, pad, w, h, c.vertical([(0, top), (1, bottom)]), r=r, outline=False)
    return (pad, pad, w, h), cid, r


def tile_close(c, box, r):
    x, y, w, h = box
    ellipse(c, x + w * 0.3, y + h * 0.1, w * 0.25, h * 0.05, "#ffffff", outline=False, opacity=0.35)
    rect(c, x, y, w, h, "none", r=r)


def clipped(c, start, cid):
    """Wraps what was drawn since `start` (a Sub) in the clip."""
    start.wrap()
    c.items[-1] = c.items[-1].replace("<g ", '<g clip-path="url(#%s)" ' % cid, 1)


# ---------------------------------------------------------------- lettering as paths
# A round, chunky stroke alphabet on a 0..10 x 0..14 grid; each letter is a list of strokes.
GLYPHS = {
    "A": [[(0, 14), (5, 0), (10, 14)], [(2, 9), (8, 9)]],
    "B": [[(1, 0), (1, 14), (6, 14), ("q", 10, 14, 10, 10.5), ("q", 10, 7, 6, 7), (1, 7)],
          [(1, 0), (5.5, 0), ("q", 9, 0, 9, 3.5), ("q", 9, 7, 5.5, 7)]],
    "E": [[(9, 0), (1, 0), (1, 14), (9, 14)], [(1, 7), (7, 7)]],
    "K": [[(1, 0), (1, 14)], [(9, 0), (1, 8)], [(4, 5.5), (9.5, 14)]],
    "L": [[(1, 0), (1, 14), (9, 14)]],
    "N": [[(1, 14), (1, 0), (9, 14), (9, 0)]],
    "O": [["o", 5, 7, 4.5, 7]],
    "W": [[(0, 0), (2.5, 14), (5, 4), (7.5, 14), (10, 0)]],
    # Digits, for the number buttons that a game asks for.
    "0": [["o", 5, 7, 4.2, 7]],
    "1": [[(2, 3), (6, 0), (6, 14)], [(2.5, 14), (9, 14)]],
    "2": [[(1, 3.5), ("q", 1.5, 0, 5, 0), ("q", 9, 0, 9, 3.8), ("q", 9, 6.5, 5.5, 9), (1, 14), (9.5, 14)]],
    "3": [[(1, 1.5), ("q", 4, 0, 6, 0), ("q", 9, 0, 9, 3.4), ("q", 9, 6.5, 4.5, 6.7), ("q", 9.5, 7, 9.5, 10.3),
           ("q", 9.5, 14, 5, 14), ("q", 2, 14, 0.5, 12)]],
    "4": [[(7, 14), (7, 0), (0.5, 9.5), (10, 9.5)]],
    "5": [[(9, 0), (2, 0), (1.5, 6), ("q", 4, 5, 5.5, 5), ("q", 9.5, 5, 9.5, 9.5), ("q", 9.5, 14, 5, 14),
           ("q", 2, 14, 0.5, 12)]],
    "6": [[(8, 0.8), ("q", 6.5, 0, 5, 0), ("q", 0.8, 0, 0.8, 8.5), ("q", 0.8, 14, 5, 14), ("q", 9.2, 14, 9.2, 9.5),
           ("q", 9.2, 5.5, 5, 5.5), ("q", 1.5, 5.5, 0.8, 8.5)]],
    "7": [[(0.5, 0), (9.5, 0), (4, 14)]],
    "8": [["o", 5, 3.6, 3.6, 3.6], ["o", 5, 10.2, 4.3, 3.8]],
    "9": [[(9.2, 5.5), ("q", 8.5, 8.5, 5, 8.5), ("q", 0.8, 8.5, 0.8, 4.5), ("q", 0.8, 0, 5, 0), ("q", 9.2, 0, 9.2, 5.5),
           ("q", 9.2, 14, 5, 14), ("q", 3.5, 14, 2, 13.2)]],
}


def glyph_path(ch, x, y, size, table=GLYPHS, sweep=1):
    """The strokes of one character of `table` as SVG path data, with its top-left corner at (x, y);
    `sweep` is the arc sweep flag of its rings (1 clockwise, 0 counter-clockwise)."""
    k = size / 14.0
    out = []
    for stroke in table[ch]:
        if stroke[0] == "o":
            _, cx, cy, rx, ry = stroke
            cx, cy, rx, ry = x + cx * k, y + cy * k, rx * k, ry * k
            arc = "A%%s %%s 0 1 %d %%s %%s" % sweep
            out.append(("M%s %s " + arc + " " + arc) % tuple(fmt(float(v)) for v in (
                cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)))
            continue
        d = []
        for i, p in enumerate(stroke):
            if p[0] == "q":
                d.append("Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x + p[1] * k, y + p[2] * k, x + p[3] * k,
                                                                          y + p[4] * k)))
            else:
                d.append(("M" if i == 0 else "L") + "%s %s" % (fmt(float(x + p[0] * k)), fmt(float(y + p[1] * k))))
        out.append(" ".join(d))
    return " ".join(out)


def lettering(c, text, cx, y, size, colours, spacing=0.9, tilt=4):
    """A word in the stroke alphabet, centred on cx, each letter in its own colour and a little tilted,
    outlined in ink with a white rim."""
    adv = size * 10 / 14 + size * spacing * 0.45
    x0 = cx - adv * len(text) / 2 + size * spacing * 0.225
    weight = size * 0.2
    for pass_ in range(3):
        for i, ch in enumerate(text):
            x = x0 + i * adv
            d = glyph_path(ch, x, y + (size * 0.06 if i % 2 else 0), size)
            rot = "rotate(%s %s %s)" % (fmt(float(tilt if i % 2 else -tilt)), fmt(float(x + size * 0.36)),
                                        fmt(float(y + size / 2)))
            if pass_ == 0:
                c.add('<path %s/>' % attrs(d=d, fill="none", transform=rot, **stroke_kw(c, weight + c.line * 3.2)))
            elif pass_ == 1:
                c.add('<path %s/>' % attrs(d=d, fill="none", transform=rot,
                                           **stroke_kw(c, weight + c.line * 1.4, "#ffffff")))
            else:
                colour = colours[i % len(colours)]
                c.add('<path %s/>' % attrs(d=d, fill="none", transform=rot, **stroke_kw(c, weight, colour)))
                c.add('<path %s/>' % attrs(d=d, fill="none", transform="%s translate(%s %s)" % (
                    rot, fmt(-weight * 0.12), fmt(-weight * 0.14)), **stroke_kw(c, weight * 0.3, lighter(colour, 0.55)),
                    opacity=0.7))


# ---------------------------------------------------------------- sheets
def pack(sheet_w, sheet_h, frame_w, frame_h, count, draw_frame, shown=1.0, name="sheet"):
    """A sheet of `count` frames: frame i at column i mod cols, row i div cols, where cols is the
    number of whole frames across the sheet. draw_frame(canvas, i) draws frame i (from 0) in a canvas
    of the frame's size; each frame is clipped to its cell."""
    cols = sheet_w // frame_w
    rows = -(-count // cols)
    if cols < 1 or rows * frame_h > sheet_h:
        raise ValueError("%s: %d frames of %dx%d do not fit a %dx%d sheet" % (name, count, frame_w, frame_h,
                                                                            sheet_w, sheet_h))
    out = []
    for i in range(count):
        fc = Canvas(frame_w, frame_h, shown, "%s_f%d" % (name, i))
        draw_frame(fc, i)
        x, y = (i % cols) * frame_w, (i // cols) * frame_h
        out.append('<svg x="%d" y="%d" width="%d" height="%d" viewBox="0 0 %d %d" overflow="hidden">%s</svg>'
                   % (x, y, frame_w, frame_h, frame_w, frame_h, fc.body()))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (sheet_w, sheet_h, sheet_w, sheet_h, "".join(out)))


def ease_in_out(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


# ---------------------------------------------------------------- registration
REGISTRY = {}  # file -> (kind, function, options)
MODULES = {}   # table name -> its generator module, so one scene's drawing can reuse another's


# density: pixels per base unit of the file, when not the build's own. A picture only ever shown at
# 0.4 x SCALE or less is as sharp at 1 up to SCALE 2.5, and a quarter of the pixels to decode.
def picture(file, shown=1.0, density=None):
    """Registers a drawing of a single picture: fn(canvas)."""
    def deco(fn):
        REGISTRY[file] = ("picture", fn, {"shown": shown, "density": density})
        return fn
    return deco


def sheet(file, shown=1.0, density=None):
    """Registers a drawing of an image sheet's frames: fn(canvas, i, count)."""
    def deco(fn):
        REGISTRY[file] = ("sheet", fn, {"shown": shown, "density": density})
        return fn
    return deco

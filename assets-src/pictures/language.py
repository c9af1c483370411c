"""The fourteen flags of the language screen (also shown, one at a time, in the menu's help window).
Each is a friendly waving flag of our own drawing: the colours and big shapes of the country's flag,
no fine detail."""
import math

from style import *

RED, WHITE, BLUE = "#e3342f", "#ffffff", "#2452b8"
YELLOW, GREEN, SAFFRON, NAVY = "#ffd21f", "#1f9a4a", "#ff9933", "#1b2a80"


def waving(c, draw, pad=None):
    """A flag of the canvas minus a margin, its edges waving, folds shaded, outlined; the margin
    leaves room for the wave and the outline inside the picture."""
    if pad is None:
        pad = c.line * 0.5 + c.h * 0.05 + 2
    x0, y0, x1, y1 = pad, pad, c.w - pad, c.h - pad
    w, h = x1 - x0, y1 - y0
    amp = h * 0.05
    top = [(x0 + w * k / 8, y0 + amp * math.sin(k / 8 * 2 * math.pi)) for k in range(9)]
    bot = [(x1 - w * k / 8, y1 + amp * math.sin((8 - k) / 8 * 2 * math.pi)) for k in range(9)]
    d = smooth(top, closed=False) + " L" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in bot[:1])
    d += " " + smooth(bot, closed=False).replace("M", "L", 1) + " Z"
    cid = c.uid("clip")
    c.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
    inner = Sub(c)
    draw(c, x0, y0 - amp, w, h + 2 * amp)
    # The folds: light on the crests, shade in the troughs, and the light from the top left.
    fid = c.uid("l")
    stops = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
        fmt(k / 16), "#ffffff" if math.sin(k / 16 * 2 * math.pi) < 0 else "#000000",
        fmt(abs(math.sin(k / 16 * 2 * math.pi)) * 0.18)) for k in range(17))
    c.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (fid, stops))
    rect(c, 0, 0, c.w, c.h, "url(#%s)" % fid, outline=False)
    gid = c.uid("r")
    c.defs.append('<radialGradient id="%s" cx="0.2" cy="0.1" r="1.1"><stop offset="0" stop-color="#fff" '
                  'stop-opacity="0.35"/><stop offset="0.5" stop-color="#fff" stop-opacity="0"/>'
                  '<stop offset="1" stop-color="#000" stop-opacity="0.22"/></radialGradient>' % gid)
    rect(c, 0, 0, c.w, c.h, "url(#%s)" % gid, outline=False)
    inner.wrap()
    c.items[-1] = c.items[-1].replace("<g ", '<g clip-path="url(#%s)" ' % cid, 1)
    path(c, d, fill="none")


def stripes(colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))

    def draw(c, x, y, w, h):
        at_ = 0.0
        for colour, k in zip(colours, weights):
            if vertical:
                rect(c, x + w * at_ / total, y, w * k / total + 0.5, h, colour, outline=False)
            else:
                rect(c, x, y + h * at_ / total, w, h * k / total + 0.5, colour, outline=False)
            at_ += k
    return draw


def star_shape(c, x, y, r, fill, rotate=0):
    star(c, x, y, r, fill=fill, inner=0.42, rotate=rotate, outline=False)


def with_(base, extra):
    def draw(c, x, y, w, h):
        base(c, x, y, w, h)
        extra(c, x, y, w, h)
    return draw


def china(c, x, y, w, h):
    rect(c, x, y, w, h, RED, outline=False)
    star_shape(c, x + w * 0.18, y + h * 0.3, h * 0.17, YELLOW)
    for k, (sx, sy) in enumerate(((0.33, 0.14), (0.39, 0.25), (0.39, 0.41), (0.33, 0.52))):
        star_shape(c, x + w * sx, y + h * sy, h * 0.06, YELLOW, rotate=20 * k)


def union(c, x, y, w, h):
    rect(c, x, y, w, h, BLUE, outline=False)
    for width, colour in ((h * 0.2, WHITE), (h * 0.07, RED)):
        line(c, [(x, y), (x + w, y + h)], width=width, colour=colour, stroke_linecap="butt")
        line(c, [(x + w, y), (x, y + h)], width=width, colour=colour, stroke_linecap="butt")
    rect(c, x + w * 0.42, y, w * 0.16, h, WHITE, outline=False)
    rect(c, x, y + h * 0.37, w, h * 0.26, WHITE, outline=False)
    rect(c, x + w * 0.455, y, w * 0.09, h, RED, outline=False)
    rect(c, x, y + h * 0.42, w, h * 0.16, RED, outline=False)


def turkey(c, x, y, w, h):
    rect(c, x, y, w, h, RED, outline=False)
    circle(c, x + w * 0.36, y + h / 2, h * 0.25, WHITE, outline=False)
    circle(c, x + w * 0.4, y + h / 2, h * 0.2, RED, outline=False)
    star_shape(c, x + w * 0.55, y + h / 2, h * 0.12, WHITE, rotate=-18)


def korea(c, x, y, w, h):
    rect(c, x, y, w, h, WHITE, outline=False)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.24
    circle(c, cx, cy, r, BLUE, outline=False)
    path(c, "M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z" % tuple(fmt(float(v)) for v in (
        cx - r, cy, r, r, cx + r, cy, r / 2, r / 2, cx, cy, r / 2, r / 2, cx - r, cy)), fill=RED, outline=False,
         transform="rotate(-30 %s %s)" % (fmt(float(cx)), fmt(float(cy))))
    # Four groups of bars at the corners.
    for (sx, sy), rot in (((0.18, 0.22), 35), ((0.82, 0.22), -35), ((0.18, 0.78), -35), ((0.82, 0.78), 35)):
        px, py = x + w * sx, y + h * sy
        for k in range(3):
            off = (k - 1) * h * 0.055
            c.add('<rect %s/>' % attrs(x=px - h * 0.09, y=py + off - h * 0.018, width=h * 0.18, height=h * 0.036,
                                       fill=INK, transform="rotate(%s %s %s)" % (rot, fmt(float(px)), fmt(float(py)))))


def portugal(c, x, y, w, h):
    rect(c, x, y, w * 0.4, h, GREEN, outline=False)
    rect(c, x + w * 0.4, y, w * 0.6, h, RED, outline=False)
    circle(c, x + w * 0.4, y + h / 2, h * 0.22, "none", outline=True, stroke=YELLOW, stroke_width=h * 0.06)
    path(c, "M%s %s h%s v%s q0 %s %s %s q%s 0 %s %s Z" % tuple(fmt(float(v)) for v in (
        x + w * 0.4 - h * 0.1, y + h * 0.4, h * 0.2, h * 0.14, h * 0.1, -h * 0.1, h * 0.1, -h * 0.1, -h * 0.1,
        -h * 0.1)), fill=WHITE, stroke=RED, stroke_width=h * 0.02)


def india(c, x, y, w, h):
    stripes([SAFFRON, WHITE, GREEN])(c, x, y, w, h)
    cx, cy, r = x + w / 2, y + h / 2, h * 0.13
    circle(c, cx, cy, r, "none", outline=True, stroke=NAVY, stroke_width=h * 0.025)
    for k in range(12):
        a = math.pi * k / 12
        line(c, [(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
             width=h * 0.012, colour=NAVY)


def japan(c, x, y, w, h):
    rect(c, x, y, w, h, WHITE, outline=False)
    circle(c, x + w / 2, y + h / 2, h * 0.28, "#d7263d", outline=False)


def vietnam(c, x, y, w, h):
    rect(c, x, y, w, h, RED, outline=False)
    star_shape(c, x + w / 2, y + h / 2 + h * 0.02, h * 0.3, YELLOW)


FLAGS = {
    "flagTailand.png": stripes([RED, WHITE, BLUE, WHITE, RED], weights=[1, 1, 2, 1, 1]),
    "flagSpanish.png": stripes([RED, YELLOW, RED], weights=[1, 2, 1]),
    "flagGerman.png": stripes(["#222222", "#dd1c1a", "#ffcc00"]),
    "flagEnglish.png": union,
    "flagChina.png": china,
    "flagItalian.png": stripes(["#1f9a4a", WHITE, "#d6262f"], vertical=True),
    "flagTurkey.png": turkey,
    "flagKorean.png": korea,
    "flagPortugal.png": portugal,
    "flagFrench.png": stripes(["#2a4eb3", WHITE, "#e33b3b"], vertical=True),
    "flagRussian.png": stripes([WHITE, "#2a5cc7", "#db2b2b"]),
    "flagHindi.png": india,
    "flagJapan.png": japan,
    "flagVietnam.png": vietnam,
}

for _file, _draw in FLAGS.items():
    picture(_file, shown=0.4, density=1)(lambda c, _draw=_draw: waving(c, _draw))

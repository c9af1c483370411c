"""The ice-cream game: the ice-cream parlour and ten ice creams, each a row of five steps of its making."""
import random

from style import *

# Each ice cream: its holder ("cone" or "cup"), three scoops and a topping.
CREAMS = [
    ("cone", ("pink", "cream", "#8b5a2b"), "cherry"), ("cup", ("mint", "yellow", "pink"), "sprinkles"),
    ("cone", ("#8b5a2b", "cream", "pink"), "wafer"), ("cone", ("yellow", "orange", "red"), "cherry"),
    ("cup", ("purple", "pink", "cream"), "star"), ("cone", ("cyan", "mint", "cream"), "sprinkles"),
    ("cup", ("red", "cream", "#8b5a2b"), "cherry"), ("cone", ("orange", "yellow", "mint"), "star"),
    ("cup", ("cream", "#8b5a2b", "pink"), "wafer"), ("cone", ("pink", "purple", "cyan"), "sprinkles"),
]


# Where the ice creams stand, in the background's units: the row of five being made ends near y 245
# to 258 (the screen's shape moves it a little), so it stands on a shelf; the three pieces to choose
# from end near y 500 to 510, on the counter.
SHELF_Y = 252
COUNTER_Y = 505


def shelf(c, x0, x1, y):
    edge = dict(stroke=col("wood_dark"), stroke_width=c.line * 0.5)
    for x in (x0 + 40, x1 - 40):
        path(c, poly([(x - 10, y + 12), (x + 10, y + 12), (x + 4, y + 40), (x - 4, y + 40)]),
             fill=c.shaded("wood", light=0.3), **edge)
    rect(c, x0, y, x1 - x0, 14, c.shaded("wood_light", light=0.3), r=4, **edge)


def jar(c, x, y, colour):
    """A glass jar of sprinkles on a shelf (its foot at y)."""
    edge = dict(stroke=darker(col("grey"), 0.3), stroke_width=c.line * 0.5)
    rect(c, x - 22, y - 56, 44, 56, c.shaded("#eef7fb", light=0.3), r=10, **edge)
    rect(c, x - 18, y - 34, 36, 30, colour, r=8, outline=False, opacity=0.85)
    rnd = random.Random(int(x))
    for _ in range(8):
        rect(c, x + rnd.uniform(-14, 10), y - rnd.uniform(10, 30), 7, 3, rnd.choice(["white", "yellow", "cyan", "red"]),
             r=1, outline=False)
    rect(c, x - 24, y - 64, 48, 12, c.shaded("pink", light=0.3), r=5, **edge)


@picture("fonIcecream.jpg")
def background(c):
    # A sunny parlour: a softly striped wall under an awning, a shelf along the wall where the ice
    # cream being made stands, jars and a stack of cones at its ends, and the counter in front.
    w, h = c.w, c.h
    rect(c, 0, 0, w, h, "#fff3f7", outline=False)
    for k in range(16):
        rect(c, k * w / 16 + w / 32, 0, w / 32, h, "#ffe9f1", outline=False)
    for k in range(12):
        x = k * w / 11
        path(c, "M%s 0 L%s %s Q%s %s %s %s L%s 0 Z" % tuple(fmt(float(v)) for v in (
            x - w / 22, x - w / 22, h * 0.09, x, h * 0.15, x + w / 22, h * 0.09, x + w / 22)),
             fill=("#ff9dbc" if k % 2 else "#ffffff"), stroke=darker(col("#ff9dbc"), 0.2), stroke_width=c.line * 0.5)
    # two round windows with the sky in them, high on the wall at the sides
    for x in (w * 0.08, w * 0.92):
        circle(c, x, h * 0.3, 46, c.vertical([(0, "sky"), (1, "sky_low")]), stroke=col("wood"), stroke_width=c.line * 1.2)
        cloud(c, x + 6, h * 0.31, 40)
        line(c, [(x - 46, h * 0.3), (x + 46, h * 0.3)], width=c.line * 0.6, colour="wood")
        line(c, [(x, h * 0.3 - 46), (x, h * 0.3 + 46)], width=c.line * 0.6, colour="wood")
    shelf(c, 120, w - 120, SHELF_Y)
    for x, colour in ((150, "mint"), (w - 150, "yellow")):
        jar(c, x, SHELF_Y, col(colour))
    # a stack of empty cones standing in a holder on the counter, far from the pieces
    for x in (70, w - 70):
        for k in range(4):
            path(c, poly([(x - 18, COUNTER_Y - 66 - k * 12), (x + 18, COUNTER_Y - 66 - k * 12), (x, COUNTER_Y - 24 - k * 12)]),
                 fill=c.shaded("#e9b46a", light=0.3), stroke=col("wood"), stroke_width=c.line * 0.5)
        rect(c, x - 24, COUNTER_Y - 36, 48, 34, c.shaded("pink", light=0.3), r=6, stroke=darker(col("pink"), 0.3),
             stroke_width=c.line * 0.5)
    # the counter: a cream top and a wooden front with panels
    edge = dict(stroke=col("wood_dark"), stroke_width=c.line * 0.6)
    rect(c, -10, COUNTER_Y + 10, w + 20, h - COUNTER_Y, c.vertical([(0, "wood_light"), (1, "wood")]), **edge)
    for k in range(6):
        px = k * w / 6
        rect(c, px + 16, COUNTER_Y + 30, w / 6 - 32, h - COUNTER_Y - 46, "none", r=8,
             stroke=lighter(col("wood_light"), 0.3), stroke_width=c.line * 0.6, opacity=0.8)
    rect(c, -10, COUNTER_Y - 4, w + 20, 18, c.shaded("#fff4dc", light=0.2), r=6, **edge)


def holder(c, kind, cx, y, w):
    if kind == "cone":
        # A fat waffle cone with a rounded tip and a criss-cross of waffle lines inside it.
        tip = y + w * 1.0
        d = "M%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - w * 0.48, y, cx + w * 0.48, y, cx + w * 0.1, tip - w * 0.06, cx, tip + w * 0.02, cx - w * 0.1,
            tip - w * 0.06))
        path(c, d, fill=c.shaded("#e9b46a"), outline=False)
        cid = c.uid("clip")
        c.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        hatch = Sub(c)
        step = w * 0.22
        for k in range(-4, 5):
            x0 = cx + k * step
            line(c, [(x0 - w * 0.6, y), (x0 + w * 0.6, tip)], width=c.line * 0.45, colour="wood")
            line(c, [(x0 + w * 0.6, y), (x0 - w * 0.6, tip)], width=c.line * 0.45, colour="wood")
        clipped(c, hatch, cid)
        path(c, d)
    else:
        path(c, poly([(cx - w * 0.5, y), (cx + w * 0.5, y), (cx + w * 0.36, y + w * 0.8),
                      (cx - w * 0.36, y + w * 0.8)]), fill=c.shaded("cyan"))
        for k in (-1, 1):
            circle(c, cx + k * w * 0.2, y + w * 0.38, w * 0.07, "#ffffff", outline=False, opacity=0.6)
        rect(c, cx - w * 0.52, y - 5, w * 1.04, 12, c.shaded("#ffffff"), r=6, stroke_width=c.line * 0.6)


def scoop(c, colour, cx, y, r, seed):
    blob(c, cx, y, r * 0.95, colour, wobble=0.04, lobes=6, seed=seed)
    ellipse(c, cx - r * 0.35, y - r * 0.35, r * 0.25, r * 0.13, "#ffffff", outline=False, opacity=0.5, rotate=-30)


def topping(c, kind, cx, y, r):
    if kind == "cherry":
        line(c, [(cx, y - r * 0.4), (cx + r * 0.3, y - r * 1.0)], width=c.line * 0.7, colour="wood_dark")
        circle(c, cx, y - r * 0.3, r * 0.35, c.shaded("red"))
    elif kind == "wafer":
        rect(c, cx + r * 0.1, y - r * 1.1, r * 0.35, r * 1.0, "wood_light", r=3, stroke_width=c.line * 0.6)
    elif kind == "star":
        star(c, cx, y - r * 0.45, r * 0.5, fill="yellow")
    else:
        rnd = random.Random(5)
        for _ in range(9):
            x, yy = cx + rnd.uniform(-r, r) * 0.8, y + rnd.uniform(-r * 0.3, r * 1.4)
            rect(c, x, yy, r * 0.2, r * 0.07, rnd.choice(["red", "yellow", "cyan", "white", "green"]), r=2,
                 outline=False)


def make(k):
    kind, scoops, top = CREAMS[k]

    def draw(c, i, n):
        # Step 1 the empty holder, 2 to 4 one scoop more each, 5 the topping.
        # Fat scoops and a wide holder fill the narrow frame, with room inside its edge for the line.
        cx, w = c.w / 2, c.w - 2 * c.line
        r = c.w / 2 - c.line * 0.9
        base = c.h - w * 1.02 - c.line
        holder(c, kind, cx, base, w)
        for s in range(min(i, 3)):
            scoop(c, scoops[s], cx, base - r * 0.42 - s * r * 0.86, r * (1 - s * 0.06), seed=k * 3 + s)
        if i == 4:
            topping(c, top, cx, base - r * 0.42 - 2 * r * 0.86 - r * 0.55, r * 0.8)
    sheet("icecream%d_strip5.png" % (k + 1), shown=0.5)(draw)


for _k in range(10):
    make(_k)


def tile(c, box):
    """The chooser's tile: a cone and a cup, finished, side by side on the counter."""
    x, y, w, h = box
    k = 0.46
    rect(c, x, y + h * 0.86, w, h * 0.2, c.vertical([(0, "wood_light"), (1, "wood")]), outline=False)
    for n, dx in ((2, 0.3), (1, 0.68)):
        fc = Canvas(87, 244, 0.5 * k / 0.7, "tile_cream%d" % n)
        REGISTRY["icecream%d_strip5.png" % n][1](fc, 4, 5)
        c.defs.extend(fc.defs)
        c.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(x + w * dx - 87 * k / 2), fmt(y + h * 0.92 - 244 * k),
                                                                   fmt(k), "".join(fc.items)))

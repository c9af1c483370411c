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


@picture("fonIcecream.jpg")
def background(c):
    # A sunny parlour: striped wall, an awning at the top, a counter at the bottom.
    rect(c, 0, 0, c.w, c.h, "#fff0f6", outline=False)
    for k in range(16):
        rect(c, k * c.w / 16 + c.w / 32, 0, c.w / 32, c.h, "#ffe3ef", outline=False)
    for k in range(12):
        x = k * c.w / 11
        path(c, "M%s 0 L%s %s Q%s %s %s %s L%s 0 Z" % tuple(fmt(float(v)) for v in (
            x - c.w / 22, x - c.w / 22, c.h * 0.09, x, c.h * 0.15, x + c.w / 22, c.h * 0.09, x + c.w / 22)),
             fill=("#ff7fa8" if k % 2 else "#ffffff"), stroke_width=c.line * 0.5)
    rect(c, -10, c.h * 0.86, c.w + 20, c.h * 0.2, c.vertical([(0, "wood_light"), (1, "wood")]), stroke_width=c.line * 0.6)
    rect(c, -10, c.h * 0.84, c.w + 20, c.h * 0.04, "#fff4dc", stroke_width=c.line * 0.6)


def holder(c, kind, cx, y, w):
    if kind == "cone":
        path(c, poly([(cx - w * 0.42, y), (cx + w * 0.42, y), (cx, y + w * 1.25)]), fill=c.shaded("wood_light"))
        for k in range(3):
            line(c, [(cx - w * 0.36 + k * w * 0.3, y + 3), (cx + w * 0.1 + k * w * 0.1 - w * 0.05, y + w * (0.9 - k * 0.2))],
                 width=c.line * 0.4, colour="wood")
    else:
        path(c, poly([(cx - w * 0.48, y), (cx + w * 0.48, y), (cx + w * 0.33, y + w * 0.75),
                      (cx - w * 0.33, y + w * 0.75)]), fill=c.shaded("cyan"))
        rect(c, cx - w * 0.5, y - 4, w, 10, c.shaded("#ffffff"), r=5, stroke_width=c.line * 0.6)


def scoop(c, colour, cx, y, r, seed):
    blob(c, cx, y, r, colour, wobble=0.05, lobes=6, seed=seed)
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
        cx, w = c.w / 2, c.w * 0.8
        base = c.h * 0.66
        holder(c, kind, cx, base, w)
        r = w * 0.4
        for s in range(min(i, 3)):
            scoop(c, scoops[s], cx, base - r * 0.5 - s * r * 1.1, r * (1 - s * 0.08), seed=k * 3 + s)
        if i == 4:
            topping(c, top, cx, base - r * 0.5 - 2 * r * 1.1 - r * 0.6, r * 0.8)
    sheet("icecream%d_strip5.png" % (k + 1), shown=0.5)(draw)


for _k in range(10):
    make(_k)


def tile(c, box):
    x, y, w, h = box
    fc = Canvas(87, 244, 0.5 * 0.45 / 0.7, "tile_cream")
    REGISTRY["icecream1_strip5.png"][1](fc, 4, 5)
    c.defs.extend(fc.defs)
    c.add('<g transform="translate(%s %s) scale(0.45)">%s</g>' % (fmt(x + w / 2 - 87 * 0.45 / 2), fmt(y + h * 0.02),
                                                                 "".join(fc.items)))

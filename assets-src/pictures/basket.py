"""The mushroom basket game: a forest glade, a wicker basket, mushrooms of two colours that show
their numbers, the colour chips and digits of the baskets, and the cross mark."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402
from _learning import mushroom, number, shine  # noqa: E402

CAPS = {1: "purple", 2: "orange"}  # gribP and gribY


@picture("fonBasket.jpg")
def background(c):
    sky(c, "#8fd3f4", "#dff4fb")
    for x, y, r in ((90, 250, 110), (230, 210, 130), (760, 220, 125), (900, 260, 105), (480, 190, 90)):
        rect(c, x - 14, y, 28, 260, "wood_dark", outline=False, opacity=0.55)
        blob(c, x, y, r, "grass_dark", wobble=0.1, lobes=6, seed=x, outline=False)
    # The five mushrooms stand in a row (x 230 to 730) with their feet near y 262 to 272 whatever the
    # screen's shape: the forest floor rises there into a mossy bank, with tufts beside each stem.
    path(c, smooth([(60, 330), (150, 262), (300, 246), (480, 242), (660, 246), (810, 262), (900, 330)], closed=False)
         + " Z", fill=c.vertical([(0, "grass_light"), (0.5, "grass")]), stroke=darker(col("grass"), 0.22),
         stroke_width=c.line * 0.5)
    hills(c, 330, 14, "grass", seed=7, waves=2)
    hills(c, 470, 10, "grass_light", seed=3, waves=3)
    for k in range(5):
        for side in (-1, 1):
            grass(c, 230 + 125 * k + side * 34, 276, 26, blades=4, seed=k * 2 + (side > 0),
                  colour=mix("grass_dark", "grass", 0.2))
    for k in range(4):
        grass(c, 292 + 125 * k, 262, 18, blades=3, seed=20 + k, colour=mix("grass_dark", "grass", 0.35))
    for i, (x, y) in enumerate(((60, 600), (200, 560), (380, 610), (600, 575), (820, 600), (930, 540))):
        grass(c, x, y, 40, blades=6, seed=i)
    for x, y in ((120, 420), (850, 430)):
        mushroom(c, x, y, 46, cap="red")


@picture("basket.png", shown=0.65)
def basket(c):
    w, h = c.w, c.h
    path(c, "M%s %s Q%s %s %s %s" % (w * 0.2, h * 0.42, w * 0.5, -h * 0.18, w * 0.8, h * 0.42),
         stroke=col("wood_dark"), stroke_width=c.line * 3.2, outline=False)
    path(c, "M%s %s Q%s %s %s %s" % (w * 0.2, h * 0.42, w * 0.5, -h * 0.18, w * 0.8, h * 0.42),
         stroke=col("wood_light"), stroke_width=c.line * 1.4, outline=False)
    body = "M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        w * 0.05, h * 0.4, w * 0.95, h * 0.4, w * 0.9, h * 0.94, w * 0.75, h * 0.95,
        w * 0.25, h * 0.95, w * 0.1, h * 0.94, w * 0.05, h * 0.4)
    path(c, body, fill=c.shaded("wood_light", cx=0.3, cy=0.2))
    for i in range(1, 6):
        y = h * (0.4 + 0.1 * i)
        line(c, [(w * 0.08, y), (w * 0.92, y)], width=c.line * 0.6, colour="wood_dark")
    for i in range(1, 8):
        x = w * (0.05 + 0.1125 * i)
        line(c, [(x, h * 0.42), (w * 0.5 + (x - w * 0.5) * 0.85, h * 0.93)], width=c.line * 0.6, colour="wood_dark")
    rect(c, w * 0.02, h * 0.34, w * 0.96, h * 0.1, c.shaded("wood"), r=h * 0.05)


@sheet("gribi_strip2.png", shown=0.7)
def chips(c, i, n):
    circle(c, c.w / 2, c.h / 2, c.w * 0.44, c.shaded("cream"))
    mushroom(c, c.w / 2, c.h * 0.52, c.w * 0.7, cap=CAPS[i + 1], spots=False)


def mushroom_sheet(colour):
    def draw(c, i, n):
        x, y = c.w / 2, c.h / 2
        s = c.h * 0.92  # the stem ends inside the frame
        path(c, smooth([(x - s * 0.16, y + s * 0.02), (x + s * 0.16, y + s * 0.02), (x + s * 0.19, y + s * 0.46),
                        (x - s * 0.19, y + s * 0.46)]), fill=c.shaded("cream"))
        face(c, x, y + s * 0.2, s * 0.28, cheeks=True)
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (x - s * 0.49, y + s * 0.08, x - s * 0.44, y - s * 0.48, x,
                                                    y - s * 0.48, x + s * 0.44, y - s * 0.48, x + s * 0.49, y + s * 0.08)
        path(c, d, fill=c.shaded(colour))
        shine(c, x - s * 0.24, y - s * 0.26, s * 0.08, s * 0.05)
        number(c, str(i + 1), x, y - s * 0.16, s * 0.34)
    return draw


sheet("gribP_strip5.png", shown=0.65)(mushroom_sheet(CAPS[1]))
sheet("gribY_strip5.png", shown=0.65)(mushroom_sheet(CAPS[2]))


@sheet("numbers_strip11.png", shown=0.7)
def digits(c, i, n):
    rect(c, c.w * 0.06, c.h * 0.06, c.w * 0.88, c.h * 0.88, c.shaded("cream"), r=c.h * 0.2)
    number(c, str(i), c.w / 2, c.h / 2, c.h * 0.62, colour="blue")


@picture("no.png", shown=0.65)
def no(c):
    circle(c, c.w / 2, c.h / 2, c.w * 0.42, c.shaded("red"))
    for d in ("M%s %s L%s %s" % (c.w * 0.33, c.h * 0.33, c.w * 0.67, c.h * 0.67),
              "M%s %s L%s %s" % (c.w * 0.67, c.h * 0.33, c.w * 0.33, c.h * 0.67)):
        path(c, d, stroke=col(INK), stroke_width=c.w * 0.13 + c.line * 2, outline=False, stroke_linecap="round")
    for d in ("M%s %s L%s %s" % (c.w * 0.33, c.h * 0.33, c.w * 0.67, c.h * 0.67),
              "M%s %s L%s %s" % (c.w * 0.67, c.h * 0.33, c.w * 0.33, c.h * 0.67)):
        path(c, d, stroke="#ffffff", stroke_width=c.w * 0.13, outline=False, stroke_linecap="round")

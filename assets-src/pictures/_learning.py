"""Drawings that several learning games share: digits drawn as strokes, and fruit, vegetables and
berries (the plant sorting game sorts them, the food puzzle lays them out as silhouettes)."""
import math

from style import *

# Digits as strokes on a 10 x 14 grid, like the stroke alphabet of the lettering.
DIGITS = {
    "0": [["o", 5, 7, 4.2, 6.6]],
    "1": [[(2.5, 3.5), (6, 0.5), (6, 14)], [(3, 14), (9, 14)]],
    "2": [[(1.2, 3.6), ("q", 2, 0.4, 5, 0.4), ("q", 9, 0.6, 8.8, 4.2), ("q", 8.4, 7, 1.2, 14), (9, 14)]],
    "3": [[(1.4, 1.6), ("q", 5, -0.6, 8, 1.6), ("q", 9.6, 5.4, 4.4, 6.6), ("q", 10, 7.4, 8.6, 12),
           ("q", 5.4, 15.6, 1.2, 12.4)]],
    "4": [[(7, 14), (7, 0.6), (0.8, 9.8), (9.6, 9.8)]],
    "5": [[(8.6, 0.6), (2, 0.6), (1.4, 6.4), ("q", 8.8, 4, 9, 9.4), ("q", 8.4, 15, 1.2, 12.6)]],
    "6": [[(8, 1.2), ("q", 1, 1.2, 1, 9.4)], ["o", 5, 9.6, 4, 4.2]],
    "7": [[(1, 0.6), (9, 0.6), (3.6, 14)]],
    "8": [["o", 5, 3.6, 3.4, 3.2], ["o", 5, 10.3, 4.1, 3.6]],
    "9": [["o", 5, 4.6, 4, 4.2], [(9, 4.6), ("q", 9, 12.8, 2, 13.6)]],
}


def number(c, text, cx, cy, size, colour="white", outline_colour=INK):
    """A number in chunky strokes centred on (cx, cy): a dark rim, then the colour, then a light line."""
    w = size * 10 / 14.0
    gap = size * 0.18
    total = len(text) * w + (len(text) - 1) * gap
    weight = size * 0.2
    ds = [glyph_path(ch, cx - total / 2 + i * (w + gap), cy - size / 2, size, DIGITS, sweep=0)
          for i, ch in enumerate(text)]
    for d in ds:
        path(c, d, stroke=col(outline_colour), stroke_width=weight + c.line * 2.4, stroke_linecap="round",
             stroke_linejoin="round", outline=False)
    for d in ds:
        path(c, d, stroke=col(colour), stroke_width=weight, stroke_linecap="round", stroke_linejoin="round",
             outline=False)
    for d in ds:
        path(c, d, stroke=lighter(col(colour), 0.6), stroke_width=weight * 0.28, stroke_linecap="round",
             stroke_linejoin="round", outline=False, opacity=0.6,
             transform="translate(%s %s)" % (fmt(-weight * 0.12), fmt(-weight * 0.14)))


def shine(c, x, y, rx, ry, rotate=-30):
    ellipse(c, x, y, rx, ry, "#ffffff", outline=False, opacity=0.55, rotate=rotate)


def stalk(c, x, y, length, angle=10, colour="wood_dark"):
    a = math.radians(angle)
    line(c, [(x, y), (x + math.sin(a) * length * 0.5, y - length * 0.6), (x + math.sin(a) * length, y - length)],
         width=c.line * 1.6, colour=colour)


# ------------------------------------------------------------------ fruit
def apple(c, x, y, s, colour="red"):
    d = smooth([(x, y - s * 0.3), (x + s * 0.32, y - s * 0.42), (x + s * 0.47, y - s * 0.05), (x + s * 0.3, y + s * 0.38),
                (x, y + s * 0.42), (x - s * 0.3, y + s * 0.38), (x - s * 0.47, y - s * 0.05), (x - s * 0.32, y - s * 0.42)])
    stalk(c, x, y - s * 0.3, s * 0.22)
    path(c, d, fill=c.shaded(colour))
    leaf(c, x + s * 0.04, y - s * 0.4, s * 0.28, 60, "green")
    shine(c, x - s * 0.2, y - s * 0.15, s * 0.08, s * 0.13)


def pear(c, x, y, s, colour="#b8dc4a"):
    d = smooth([(x, y - s * 0.45), (x + s * 0.14, y - s * 0.36), (x + s * 0.2, y - s * 0.08), (x + s * 0.38, y + s * 0.2),
                (x + s * 0.3, y + s * 0.44), (x, y + s * 0.48), (x - s * 0.3, y + s * 0.44), (x - s * 0.38, y + s * 0.2),
                (x - s * 0.2, y - s * 0.08), (x - s * 0.14, y - s * 0.36)])
    stalk(c, x, y - s * 0.44, s * 0.16)
    path(c, d, fill=c.shaded(colour))
    leaf(c, x + s * 0.03, y - s * 0.5, s * 0.22, 55, "green")
    shine(c, x - s * 0.15, y + s * 0.1, s * 0.07, s * 0.14)


def citrus(c, x, y, s, colour="orange", lemon=False):
    if lemon:
        ellipse(c, x, y, s * 0.46, s * 0.32, c.shaded(colour), rotate=-18)
        ellipse(c, x + s * 0.44, y - s * 0.14, s * 0.07, s * 0.05, c.shaded(colour), rotate=-18)
        ellipse(c, x - s * 0.44, y + s * 0.14, s * 0.06, s * 0.045, c.shaded(colour), rotate=-18)
        shine(c, x - s * 0.15, y - s * 0.12, s * 0.14, s * 0.06, rotate=-18)
        return
    circle(c, x, y, s * 0.42, c.shaded(colour))
    for i in range(7):
        a = 2 * math.pi * i / 7
        circle(c, x + math.cos(a) * s * 0.26, y + math.sin(a) * s * 0.26, s * 0.018, darker(col(colour), 0.15),
               outline=False)
    leaf(c, x + s * 0.05, y - s * 0.4, s * 0.24, 50, "green")
    shine(c, x - s * 0.17, y - s * 0.17, s * 0.09, s * 0.13)


def plum(c, x, y, s, colour="purple"):
    ellipse(c, x, y + s * 0.03, s * 0.36, s * 0.4, c.shaded(colour))
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x, y - s * 0.34, x + s * 0.12, y, x, y + s * 0.4)),
         stroke=darker(col(colour), 0.3), stroke_width=c.line * 0.7, outline=False)
    stalk(c, x, y - s * 0.35, s * 0.15)
    shine(c, x - s * 0.16, y - s * 0.1, s * 0.06, s * 0.12)


def peach(c, x, y, s):
    circle(c, x, y, s * 0.41, c.shaded("#ffb27a"))
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - s * 0.05, y - s * 0.38, x + s * 0.12, y,
                                                                 x - s * 0.02, y + s * 0.38)),
         stroke=col("#e57f55"), stroke_width=c.line * 0.8, outline=False)
    ellipse(c, x + s * 0.16, y + s * 0.1, s * 0.16, s * 0.2, "#ff7f70", outline=False, opacity=0.5)
    leaf(c, x, y - s * 0.4, s * 0.24, 40, "green")
    shine(c, x - s * 0.18, y - s * 0.16, s * 0.08, s * 0.12)


def banana(c, x, y, s):
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x - s * 0.42, y - s * 0.28, x - s * 0.35, y + s * 0.38, x + s * 0.4, y + s * 0.18,
        x + s * 0.46, y + s * 0.06, x + s * 0.36, y + s * 0.06,
        x - s * 0.2, y + s * 0.2, x - s * 0.3, y - s * 0.3)))
    path(c, d, fill=c.shaded("yellow"))
    rect(c, x - s * 0.46, y - s * 0.4, s * 0.14, s * 0.14, "wood_dark", r=s * 0.03)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - s * 0.3, y - s * 0.1, x - s * 0.2, y + s * 0.22,
                                                                 x + s * 0.25, y + s * 0.16)),
         stroke="#ffffff", stroke_width=c.line * 1.2, outline=False, opacity=0.6)


def pineapple(c, x, y, s):
    for a, l in ((-30, 0.34), (0, 0.42), (30, 0.34), (-12, 0.38), (12, 0.38)):
        leaf(c, x, y - s * 0.12, s * l, a, "grass_dark")
    ellipse(c, x, y + s * 0.17, s * 0.29, s * 0.32, c.shaded("#f2b233"))
    for i in range(-2, 3):
        line(c, [(x - s * 0.2, y + s * (0.07 + i * 0.1)), (x + s * 0.2, y + s * (0.23 + i * 0.1))],
             width=c.line * 0.6, colour="#b9771c")
        line(c, [(x + s * 0.2, y + s * (0.07 + i * 0.1)), (x - s * 0.2, y + s * (0.23 + i * 0.1))],
             width=c.line * 0.6, colour="#b9771c")
    ellipse(c, x, y + s * 0.17, s * 0.29, s * 0.32, "none")


# ------------------------------------------------------------------ vegetables
def carrot(c, x, y, s):
    for a in (-25, 0, 25):
        leaf(c, x, y - s * 0.28, s * 0.3, a, "grass")
    path(c, smooth([(x - s * 0.17, y - s * 0.3), (x + s * 0.17, y - s * 0.3), (x + s * 0.1, y + s * 0.1),
                    (x + s * 0.02, y + s * 0.46), (x - s * 0.02, y + s * 0.46), (x - s * 0.1, y + s * 0.1)]),
         fill=c.shaded("orange"))
    for i in range(3):
        yy = y - s * 0.15 + i * s * 0.16
        line(c, [(x - s * 0.12 + i * s * 0.02, yy), (x - s * 0.03, yy + s * 0.02)], width=c.line * 0.7)


def tomato(c, x, y, s):
    ellipse(c, x, y + s * 0.04, s * 0.42, s * 0.36, c.shaded("red"))
    star(c, x, y - s * 0.28, s * 0.16, fill="green", points=5, inner=0.4)
    shine(c, x - s * 0.2, y - s * 0.08, s * 0.09, s * 0.06)


def cucumber(c, x, y, s):
    ellipse(c, x, y, s * 0.46, s * 0.17, c.shaded("grass_dark"), rotate=-30)
    for i in range(-2, 3):
        a = math.radians(-30)
        px, py = x + i * s * 0.15 * math.cos(a), y + i * s * 0.15 * math.sin(a)
        circle(c, px, py - s * 0.02, s * 0.02, "grass_light", outline=False)
    shine(c, x - s * 0.1, y - s * 0.04, s * 0.2, s * 0.035, rotate=-30)


def cabbage(c, x, y, s):
    circle(c, x, y, s * 0.42, c.shaded("grass_light"))
    for a in (-60, 60, 180):
        leaf(c, x, y + s * 0.05, s * 0.38, a, "grass_light")
    circle(c, x, y - s * 0.02, s * 0.2, c.shaded("#d9f0a3"))
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - s * 0.1, y - s * 0.1, x, y + s * 0.05,
                                                                 x + s * 0.1, y - s * 0.1)),
         stroke=col("grass_dark"), stroke_width=c.line * 0.7, outline=False)


def eggplant(c, x, y, s):
    path(c, smooth([(x - s * 0.1, y - s * 0.3), (x + s * 0.12, y - s * 0.28), (x + s * 0.32, y + s * 0.15),
                    (x + s * 0.18, y + s * 0.42), (x - s * 0.12, y + s * 0.38), (x - s * 0.22, y + s * 0.05)]),
         fill=c.shaded("#7a3fa8"))
    star(c, x, y - s * 0.3, s * 0.15, fill="green", points=4, inner=0.45)
    stalk(c, x, y - s * 0.34, s * 0.14, colour="grass_dark")
    shine(c, x - s * 0.05, y, s * 0.05, s * 0.14, rotate=-20)


def pepper(c, x, y, s, colour="red"):
    path(c, smooth([(x - s * 0.3, y - s * 0.22), (x, y - s * 0.3), (x + s * 0.3, y - s * 0.22), (x + s * 0.26, y + s * 0.2),
                    (x + s * 0.06, y + s * 0.45), (x - s * 0.08, y + s * 0.42), (x - s * 0.27, y + s * 0.18)]),
         fill=c.shaded(colour))
    rect(c, x - s * 0.1, y - s * 0.33, s * 0.2, s * 0.08, "green", r=s * 0.03)
    stalk(c, x, y - s * 0.34, s * 0.14, colour="grass_dark")
    shine(c, x - s * 0.14, y - s * 0.05, s * 0.05, s * 0.15, rotate=-10)


def onion(c, x, y, s):
    path(c, smooth([(x, y - s * 0.42), (x + s * 0.14, y - s * 0.2), (x + s * 0.36, y + s * 0.1), (x + s * 0.18, y + s * 0.38),
                    (x - s * 0.18, y + s * 0.38), (x - s * 0.36, y + s * 0.1), (x - s * 0.14, y - s * 0.2)]),
         fill=c.shaded("#d9975a"))
    for dx in (-0.12, 0, 0.12):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x, y - s * 0.38, x + dx * s * 2.2, y,
                                                                     x + dx * s, y + s * 0.37)),
             stroke=col("#a8672f"), stroke_width=c.line * 0.6, outline=False)
    line(c, [(x - s * 0.05, y + s * 0.38), (x - s * 0.08, y + s * 0.46)], width=c.line * 0.6)
    line(c, [(x + s * 0.05, y + s * 0.38), (x + s * 0.08, y + s * 0.46)], width=c.line * 0.6)


def mushroom(c, x, y, s, cap="red", spots=True):
    path(c, smooth([(x - s * 0.14, y), (x + s * 0.14, y), (x + s * 0.17, y + s * 0.4), (x - s * 0.17, y + s * 0.4)]),
         fill=c.shaded("cream"))
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x - s * 0.46, y + s * 0.05, x - s * 0.4, y - s * 0.45, x, y - s * 0.45,
        x + s * 0.4, y - s * 0.45, x + s * 0.46, y + s * 0.05)))
    path(c, d, fill=c.shaded(cap))
    if spots:
        for px, py, pr in ((-0.22, -0.12, 0.07), (0.05, -0.28, 0.06), (0.24, -0.08, 0.065), (-0.02, -0.05, 0.05)):
            circle(c, x + px * s, y + py * s, pr * s, "#ffffff", stroke_width=c.line * 0.5)


# ------------------------------------------------------------------ berries
def strawberry(c, x, y, s):
    path(c, smooth([(x - s * 0.36, y - s * 0.2), (x, y - s * 0.3), (x + s * 0.36, y - s * 0.2), (x + s * 0.22, y + s * 0.18),
                    (x, y + s * 0.45), (x - s * 0.22, y + s * 0.18)]), fill=c.shaded("red"))
    for px, py in ((-0.18, -0.1), (0, -0.12), (0.18, -0.1), (-0.1, 0.06), (0.1, 0.06), (0, 0.22), (-0.2, 0.0),
                   (0.2, 0.0)):
        ellipse(c, x + px * s, y + py * s, s * 0.02, s * 0.032, "yellow", outline=False)
    star(c, x, y - s * 0.28, s * 0.18, fill="green", points=6, inner=0.4)
    stalk(c, x, y - s * 0.32, s * 0.12, colour="grass_dark")


def cherries(c, x, y, s):
    line(c, [(x - s * 0.2, y + s * 0.12), (x - s * 0.02, y - s * 0.2), (x + s * 0.05, y - s * 0.4)], width=c.line * 1.3,
         colour="grass_dark")
    line(c, [(x + s * 0.22, y + s * 0.18), (x + s * 0.12, y - s * 0.18), (x + s * 0.05, y - s * 0.4)],
         width=c.line * 1.3, colour="grass_dark")
    leaf(c, x + s * 0.05, y - s * 0.38, s * 0.26, 70, "green")
    for cx, cy in ((-0.2, 0.22), (0.22, 0.28)):
        circle(c, x + cx * s, y + cy * s, s * 0.17, c.shaded("#d8223a"))
        shine(c, x + (cx - 0.06) * s, y + (cy - 0.06) * s, s * 0.04, s * 0.06)


def cluster(c, x, y, s, colour, r=0.11, rows=(3, 3, 2, 1)):
    """A bunch of small round berries in rows, widest at the top."""
    yy = y - s * 0.22
    for n in rows:
        for i in range(n):
            px = x + (i - (n - 1) / 2) * s * r * 1.8
            circle(c, px, yy, s * r, c.shaded(colour), stroke_width=c.line * 0.7)
        yy += s * r * 1.6


def raspberry(c, x, y, s):
    for row, n in enumerate((4, 5, 4, 3, 2)):
        for i in range(n):
            px = x + (i - (n - 1) / 2) * s * 0.13
            circle(c, px, y - s * 0.2 + row * s * 0.12, s * 0.075, c.shaded("#e8386b"), stroke_width=c.line * 0.55)
    star(c, x, y - s * 0.3, s * 0.16, fill="green", points=5, inner=0.45)


def blueberries(c, x, y, s):
    for px, py, pr in ((-0.18, 0.08, 0.17), (0.18, 0.1, 0.17), (0, -0.16, 0.17), (0.02, 0.3, 0.15)):
        circle(c, x + px * s, y + py * s, pr * s, c.shaded("#4a5fd0"))
        star(c, x + px * s, y + (py - pr * 0.55) * s, pr * s * 0.3, fill="#2b3380", points=5, inner=0.5)
    leaf(c, x + s * 0.1, y - s * 0.28, s * 0.26, 55, "green")


def gooseberry(c, x, y, s):
    ellipse(c, x, y + s * 0.05, s * 0.3, s * 0.34, c.shaded("grass_light"))
    for dx in (-0.14, -0.05, 0.05, 0.14):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x, y - s * 0.28, x + dx * s * 2.4, y + s * 0.05,
                                                                     x, y + s * 0.38)),
             stroke=col("grass_dark"), stroke_width=c.line * 0.5, outline=False)
    stalk(c, x, y - s * 0.28, s * 0.16)
    shine(c, x - s * 0.12, y - s * 0.06, s * 0.05, s * 0.1)


def currants(c, x, y, s):
    line(c, [(x - s * 0.3, y - s * 0.35), (x, y - s * 0.1), (x + s * 0.2, y + s * 0.35)], width=c.line * 1.2,
         colour="grass_dark")
    for px, py in ((-0.22, -0.2), (-0.05, -0.02), (0.1, 0.16), (0.24, 0.34), (-0.26, 0.02), (0.1, -0.2)):
        circle(c, x + px * s, y + py * s, s * 0.1, c.shaded("red"), stroke_width=c.line * 0.7)

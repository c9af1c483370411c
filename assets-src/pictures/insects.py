"""The insects game: a calm flower garden, and the insects that stream from the finger. Each insect
faces left (the game mirrors those flying right); butterflies and dragonflies are drawn in white
and greys because the game tints them, the bee keeps its own colours."""
import math
import random

from style import *


@picture("fonInsect.jpg")
def garden(c):
    meadow(c, horizon=0.58, seed=7, flowers=70)
    rnd = random.Random(11)
    # Tall garden flowers along the bottom, softer than the insects that fly over them.
    for i in range(9):
        x = 50 + i * 110 + rnd.uniform(-25, 25)
        h = rnd.uniform(110, 190)
        line(c, [(x, c.h + 5), (x + rnd.uniform(-12, 12), c.h - h)], width=5, colour="grass_dark")
        leaf(c, x, c.h - h * 0.4, 40, rnd.choice((-60, 60)), fill="grass")
        flower(c, x, c.h - h, rnd.uniform(24, 32), petals=rnd.choice(("pink", "orange", "yellow", "purple")),
               n=rnd.choice((5, 6)), rotate=rnd.uniform(0, 60))


@sheet("baterfly_strip4.png", shown=0.65)
def butterfly(c, i, n):
    # One flap: open, closing, nearly shut, opening.
    lift = (1.0, 0.6, 0.25, 0.6)[i]
    bx, by = 50, 80
    # A big front wing rising from the body and a small hind wing behind it.
    top = by - 8 - 62 * lift
    hind = "M64 %s C88 %s 98 %s 84 %s C76 %s 66 %s 64 %s Z" % tuple(fmt(float(v)) for v in (
        by, by + 2, by + 22, by + 26, by + 28, by + 14, by))
    path(c, hind, fill=c.shaded("#ffffff", light=0.2, shade=0.12), stroke_width=c.line * 0.7)
    front = "M52 %s C30 %s 36 %s 58 %s C80 %s 96 %s 72 %s Z" % tuple(fmt(float(v)) for v in (
        by - 4, top + 20, top, top, top - 4, top + 12, by - 4))
    path(c, front, fill=c.shaded("#ffffff", light=0.2, shade=0.12), stroke_width=c.line * 0.7)
    ey = (by - 4 + top) / 2
    ellipse(c, 64, ey, 10, 9 * lift + 3, "mid_grey", outline=False, opacity=0.8)
    circle(c, 80, by + 14, 5, "mid_grey", outline=False, opacity=0.8)
    ellipse(c, bx + 10, by, 30, 9, c.shaded("light_grey"), stroke_width=c.line * 0.7)
    circle(c, bx - 22, by - 4, 15, c.shaded("#ffffff"), stroke_width=c.line * 0.7)
    face(c, bx - 25, by - 6, 22, look=(-0.6, 0), cheeks=False, eye_gap=0.5)
    for dx in (-3, 5):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            bx - 26 + dx, by - 18, bx - 32 + dx, by - 36, bx - 42 + dx, by - 40)), stroke_width=c.line * 0.45)
        circle(c, bx - 42 + dx, by - 40, 3.5, "mid_grey", stroke_width=c.line * 0.35)


@sheet("strekoza_strip2.png", shown=0.65)
def dragonfly(c, i, n):
    up = i == 0
    y = 74
    # Two pairs of long wings above the body, in two beats.
    for x, a in ((44, -70 if up else -25), (62, -55 if up else -12)):
        r = math.radians(a)
        ellipse(c, x + 30 * math.cos(r), y - 6 + 30 * math.sin(r), 32, 8, c.shaded("#ffffff", light=0.2, shade=0.1),
                rotate=a, stroke_width=c.line * 0.6, opacity=0.92)
    # Slim segmented body and a round head with big eyes.
    ellipse(c, 60, y, 36, 6.5, c.shaded("light_grey"), stroke_width=c.line * 0.7)
    for k in range(4):
        line(c, [(52 + k * 11, y - 5), (52 + k * 11, y + 5)], width=c.line * 0.3, colour="dark_grey")
    circle(c, 20, y - 2, 16, c.shaded("#ffffff"), stroke_width=c.line * 0.7)
    face(c, 17, y - 4, 24, look=(-0.6, 0), cheeks=False, eye_gap=0.5)


@sheet("bee_strip2.png", shown=0.65)
def bee(c, i, n):
    up = i == 0
    cx, cy = 42, 40
    # Two quick wing beats above a round striped body.
    for dx, a in ((-2, -30), (10, -5)):
        ellipse(c, cx + dx, cy - 16 - (3 if up else -3), 9, 12 if up else 8, "#eaf6ff", rotate=a,
                stroke_width=c.line * 0.5, opacity=0.9)
    ellipse(c, cx + 4, cy + 4, 26, 18, c.shaded("yellow", light=0.5), stroke_width=c.line * 0.8)
    for x in (cx + 2, cx + 16):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x, cy - 14, x + 5, cy + 4, x, cy + 22)),
             stroke=INK, stroke_width=c.line * 0.9)
    path(c, poly([(cx + 29, cy + 2), (cx + 38, cy + 5), (cx + 29, cy + 9)]), fill=INK, outline=False)
    circle(c, cx - 20, cy + 2, 14, c.shaded("yellow", light=0.5), stroke_width=c.line * 0.8)
    face(c, cx - 23, cy, 22, look=(-0.6, 0), eye_gap=0.5)

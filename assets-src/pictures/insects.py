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


def wing(c, pts, cx, cy, k, fill):
    """A wing through `pts` (relative to the body's centre, right side), squeezed to k of its span
    as it flaps: seen from above, a closing wing narrows towards the body."""
    path(c, smooth([(cx + x * k, cy + y) for x, y in pts]), fill=fill, stroke_width=c.line * 0.8)


FRONT = [(3, -8), (16, -34), (34, -40), (41, -27), (34, -9), (18, 0), (5, 0)]
HIND = [(3, 3), (22, 5), (33, 18), (28, 33), (14, 35), (4, 20)]


@sheet("baterfly_strip4.png", shown=0.65)
def butterfly(c, i, n):
    # Seen from above, head up, like its tile; one flap: open, closing, nearly shut, opening. White
    # and greys with dark spots and a glint: the game tints it.
    k = (1.0, 0.62, 0.28, 0.62)[i]
    cx, cy = c.w / 2, 58
    for side in (-1, 1):
        hind = [(side * x, y) for x, y in HIND]
        front = [(side * x, y) for x, y in FRONT]
        wing(c, hind, cx, cy, k, tint_fill(c, cx=0.5, cy=0.3))
        circle(c, cx + side * 20 * k, cy + 22, 5, TINT_SHADE, outline=False)
        wing(c, front, cx, cy, k, tint_fill(c, cx=0.5 - side * 0.1, cy=0.7))
        circle(c, cx + side * 27 * k, cy - 24, 7, TINT_SHADE, stroke_width=c.line * 0.4)
        circle(c, cx + side * 20 * k, cy - 10, 3.5, TINT_SHADE, outline=False)
    glint(c, cx - 24 * k, cy - 30, 6 * k + 1, 3)
    # Antennae with knobs, the body and the head with its face.
    for side in (-1, 1):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx + side * 3, cy - 30, cx + side * 6, cy - 42, cx + side * 15, cy - 47)), stroke_width=c.line * 0.5)
        circle(c, cx + side * 15, cy - 47, 3.2, INK, outline=False)
    ellipse(c, cx, cy + 6, 6, 26, tint_fill(c), stroke_width=c.line * 0.7)
    for k2 in range(3):
        line(c, [(cx - 5, cy + 8 + k2 * 7), (cx + 5, cy + 8 + k2 * 7)], width=c.line * 0.3, colour=TINT_SHADE)
    circle(c, cx, cy - 24, 11.5, tint_fill(c), stroke_width=c.line * 0.7)
    for side in (-1, 1):
        eye(c, cx + side * 5, cy - 25, 4.6, look=(0, -0.2), glint=0.36, width=c.line * 0.28)


@sheet("strekoza_strip2.png", shown=0.65)
def dragonfly(c, i, n):
    # Seen from above, head to the left: four long wings beating forward and back, a slim tail, and
    # a round head with two big eyes. White and greys: the game tints it.
    y = 55
    L = 42
    # The front pair leans towards the head, the hind pair towards the tail; both swing back and forth.
    for ax, lean in ((44, 24), (33, -14)):
        t = lean + (-9 if i == 0 else 9)
        r = math.radians(t)
        for side in (-1, 1):
            ex, ey = ax + math.sin(r) * L / 2, y + side * math.cos(r) * L / 2
            ellipse(c, ex, ey, 8, L / 2, tint_fill(c, cx=0.4, cy=0.4), rotate=-side * t, stroke_width=c.line * 0.55)
            ellipse(c, ex, ey, 2.6, L / 2 - 7, TINT_SHADE, outline=False, rotate=-side * t)
    # The tail and its rings.
    path(c, smooth([(34, y - 5), (60, y - 4), (90, y - 2.5), (93, y), (90, y + 2.5), (60, y + 4), (34, y + 5)]),
         fill=tint_fill(c), stroke_width=c.line * 0.6)
    for k in range(4):
        line(c, [(52 + k * 10, y - 3.5), (52 + k * 10, y + 3.5)], width=c.line * 0.3, colour="dark_grey")
    ellipse(c, 34, y, 10, 8, tint_fill(c), stroke_width=c.line * 0.7)
    circle(c, 17, y, 12.5, tint_fill(c), stroke_width=c.line * 0.7)
    # A dragonfly's two big round eyes: dark globes, each with a big white glint that stays clear
    # under any tint (a white ball with a small pupil turns into a smudge at this size).
    for side in (-1, 1):
        circle(c, 13, y + side * 6.4, 6.6, c.shaded("#3a3342", light=0.35, shade=0.2), stroke_width=c.line * 0.3)
        circle(c, 11.2, y + side * 6.4 - 2.2, 2.5, "#ffffff", outline=False)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (7, y - 2, 5, y, 7, y + 2)),
         stroke_width=c.line * 0.4)


@sheet("bee_strip2.png", shown=0.65)
def bee(c, i, n):
    up = i == 0
    # Drawn a little smaller about the frame's middle, so the stinger and the belly stay inside it;
    # the outline is widened to match.
    shrink = Shrink(c, 0.82, c.w / 2 + 2, c.h / 2)
    cx, cy = 42, 36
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
    shrink.done()

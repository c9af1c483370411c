"""The plant sorting game: six vegetables, six berries and six fruit, and the garden bed, the bush
and the tree where they grow."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402
import _learning as food  # noqa: E402

VEGETABLES = [food.carrot, food.tomato, food.cucumber, food.cabbage, food.eggplant, food.onion]
BERRIES = [food.strawberry, food.cherries, food.raspberry, food.blueberries, food.gooseberry, food.currants]
FRUIT = [food.apple, food.pear, lambda c, x, y, s: food.citrus(c, x, y, s), food.plum, food.peach,
         lambda c, x, y, s: food.citrus(c, x, y, s, "yellow", lemon=True)]


def kind_sheet(drawings):
    # Leaves and stalks stand above the fruit, so each is drawn a little low and small enough that
    # its leaf stays inside the frame.
    def draw(c, i, n):
        s = c.w * 0.78
        drawings[i](c, c.w / 2, c.h / 2 + s * 0.06, s)
    return draw


# The three places share one row; their ground lies the same distance below the row's line on
# screen (100 file units at the places' half scale), so the bed, the bush and the tree stand on one
# level.
GROUND_BELOW_MIDDLE = 100


def ground(c, seed):
    """A soft mound of grass across the picture's foot, calmer than what grows on it."""
    w, h = c.w, c.h
    gy = h / 2 + GROUND_BELOW_MIDDLE
    ry = min(h - gy - c.line, 22)
    path(c, smooth([(w * 0.06, gy + ry * 0.2), (w * 0.2, gy - ry * 0.75), (w * 0.5, gy - ry), (w * 0.8, gy - ry * 0.75),
                    (w * 0.94, gy + ry * 0.2), (w * 0.75, gy + ry * 0.9), (w * 0.25, gy + ry * 0.9)]),
         fill=c.vertical([(0, "grass_light"), (1, "grass")]), stroke=darker(col("grass"), 0.25),
         stroke_width=c.line * 0.6)
    rnd = random.Random(seed)
    for k in range(7):
        gx = w * (0.14 + 0.72 * k / 6) + rnd.uniform(-6, 6)
        grass(c, gx, gy + ry * 0.45, ry * 1.2, blades=4, seed=seed + k)
    return gy


sheet("vegetables_strip6.png", shown=0.45)(kind_sheet(VEGETABLES))
sheet("berries_strip6.png", shown=0.45)(kind_sheet(BERRIES))
sheet("fruits_strip6.png", shown=0.45)(kind_sheet(FRUIT))


@picture("onGriadka.png", shown=0.5)
def garden_bed(c):
    w, h = c.w, c.h
    gy = ground(c, 3)
    # The bed sits in the grass: drawn a little smaller, its foot on the ground line.
    bed = Sub(c)
    path(c, smooth([(w * 0.04, h * 0.7), (w * 0.2, h * 0.42), (w * 0.8, h * 0.42), (w * 0.96, h * 0.7),
                    (w * 0.8, h * 0.95), (w * 0.2, h * 0.95)]), fill=c.shaded("earth", cx=0.4, cy=0.2))
    for row in range(2):
        y = h * (0.6 + row * 0.18)
        path(c, "M%s %s Q%s %s %s %s" % (w * 0.12, y, w * 0.5, y - h * 0.06, w * 0.88, y),
             stroke=darker(col("earth"), 0.25), stroke_width=c.line * 0.8, outline=False)
        for i in range(5):
            x = w * (0.2 + i * 0.15)
            for a in (-30, 0, 30):
                leaf(c, x, y - h * 0.02, h * 0.16, a, "grass")
    food.carrot(c, w * 0.5, h * 0.24, h * 0.36)
    bed.wrap("translate(%s %s) scale(0.84) translate(%s %s)" % (fmt(w / 2), fmt(gy), fmt(-w / 2), fmt(-h * 0.93)))


@picture("onBush.png", shown=0.5)
def bush(c):
    w, h = c.w, c.h
    ground(c, 5)
    for x, y, r in ((0.28, 0.58, 0.26), (0.72, 0.58, 0.26), (0.5, 0.4, 0.3), (0.5, 0.64, 0.27)):
        blob(c, w * x, h * y, h * r, "grass_dark", wobble=0.12, lobes=7, seed=int(x * 10 + y * 100))
    for x, y in ((0.3, 0.5), (0.62, 0.36), (0.72, 0.66), (0.42, 0.72), (0.52, 0.52)):
        food.cluster(c, w * x, h * y, h * 0.2, "red", r=0.12, rows=(2, 1))


@picture("onTree.png", shown=0.5)
def tree(c):
    w, h = c.w, c.h
    gy = ground(c, 7)
    path(c, smooth([(w * 0.42, gy + 4), (w * 0.46, gy - h * 0.08), (w * 0.465, h * 0.55), (w * 0.535, h * 0.55),
                    (w * 0.54, gy - h * 0.08), (w * 0.58, gy + 4)]), fill=c.shaded("wood"))
    for x, y, r in ((0.3, 0.42, 0.22), (0.7, 0.42, 0.22), (0.5, 0.3, 0.26), (0.5, 0.52, 0.22)):
        blob(c, w * x, h * y, h * r, "grass", wobble=0.1, lobes=6, seed=int(x * 10 + y * 100))
    for x, y in ((0.3, 0.4), (0.62, 0.28), (0.72, 0.5), (0.45, 0.55)):
        food.apple(c, w * x, h * y, h * 0.13)

"""The numbers under leaves: eleven big autumn leaves to push aside."""
import math

from style import *

# (shape, colour) of leaf1 to leaf11
LEAVES = [("oval", "grass"), ("maple", "orange"), ("oak", "wood_light"), ("heart", "yellow"), ("long", "grass_dark"),
          ("maple", "red"), ("oval", "orange"), ("oak", "green"), ("heart", "red"), ("maple", "yellow"),
          ("long", "wood")]


def outline_of(shape, cx, cy, w, h):
    """The leaf's edge as points round its centre, tip up."""
    pts = []
    n = 48
    for k in range(n):
        a = 2 * math.pi * k / n
        s, co = math.sin(a), math.cos(a)
        if shape == "oval":
            r = 1.0
        elif shape == "long":
            r = 1.0
            s *= 0.55
        elif shape == "heart":
            r = 1.0 - 0.25 * max(0.0, -co) ** 6 + 0.08 * math.cos(2 * a)
        elif shape == "maple":
            r = 0.72 + 0.28 * abs(math.cos(2.5 * a)) ** 0.6
        else:  # oak: soft round lobes
            r = 0.85 + 0.15 * math.cos(7 * a)
        x = cx + s * w / 2 * r
        y = cy - co * h / 2 * r
        pts.append((x, y))
    return pts


def draw_leaf(c, shape, colour):
    cx, cy = c.w / 2, c.h / 2 - 6
    w, h = c.w * 0.86, c.h * 0.8
    line(c, [(cx, cy + h * 0.38), (cx + 4, c.h - c.line * 1.3)], width=c.line * 1.8, colour=darker(col(colour), 0.35))
    path(c, smooth(outline_of(shape, cx, cy, w, h)), fill=c.shaded(colour, light=0.35, shade=0.2))
    vein = darker(col(colour), 0.22)
    line(c, [(cx, cy + h * 0.4), (cx, cy - h * 0.42)], width=c.line * 0.7, colour=vein)
    for k in range(1, 4):
        y = cy + h * (0.3 - 0.2 * k)
        for sx in (-1, 1):
            line(c, [(cx, y), (cx + sx * w * 0.28, y - h * 0.12)], width=c.line * 0.5, colour=vein)


def leaf_picture(k):
    shape, colour = LEAVES[k - 1]

    @picture("leaf%d.png" % k, shown=0.6)
    def draw(c):
        draw_leaf(c, shape, colour)
    return draw


for _k in range(1, 12):
    leaf_picture(_k)

"""The pick-up sticks game: eight long pencils on a table of leaves."""
import math
import random

from style import *

PENCILS = ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"]


@sheet("pencils_strip8.png", shown=0.7)
def pencil(c, i, n):
    colour = PENCILS[i]
    h = c.h
    top, bottom = 10, h - 10
    # the painted body with its facets, the wooden cone and the lead, and a pink rubber at the end
    body = c.vertical([(0, lighter(col(colour), 0.45)), (0.45, col(colour)), (1, darker(col(colour), 0.3))])
    rect(c, 70, top, 730, bottom - top, body, r=4)
    line(c, [(74, h / 2 - 9), (796, h / 2 - 9)], width=c.line * 0.5, colour=darker(col(colour), 0.15))
    line(c, [(74, h / 2 + 9), (796, h / 2 + 9)], width=c.line * 0.5, colour=darker(col(colour), 0.15))
    rect(c, 28, top + 2, 48, bottom - top - 4, c.shaded("pink"), r=12)
    rect(c, 64, top, 22, bottom - top, c.shaded("light_grey"), r=3)
    path(c, poly([(800, top), (880, h / 2 - 9), (880, h / 2 + 9), (800, bottom)]), fill=c.shaded("wood_light"))
    path(c, poly([(866, h / 2 - 12), (908, h / 2), (866, h / 2 + 12)]), fill=col(colour))


@picture("fonLeafs.jpg")
def leaves_background(c):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#b9e27a"), (1, "#8cc65a")]), outline=False)
    rnd = random.Random(7)
    for k in range(70):
        x, y = rnd.uniform(-20, c.w + 20), rnd.uniform(-20, c.h + 20)
        shade = rnd.choice(["#a5d46a", "#9bcf63", "#c3e88b", "#8fc55a"])
        leaf(c, x, y, rnd.uniform(50, 95), rnd.uniform(0, 360), fill=shade, outline=False)

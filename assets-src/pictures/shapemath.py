"""The shape sums game: a chalkboard-blue wall and the sheet of shapes, signs and the empty slot."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402


def bar(c, x0, y0, x1, y1, colour="white"):
    for width, col_ in ((c.w * 0.14 + c.line * 2, INK), (c.w * 0.14, colour)):
        path(c, "M%s %s L%s %s" % (x0, y0, x1, y1), stroke=col(col_), stroke_width=width, outline=False,
             stroke_linecap="round")


def draw_symbol(c, i):
    w, h = c.w, c.h
    if i == 0:
        circle(c, w / 2, h / 2, w * 0.4, c.shaded("red"))
    elif i == 1:
        rect(c, w * 0.12, h * 0.22, w * 0.76, h * 0.56, c.shaded("blue"), r=w * 0.06)
    elif i == 2:
        path(c, poly([(w / 2, h * 0.1), (w * 0.9, h * 0.86), (w * 0.1, h * 0.86)]), fill=c.shaded("yellow"),
             stroke_linejoin="round")
    elif i == 3:
        bar(c, w * 0.2, h / 2, w * 0.8, h / 2)
        bar(c, w / 2, h * 0.2, w / 2, h * 0.8)
    elif i == 4:
        bar(c, w * 0.2, h / 2, w * 0.8, h / 2)
    elif i == 5:
        bar(c, w * 0.2, h * 0.38, w * 0.8, h * 0.38)
        bar(c, w * 0.2, h * 0.62, w * 0.8, h * 0.62)
        bar(c, w * 0.68, h * 0.16, w * 0.32, h * 0.84)
    elif i == 6:
        bar(c, w * 0.2, h * 0.38, w * 0.8, h * 0.38)
        bar(c, w * 0.2, h * 0.62, w * 0.8, h * 0.62)
    else:
        rect(c, w * 0.08, h * 0.08, w * 0.84, h * 0.84, "#ffffff", r=w * 0.14, outline=False, opacity=0.35)
        rect(c, w * 0.08, h * 0.08, w * 0.84, h * 0.84, "none", r=w * 0.14, stroke="#ffffff",
             stroke_width=c.line * 1.2, stroke_dasharray="%s %s" % (fmt(w * 0.09), fmt(w * 0.07)))


@sheet("math_strip8.png", shown=0.6)
def symbols(c, i, n):
    draw_symbol(c, i)


@picture("fonShapemath.jpg")
def background(c):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#8fc9f0"), (1, "#cfe9fa")]), outline=False)
    rect(c, 60, 90, 840, 250, "#2f6b8f", r=30, stroke=col("wood"), stroke_width=14)
    rect(c, 0, 370, c.w, 270, c.vertical([(0, "wood_light"), (1, "wood")]), outline=False)
    for x in range(0, 960, 120):
        line(c, [(x, 370), (x, 640)], width=2, colour="wood_dark")

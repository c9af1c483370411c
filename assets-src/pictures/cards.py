"""The memory cards game: a green table and a sheet of seven picture cards and one card back."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402
import _learning as food  # noqa: E402


def card_face(c, back=False):
    rect(c, c.w * 0.06, c.h * 0.06, c.w * 0.88, c.h * 0.88, c.shaded("blue" if back else "cream", light=0.3),
         r=c.w * 0.12)
    if back:
        rect(c, c.w * 0.15, c.h * 0.15, c.w * 0.7, c.h * 0.7, "none", r=c.w * 0.08, stroke="#ffffff",
             stroke_width=c.line * 0.8)
        for i in range(3):
            for j in range(3):
                circle(c, c.w * (0.3 + 0.2 * i), c.h * (0.3 + 0.2 * j), c.w * 0.05, "#ffffff", outline=False,
                       opacity=0.8)


def fish(c, x, y, s):
    path(c, poly([(x + s * 0.2, y), (x + s * 0.46, y - s * 0.2), (x + s * 0.46, y + s * 0.2)]), fill=c.shaded("orange"))
    ellipse(c, x - s * 0.05, y, s * 0.32, s * 0.22, c.shaded("orange"))
    circle(c, x - s * 0.2, y - s * 0.04, s * 0.05, "#ffffff", stroke_width=c.line * 0.5)
    circle(c, x - s * 0.2, y - s * 0.04, s * 0.022, INK, outline=False)


def heart(c, x, y, s):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x, y + s * 0.38, x - s * 0.6, y - s * 0.02, x - s * 0.2, y - s * 0.46, x, y - s * 0.16,
        x + s * 0.2, y - s * 0.46, x + s * 0.6, y - s * 0.02, x, y + s * 0.38))
    path(c, d, fill=c.shaded("red"))


def ball(c, x, y, s):
    circle(c, x, y, s * 0.38, c.shaded("cyan"))
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - s * 0.38, y, x, y - s * 0.25, x + s * 0.38, y)),
         stroke="#ffffff", stroke_width=c.line * 1.6, outline=False)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (x - s * 0.34, y + s * 0.15, x, y + s * 0.05,
                                                                 x + s * 0.34, y + s * 0.15)),
         stroke="yellow", stroke_width=c.line * 1.6, outline=False)


def house(c, x, y, s):
    rect(c, x - s * 0.3, y - s * 0.05, s * 0.6, s * 0.42, c.shaded("yellow"))
    path(c, poly([(x - s * 0.4, y), (x, y - s * 0.38), (x + s * 0.4, y)]), fill=c.shaded("red"))
    rect(c, x - s * 0.08, y + s * 0.14, s * 0.16, s * 0.23, c.shaded("wood"))


PICTURES = [
    lambda c, x, y, s: sun(c, x, y, s * 0.27),
    lambda c, x, y, s: star(c, x, y, s * 0.4, fill="yellow"),
    heart,
    lambda c, x, y, s: flower(c, x, y, s * 0.42, petals="pink", centre="yellow"),
    fish,
    ball,
    house,
]


# Shown at 0.7 on the table and 0.5 in the hand: drawn for the table, so the line matches the other
# pictures there and is a little lighter in the hand.
@sheet("cards_strip8.png", shown=0.7)
def cards(c, i, n):
    if i == 7:
        card_face(c, back=True)
        return
    card_face(c)
    PICTURES[i](c, c.w / 2, c.h / 2, c.w * 0.72)


@picture("fonCards.jpg")
def background(c):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#6fcf8f"), (1, "#3fa56a")]), outline=False)
    for i in range(12):
        for j in range(8):
            circle(c, 40 + i * 80, 40 + j * 80, 6, "#ffffff", outline=False, opacity=0.12)

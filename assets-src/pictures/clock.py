"""The clock game: a big friendly clock face, its two hands, and the sky's sun and moon (the stars
are the piano's, the clouds the helicopter game's)."""
import math

from style import *


@picture("clock.png", shown=0.6)
def clock_face(c):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.46
    circle(c, cx, cy + 8, r, darker(col("red"), 0.3))
    circle(c, cx, cy, r, c.shaded("red", light=0.45))
    circle(c, cx, cy, r * 0.86, c.shaded("cream", light=0.6, shade=0.08))
    for k in range(60):
        a = math.radians(k * 6 - 90)
        big = k % 5 == 0
        r0 = r * (0.7 if big else 0.77)
        line(c, [(cx + r0 * math.cos(a), cy + r0 * math.sin(a)),
                 (cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a))],
             width=c.line * (1.3 if big else 0.45))
    # the hours as coloured dots, twelve o'clock a star
    colours = ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"]
    for h in range(1, 13):
        a = math.radians(h * 30 - 90)
        x, y = cx + r * 0.58 * math.cos(a), cy + r * 0.58 * math.sin(a)
        if h == 12:
            star(c, x, y, r * 0.08, fill="yellow")
        else:
            circle(c, x, y, r * 0.05, c.shaded(colours[h % len(colours)]), stroke_width=c.line * 0.6)
    for sx in (-1, 1):  # two bells on top
        circle(c, cx + sx * r * 0.55, cy - r * 0.92, r * 0.14, c.shaded("yellow"))


def hand(c, pivot_x, pivot_y, colour):
    """A hand pointing right from its pivot, a round boss at the pivot."""
    tip = c.w - 6
    half = c.h * 0.22
    path(c, smooth([(pivot_x - 12, pivot_y), (pivot_x, pivot_y - half), (tip - 40, pivot_y - half * 0.7),
                    (tip, pivot_y), (tip - 40, pivot_y + half * 0.7), (pivot_x, pivot_y + half)]),
         fill=c.shaded(colour, light=0.45))
    circle(c, pivot_x, pivot_y, c.h * 0.3, c.shaded("ink", light=0.5), outline=False)
    circle(c, pivot_x, pivot_y, c.h * 0.12, "#ffffff", outline=False, opacity=0.8)


@picture("hourArrow.png", shown=0.5)
def hour_hand(c):
    hand(c, 20, 30, "blue")


@picture("minutesArrow.png", shown=0.5)
def minute_hand(c):
    hand(c, 22, 31, "orange")


@picture("sun.png", shown=0.8)
def the_sun(c):
    sun(c, c.w / 2, c.h / 2, c.w * 0.22)  # its glow ends inside the picture
    face(c, c.w / 2, c.h / 2, c.w * 0.29)


@picture("moon.png", shown=0.8)
def the_moon(c):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.4
    circle(c, cx, cy, r * 1.25, c.glow("#fff6c8", 0.6), outline=False)
    circle(c, cx, cy, r, c.shaded("#fff1a8", light=0.5, shade=0.12))
    for dx, dy, cr in ((0.35, -0.4, 0.13), (-0.45, 0.35, 0.1), (0.42, 0.38, 0.08)):
        circle(c, cx + dx * r, cy + dy * r, cr * r, "#f0dc86", outline=False)
    face(c, cx, cy, r * 1.1, blink=True)

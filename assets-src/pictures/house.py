"""The memory house: a house at night with twenty windows behind shutters, the street lamps and their
light, and the ten pictures that hide behind the shutters."""
import math

from style import *


@picture("house.png", shown=0.65)
def the_house(c):
    w, h = c.w, c.h
    # chimney, roof, walls and a door under the window grid
    rect(c, w * 0.7, c.line, w * 0.09, h * 0.14 - c.line, c.shaded("#b04a3a"))
    path(c, poly([(w * 0.04, h * 0.21), (w * 0.5, c.line), (w * 0.96, h * 0.21)]), fill=c.shaded("#c0483a"))
    rect(c, w * 0.1, h * 0.19, w * 0.8, h * 0.79, c.shaded("#f3d9a8", light=0.3, shade=0.15), r=8)
    for k in range(6):  # a few bricks between the windows
        x, y = w * (0.14 + 0.13 * k), h * (0.27 + 0.12 * (k % 3))
        rect(c, x, y, 26, 12, "#e8c48a", r=3, outline=False)
    circle(c, w * 0.5, h * 0.12, h * 0.045, c.shaded("water_light", light=0.6))


@picture("okno.png", shown=0.9)
def window(c):
    rect(c, 6, 6, c.w - 12, c.h - 12, c.shaded("wood", light=0.4), r=10)
    rect(c, 14, 14, c.w - 28, c.h - 28, c.shaded("#ffe7a0", light=0.5, shade=0.1), r=6)


@sheet("stavni_strip5.png", shown=0.45)
def shutter(c, i, n):
    # Frame 1 shut; each later frame opens the two wings further, frame 5 all but folded away.
    open_ = i / (n - 1)
    half = (c.w - 10) / 2 * (1 - open_ * 0.85)
    for side in (-1, 1):
        x0 = c.w / 2 + side * (c.w - 10) / 2
        x1 = x0 - side * half
        left, right = min(x0, x1), max(x0, x1)
        if right - left < 2:
            continue
        rect(c, left, 6, right - left, c.h - 12, c.shaded("blue", light=0.35), r=6)
        for k in range(1, 5):
            y = 6 + (c.h - 12) * k / 5
            line(c, [(left + 5, y), (right - 5, y)], width=c.line * 0.5, colour=darker(col("blue"), 0.3))


@picture("fonar.png", shown=0.6)
def lamp(c):
    cx = c.w / 2
    rect(c, cx - 9, 70, 18, c.h - 90, c.shaded("#4b4f63"), r=6)
    rect(c, cx - 26, c.h - 30, 52, 24, c.shaded("#4b4f63"), r=8)
    path(c, poly([(cx - 30, 20), (cx + 30, 20), (cx + 22, 70), (cx - 22, 70)]), fill=c.shaded("sun_glow", light=0.6))
    path(c, poly([(cx - 38, 22), (cx, c.line), (cx + 38, 22)]), fill=c.shaded("#4b4f63"))


@picture("svet.png", shown=0.6)
def lamp_light(c):
    circle(c, c.w / 2, c.h / 2, c.w / 2, c.glow("sun_glow", 0.9), outline=False)


# A picture is shown at 0.35 five units (of SCALE) below the middle of its window, whose glass is
# 72 x 92 of the window's 100 x 120 at 0.45. In the picture's 130 x 130 that glass runs from about
# x 17 to 113 and y -10 to 111; each drawing is made on a 130 x 130 board and set into the glass at
# INSET of its size, so it shows whole with a margin and nothing of it lies under a shut shutter's
# edge.
INSET = 0.66
GLASS_MIDDLE_Y = 50.5


def behind(name):
    def deco(fn):
        # The line is drawn thick on the board, so that once set in it reads a little lighter than
        # the house's own outline.
        def draw(c):
            board = Sub(c)
            fn(c)
            board.wrap("translate(%s %s) scale(%s) translate(%s %s)" % (
                fmt(c.w / 2), fmt(GLASS_MIDDLE_Y), fmt(INSET), fmt(-c.w / 2), fmt(-c.h / 2)))
        return picture(name, shown=0.6)(draw)
    return deco


@behind("arbuz.png")
def melon(c):
    cx, cy, r = c.w / 2, c.h * 0.42, c.w * 0.42
    path(c, "M%s %s A%s %s 0 0 0 %s %s Z" % tuple(fmt(float(v)) for v in (cx - r, cy, r, r, cx + r, cy)),
         fill=c.shaded("green"))
    path(c, "M%s %s A%s %s 0 0 0 %s %s Z" % tuple(fmt(float(v)) for v in (cx - r * 0.8, cy, r * 0.8, r * 0.8,
                                                                       cx + r * 0.8, cy)), fill=c.shaded("red"))
    for k in range(5):
        a = math.radians(30 + k * 30)
        ellipse(c, cx - math.cos(a) * r * 0.45, cy + math.sin(a) * r * 0.45, 5, 8, "ink", outline=False)


@behind("bird.png")
def bird(c):
    cx, cy = c.w / 2, c.h / 2
    ellipse(c, cx, cy + 8, c.w * 0.36, c.h * 0.3, c.shaded("cyan"))
    path(c, poly([(cx + c.w * 0.3, cy - 6), (cx + c.w * 0.46, cy + 2), (cx + c.w * 0.3, cy + 10)]), fill="orange")
    ellipse(c, cx - 14, cy + 18, 26, 16, c.shaded("blue"), rotate=-20)
    face(c, cx + 10, cy - 6, 56, cheeks=False, smile=False)


def person(c, hair, shirt, long_hair):
    cx, cy = c.w / 2, c.h * 0.42
    if long_hair:
        ellipse(c, cx, cy + 12, c.w * 0.34, c.h * 0.34, c.shaded(hair))
    path(c, smooth([(cx - 40, cy + 66), (cx - 36, cy + 40), (cx, cy + 30), (cx + 36, cy + 40), (cx + 40, cy + 66),
                    (cx, cy + 70)]), fill=c.shaded(shirt))
    circle(c, cx, cy, c.w * 0.28, c.shaded("skin", light=0.3))
    path(c, "M%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (cx - c.w * 0.29, cy - 2, cx, cy - c.w * 0.5,
                                                                 cx + c.w * 0.29, cy - 2)), fill=c.shaded(hair))
    face(c, cx, cy + 6, c.w * 0.36)


@behind("boy.png")
def boy(c):
    person(c, "brown", "blue", False)


@behind("girl.png")
def girl(c):
    person(c, "orange", "pink", True)


@behind("cactus.png")
def cactus(c):
    cx = c.w / 2
    rect(c, cx - 30, c.h * 0.72, 60, c.h * 0.24, c.shaded("orange"), r=8)
    rect(c, cx - 18, c.h * 0.12, 36, c.h * 0.64, c.shaded("green"), r=18)
    rect(c, cx - 46, c.h * 0.34, 22, c.h * 0.26, c.shaded("green"), r=11)
    rect(c, cx + 24, c.h * 0.26, 22, c.h * 0.26, c.shaded("green"), r=11)
    flower(c, cx, c.h * 0.12, 14, petals="pink", centre="yellow", outline=False)


@behind("cat.png")
def cat(c):
    cx, cy, r = c.w / 2, c.h * 0.38, c.w * 0.24
    # a whole cat sitting: tail, body and paws under the head
    path(c, "M%s %s C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx + 26, c.h * 0.9, cx + 62, c.h * 0.88, cx + 62, c.h * 0.6, cx + 46, c.h * 0.5)),
         stroke_width=c.line * 3.2)
    path(c, "M%s %s C%s %s %s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx + 26, c.h * 0.9, cx + 62, c.h * 0.88, cx + 62, c.h * 0.6, cx + 46, c.h * 0.5)),
         stroke_width=c.line * 1.6, stroke=col("orange"))
    ellipse(c, cx, c.h * 0.72, c.w * 0.3, c.h * 0.22, c.shaded("orange"))
    ellipse(c, cx, c.h * 0.76, c.w * 0.15, c.h * 0.14, c.shaded("cream"), outline=False)
    for sx in (-1, 1):
        ellipse(c, cx + sx * 16, c.h * 0.92, 13, 8, c.shaded("orange"))
    for sx in (-1, 1):
        path(c, poly([(cx + sx * r * 0.9, cy - r * 0.3), (cx + sx * r * 0.75, cy - r * 1.2), (cx + sx * r * 0.2,
                                                                                              cy - r * 0.8)]),
             fill=c.shaded("orange"))
    circle(c, cx, cy, r, c.shaded("orange"))
    face(c, cx, cy, r * 1.4)
    for sx in (-1, 1):
        for dy in (-4, 6):
            line(c, [(cx + sx * r * 0.55, cy + r * 0.3), (cx + sx * r * 1.25, cy + r * 0.3 + dy)], width=c.line * 0.4)


@behind("fish.png")
def fish(c):
    cx, cy = c.w * 0.45, c.h / 2
    path(c, poly([(cx + c.w * 0.28, cy), (cx + c.w * 0.48, cy - c.h * 0.2), (cx + c.w * 0.48, cy + c.h * 0.2)]),
         fill=c.shaded("orange"))
    ellipse(c, cx, cy, c.w * 0.33, c.h * 0.24, c.shaded("yellow"))
    face(c, cx - c.w * 0.12, cy - 4, 44, cheeks=False)


@behind("flower.png")
def a_flower(c):
    line(c, [(c.w / 2, c.h * 0.5), (c.w / 2, c.h * 0.95)], width=c.line * 1.6, colour="grass_dark")
    leaf(c, c.w / 2, c.h * 0.8, 34, 50, fill="grass")
    flower(c, c.w / 2, c.h * 0.38, c.w * 0.34, petals="purple", centre="yellow", n=6)


@behind("tort.png")
def cake(c):
    cx = c.w / 2
    ellipse(c, cx, c.h * 0.87, 62, 9, c.shaded("light_grey"))
    rect(c, cx - 52, c.h * 0.5, 104, c.h * 0.36, c.shaded("pink"), r=10)
    rect(c, cx - 52, c.h * 0.5, 104, 18, "cream", r=8)
    rect(c, cx - 5, c.h * 0.26, 10, c.h * 0.24, c.shaded("cyan"), r=3)
    ellipse(c, cx, c.h * 0.2, 8, 13, c.shaded("orange", light=0.7))
    for k in range(3):
        circle(c, cx - 30 + k * 30, c.h * 0.7, 7, c.shaded("red"), outline=False)


@behind("train.png")
def train(c):
    rect(c, 12, c.h * 0.4, c.w * 0.55, c.h * 0.34, c.shaded("red"), r=8)
    rect(c, c.w * 0.52, c.h * 0.22, c.w * 0.36, c.h * 0.52, c.shaded("blue"), r=8)
    rect(c, c.w * 0.6, c.h * 0.3, c.w * 0.2, c.h * 0.16, c.shaded("water_light", light=0.6), r=4)
    rect(c, 30, c.h * 0.22, 22, c.h * 0.2, c.shaded("ink", light=0.4), r=4)
    for x in (32, 70, 108):
        circle(c, x, c.h * 0.8, 15, c.shaded("#4a4452", light=0.3))

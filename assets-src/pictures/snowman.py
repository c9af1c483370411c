"""The snowman game: a winter field, a festive banner, the bare snowman and six looks of each of his
parts (eyes, hat, nose, mouth, scarf, arms, feet), the eight side buttons and the falling flakes."""
import math
import random

from style import *

COLOURS = ["red", "blue", "green", "purple", "orange", "pink"]


def q(*v):
    return " ".join(fmt(float(x)) for x in v)


@picture("fonSnowman.jpg")
def background(c):
    rnd = random.Random(8)
    sky(c, "#6d8fd6", "#cfe2f7")
    for fx, fy, fw in ((0.15, 0.18, 0.2), (0.7, 0.12, 0.18), (0.45, 0.3, 0.12)):
        cloud(c, c.w * fx, c.h * fy, c.w * fw)
    hills(c, c.h * 0.55, 18, "#e6f0fa", seed=2)
    for k in range(9):
        x = rnd.uniform(20, c.w - 20)
        if 300 < x < 660:
            continue
        h = rnd.uniform(70, 120)
        y = c.h * 0.6 + rnd.uniform(-10, 20)
        rect(c, x - 5, y - 8, 10, 18, "wood_dark", outline=False)
        for t in range(3):
            w = h * (0.42 - t * 0.1)
            top = y - h * (0.3 + t * 0.25)
            path(c, poly([(x - w, y - 8 - t * h * 0.22), (x, top - h * 0.3), (x + w, y - 8 - t * h * 0.22)]),
                 fill="#3c8a55", stroke_width=2, stroke="#285e3a")
            ellipse(c, x, top - h * 0.15, w * 0.45, 5, "#ffffff", outline=False)
    hills(c, c.h * 0.72, 14, "#f4f9ff", seed=5)
    for k in range(60):
        circle(c, rnd.uniform(0, c.w), rnd.uniform(0, c.h * 0.6), rnd.uniform(1.5, 3), "#ffffff", outline=False,
               opacity=0.8)


# The letters the greeting needs beyond the shared alphabet, on its 0..10 x 0..14 grid.
for _ch, _strokes in {
    "H": [[(1, 0), (1, 14)], [(9, 0), (9, 14)], [(1, 7), (9, 7)]],
    "P": [[(1, 14), (1, 0), (5.5, 0), ("q", 9.5, 0, 9.5, 3.8), ("q", 9.5, 7.5, 5.5, 7.5), (1, 7.5)]],
    "R": [[(1, 14), (1, 0), (5.5, 0), ("q", 9.5, 0, 9.5, 3.8), ("q", 9.5, 7.5, 5.5, 7.5), (1, 7.5)], [(5, 7.5), (9.5, 14)]],
    "Y": [[(0, 0), (5, 7), (10, 0)], [(5, 7), (5, 14)]],
}.items():
    GLYPHS.setdefault(_ch, _strokes)


@picture("happyNewYear.png", shown=0.6)
def greeting(c):
    # A festive ribbon with the greeting in chunky coloured letters, little fireworks above it.
    d = "M20 52 Q280 14 540 52 L520 96 L540 140 Q280 102 20 140 L40 96 Z"
    path(c, d, fill=c.shaded("red", light=0.4))
    path(c, "M56 66 Q280 32 504 66", stroke="#ffd92e", stroke_width=4, outline=False)
    path(c, "M56 128 Q280 94 504 128", stroke="#ffd92e", stroke_width=4, outline=False)
    colours = [col(t) for t in ("yellow", "cyan", "pink", "green", "orange")]
    size = 36
    for word, x, y in (("HAPPY", 138, 62), ("NEW", 286, 52), ("YEAR", 420, 60)):
        lettering(c, word, x, y, size, colours, spacing=0.3, tilt=5)
    for x, y, colour in ((40, 30, "yellow"), (520, 28, "cyan"), (280, 16, "pink")):
        for a in range(8):
            ang = math.pi / 4 * a
            line(c, [(x + 5 * math.cos(ang), y + 5 * math.sin(ang)), (x + 12 * math.cos(ang), y + 12 * math.sin(ang))],
                 width=3, colour=colour)


@picture("clearSnowman.png", shown=0.55)
def snowman(c):
    snow = lambda: c.shaded("#ffffff", light=0.0, shade=0.18, cx=0.35, cy=0.3)
    circle(c, 170, 420, 115, snow())
    circle(c, 170, 275, 100, snow())
    circle(c, 170, 134, 96, snow())
    for y in (245, 290, 335):
        circle(c, 170, y, 8, "#3a3a48", outline=False)


@sheet("glazaSnowman_strip6.png", shown=0.5)
def eyes(c, i, n):
    cy = c.h / 2
    for s in (-1, 1):
        x = c.w / 2 + s * 38
        if i == 0:
            circle(c, x, cy, 14, INK, outline=False)
            circle(c, x - 4, cy - 5, 4, "#ffffff", outline=False)
        elif i == 1:
            ellipse(c, x, cy, 22, 26, "#ffffff")
            circle(c, x + 3, cy + 4, 11, INK, outline=False)
            circle(c, x, cy, 4, "#ffffff", outline=False)
        elif i == 2:
            path(c, "M%s Q%s %s" % (q(x - 18, cy + 6), q(x, cy - 16), q(x + 18, cy + 6)), stroke_width=7)
        elif i == 3:
            circle(c, x, cy, 24, "#ffffff", stroke_width=6, stroke="blue")
            circle(c, x, cy, 10, INK, outline=False)
            if s < 0:
                line(c, [(x + 24, cy), (x + 52, cy)], width=6, colour="blue")
        elif i == 4:
            ellipse(c, x, cy, 12, 18, "#3f6fe8")
            circle(c, x - 3, cy - 7, 4, "#ffffff", outline=False)
        else:
            star(c, x, cy, 18, "yellow")


@sheet("hatSnowman_strip6.png", shown=0.6)
def hat(c, i, n):
    # Drawn large with its brim at `by`, then shrunk so that the brim sits above the eyes, on the head's top.
    cx, by = c.w / 2, c.h * 0.82
    colour = ["#3a3a48", "red", "blue", "green", "purple", "orange"][i]
    sub = Sub(c)
    _hat(c, i, cx, by, colour)
    k = 0.55
    sub.wrap("translate(%s %s) scale(%s)" % (fmt(cx - cx * k), fmt(82 - by * k), fmt(k)))


def _hat(c, i, cx, by, colour):
    if i == 0:    # a top hat
        rect(c, cx - 55, by - 130, 110, 125, c.shaded(colour, light=0.4))
        rect(c, cx - 55, by - 40, 110, 18, "red", outline=False)
        ellipse(c, cx, by, 95, 18, c.shaded(colour, light=0.4))
    elif i == 1:  # a knitted cap with a pompom
        # low enough that its pompom stays inside the frame above the brim
        path(c, "M%s Q%s %s Q%s %s Z" % (q(cx - 85, by), q(cx - 80, by - 105), q(cx, by - 110), q(cx + 80, by - 105),
                                         q(cx + 85, by)), fill=c.shaded(colour))
        rect(c, cx - 92, by - 28, 184, 36, c.shaded("white", light=0.0, shade=0.2), r=14)
        circle(c, cx, by - 112, 22, c.shaded("white", light=0.0, shade=0.2))
    elif i == 2:  # a bucket
        path(c, poly([(cx - 60, by - 120), (cx + 60, by - 120), (cx + 80, by), (cx - 80, by)]), fill=c.shaded(colour))
        path(c, "M%s Q%s %s" % (q(cx - 70, by - 60), q(cx, by - 10), q(cx + 70, by - 60)), stroke_width=4)
    elif i == 3:  # a pointed elf hat
        path(c, "M%s Q%s %s Q%s %s Z" % (q(cx - 80, by), q(cx - 20, by - 100), q(cx + 95, by - 120), q(cx + 40, by - 60),
                                         q(cx + 80, by)), fill=c.shaded(colour))
        circle(c, cx + 97, by - 120, 16, c.shaded("yellow"))
        rect(c, cx - 88, by - 24, 176, 30, c.shaded("white", light=0.0, shade=0.2), r=12)
    elif i == 4:  # a crown
        path(c, poly([(cx - 80, by), (cx - 85, by - 110), (cx - 42, by - 60), (cx, by - 130), (cx + 42, by - 60),
                      (cx + 85, by - 110), (cx + 80, by)]), fill=c.shaded("sun"))
        for x, colour2 in ((cx - 40, "red"), (cx, "blue"), (cx + 40, "green")):
            circle(c, x, by - 28, 11, c.shaded(colour2))
    else:         # a cap with a peak
        path(c, "M%s Q%s %s Z" % (q(cx - 80, by), q(cx, by - 150), q(cx + 80, by)), fill=c.shaded(colour))
        ellipse(c, cx + 60, by - 4, 70, 14, c.shaded(darker(col(colour), 0.2)))
        circle(c, cx, by - 76, 10, c.shaded("white"))


@sheet("nosSnowman_strip6.png", shown=0.5)
def nose(c, i, n):
    x0, cy = c.w * 0.3, c.h / 2
    if i == 0:
        path(c, poly([(x0, cy - 14), (c.w - 8, cy + 2), (x0, cy + 14)]), fill=c.shaded("orange"))
    elif i == 1:
        circle(c, x0 + 20, cy, 22, c.shaded("red", light=0.6))
    elif i == 2:
        path(c, "M%s Q%s %s Q%s %s Z" % (q(x0, cy - 16), q(c.w - 14, cy - 22), q(c.w - 10, cy + 8), q(x0 + 40, cy + 16),
                                         q(x0, cy + 14)), fill=c.shaded("orange"))
    elif i == 3:
        ellipse(c, x0 + 30, cy, 38, 16, c.shaded("wood_light"))
    elif i == 4:
        path(c, poly([(x0, cy - 10), (c.w - 20, cy - 2), (c.w - 20, cy + 2), (x0, cy + 10)]), fill=c.shaded("orange"))
        leaf(c, x0 + 2, cy - 6, 22, -60, "grass")
    else:
        circle(c, x0 + 16, cy, 16, c.shaded("pink"))


@sheet("rotSnowman_strip6.png", shown=0.5)
def mouth(c, i, n):
    cx, cy = c.w / 2, c.h / 2
    if i == 0:
        for k in range(5):
            a = math.pi * (0.2 + 0.15 * k)
            circle(c, cx + 40 * math.cos(a), cy - 14 + 24 * math.sin(a), 6, INK, outline=False)
    elif i == 1:
        path(c, "M%s Q%s %s Z" % (q(cx - 34, cy - 10), q(cx, cy + 40), q(cx + 34, cy - 10)), fill="#c0394b")
    elif i == 2:
        path(c, "M%s Q%s %s" % (q(cx - 34, cy - 6), q(cx, cy + 24), q(cx + 34, cy - 6)), stroke_width=7)
    elif i == 3:
        ellipse(c, cx, cy, 16, 18, "#c0394b")
    elif i == 4:
        path(c, "M%s Q%s %s" % (q(cx - 30, cy), q(cx, cy + 14), q(cx + 30, cy)), stroke_width=7)
        ellipse(c, cx + 10, cy + 10, 8, 10, "pink", stroke_width=4)
    else:
        path(c, "M%s Q%s %s Q%s %s" % (q(cx - 36, cy), q(cx - 18, cy - 14), q(cx, cy), q(cx + 18, cy + 14),
                                       q(cx + 36, cy)), stroke_width=7)


@sheet("sharfSnowman_strip6.png", shown=0.6)
def scarf(c, i, n):
    colour = COLOURS[i]
    stripe = ["white", "yellow", "white", "yellow", "white", "purple"][i]
    cx, cy = c.w / 2, 40
    rect(c, cx - 70, cy - 20, 140, 42, c.shaded(colour), r=20)
    rect(c, cx + 14, cy, 38, 84, c.shaded(colour), r=10)
    for k in range(3):
        rect(c, cx + 14, cy + 22 + k * 24, 38, 8, col(stripe), outline=False)
    for k in range(5):
        line(c, [(cx + 18 + k * 7.5, cy + 84), (cx + 18 + k * 7.5, cy + 94)], width=4, colour=colour)
    for x in range(-50, 60, 28):
        rect(c, cx + x, cy - 18, 8, 38, col(stripe), outline=False, opacity=0.9)


@sheet("rukiSnowman_strip6.png", shown=0.6)
def arm(c, i, n):
    # The left arm, reaching out to the left from its shoulder at the right of the frame.
    sx, sy = c.w - 20, c.h * 0.55
    if i in (0, 3):
        line(c, [(sx, sy), (70, sy - 60), (20, sy - 90)], width=16, colour=INK)
        line(c, [(sx, sy), (70, sy - 60), (20, sy - 90)], width=10, colour="wood")
        line(c, [(70, sy - 60), (40, sy - 30)], width=12, colour=INK)
        line(c, [(70, sy - 60), (40, sy - 30)], width=6, colour="wood")
    elif i in (1, 4):
        colour = "red" if i == 1 else "blue"
        line(c, [(sx, sy), (60, sy - 40)], width=18, colour=INK)
        line(c, [(sx, sy), (60, sy - 40)], width=12, colour="wood")
        circle(c, 50, sy - 44, 24, c.shaded(colour))
        circle(c, 70, sy - 60, 10, c.shaded(colour))
    else:
        colour = "green" if i == 2 else "purple"
        line(c, [(sx, sy), (60, sy - 58)], width=18, colour=INK)
        line(c, [(sx, sy), (60, sy - 58)], width=12, colour="wood")
        for a in (-50, 0, 50):
            leaf(c, 60, sy - 58, 26, -60 + a, colour)


@sheet("nogiSnowman_strip6.png", shown=0.6)
def foot(c, i, n):
    colour = ["#3a3a48", "red", "blue", "brown", "green", "purple"][i]
    cx, cy = c.w / 2, c.h * 0.55
    ellipse(c, cx - 8, cy, 58, 28, c.shaded(colour, light=0.45))
    if i % 2 == 1:
        for k in range(3):
            circle(c, cx - 30 + k * 20, cy - 6, 5, "#ffffff", outline=False)
    ellipse(c, cx - 24, cy - 10, 16, 7, "#ffffff", outline=False, opacity=0.35, rotate=-15)


def icon(c, i):
    cx, cy = c.w / 2, c.h / 2
    colours = ["yellow", "cyan", "purple", "orange", "pink", "green", "blue", "red"]
    round_button(c, colours[i])
    sub = Sub(c)
    if i == 0:    # the photo
        rect(c, cx - 36, cy - 22, 72, 50, c.shaded("dark_grey"), r=8)
        circle(c, cx, cy + 3, 17, c.shaded("light_grey"))
        circle(c, cx, cy + 2, 10, c.shaded("#2b3a6b", light=0.4), outline=False)
        rect(c, cx - 14, cy - 32, 28, 12, "dark_grey", r=3)
    elif i == 1:  # eyes
        for s in (-1, 1):
            ellipse(c, cx + s * 18, cy, 15, 19, "#ffffff")
            circle(c, cx + s * 18 + 3, cy + 4, 7, INK, outline=False)
    elif i == 2:  # feet
        for s in (-1, 1):
            ellipse(c, cx + s * 20, cy + 6, 18, 26, c.shaded("#3a3a48", light=0.5))
    elif i == 3:  # nose
        path(c, poly([(cx - 30, cy - 12), (cx + 36, cy), (cx - 30, cy + 12)]), fill=c.shaded("orange"))
    elif i == 4:  # mouth
        path(c, "M%s Q%s %s Z" % (q(cx - 30, cy - 8), q(cx, cy + 38), q(cx + 30, cy - 8)), fill="#c0394b")
    elif i == 5:  # arm
        line(c, [(cx - 36, cy + 30), (cx + 10, cy - 10), (cx + 34, cy - 34)], width=14, colour=INK)
        line(c, [(cx - 36, cy + 30), (cx + 10, cy - 10), (cx + 34, cy - 34)], width=8, colour="wood")
        line(c, [(cx + 10, cy - 10), (cx + 36, cy - 6)], width=8, colour=INK)
    elif i == 6:  # hat
        rect(c, cx - 24, cy - 34, 48, 52, c.shaded("#3a3a48", light=0.5))
        ellipse(c, cx, cy + 18, 40, 9, c.shaded("#3a3a48", light=0.5))
    else:         # scarf
        rect(c, cx - 34, cy - 20, 68, 22, c.shaded("red"), r=10)
        rect(c, cx + 4, cy - 6, 20, 44, c.shaded("red"), r=6)
    sub.wrap()


@sheet("snowmanButtons_strip8.png", shown=0.4)
def buttons(c, i, n):
    icon(c, i)


@sheet("snow_strip14.png", shown=0.5)
def flake(c, i, n):
    # A flake turning slowly as it falls; the frames make one turn of a sixth.
    cx, cy = c.w / 2, c.h / 2
    rot = 60 * i / 10
    for a in range(6):
        ang = math.radians(rot + 60 * a)
        ex, ey = cx + 15 * math.cos(ang), cy + 15 * math.sin(ang)
        line(c, [(cx, cy), (ex, ey)], width=5, colour="#9bb8e0")
        line(c, [(cx, cy), (ex, ey)], width=3, colour="#ffffff")
        for side in (-1, 1):
            b = ang + side * 0.7
            mx, my = cx + 9 * math.cos(ang), cy + 9 * math.sin(ang)
            line(c, [(mx, my), (mx + 5 * math.cos(b), my + 5 * math.sin(b))], width=2.2, colour="#ffffff")
    circle(c, cx, cy, 3, "#ffffff", outline=False)

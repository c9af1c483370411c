"""The flower game: the garden, the stem, eleven kinds of centre and of petal pairs, and the four
buttons that change the flower."""
import math
import random

from style import *

# Kind k: its centre colour and its pair of petal colours.
KINDS = [("yellow", "pink", "#ff9ccb"), ("orange", "white", "#fff2a8"), ("yellow", "red", "#ff7a5c"),
         ("#8b5a2b", "yellow", "orange"), ("pink", "purple", "#c49bff"), ("yellow", "cyan", "#8fe3ff"),
         ("red", "orange", "yellow"), ("cream", "blue", "#7fa8ff"), ("orange", "mint", "#b8f5d8"),
         ("purple", "pink", "white"), ("green", "red", "pink")]


@picture("fon.jpg")
def background(c):
    sky(c, "#9fdaf7", "#e8f7fd")
    cloud(c, c.w * 0.18, c.h * 0.15, c.w * 0.17)
    cloud(c, c.w * 0.78, c.h * 0.12, c.w * 0.14)
    hills(c, c.h * 0.68, c.h * 0.035, "grass_light", seed=41, waves=2)
    hills(c, c.h * 0.82, c.h * 0.02, "grass", seed=42, waves=3)
    rnd = random.Random(4)
    for i in range(35):
        grass(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.84, c.h), c.h * 0.03, seed=i)
    # Small flowers far off, at the sides: the big flower in the middle is the one to play with.
    for i in range(24):
        x = rnd.choice([rnd.uniform(0, c.w * 0.3), rnd.uniform(c.w * 0.7, c.w)])
        flower(c, x, rnd.uniform(c.h * 0.72, c.h * 0.97), c.h * 0.014, petals=rnd.choice(["white", "yellow", "pink"]),
               outline=False)


@picture("stebel.png", shown=0.5)
def stem(c):
    # A tall stem with two leaves; it is stretched to the screen's height by the game.
    x = c.w / 2
    rect(c, x - c.w * 0.22, 0, c.w * 0.44, c.h, c.vertical([(0, "grass_light"), (1, "grass_dark")]), r=c.w * 0.2,
         stroke_width=c.line * 0.5)
    for y, side in ((0.35, 1), (0.6, -1)):
        path(c, "M%s %s q%s %s %s %s q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            x, c.h * y, side * c.w * 0.5, -c.h * 0.04, side * c.w * 0.5, -c.h * 0.1, -side * c.w * 0.4, c.h * 0.01,
            -side * c.w * 0.5, c.h * 0.1)), fill=c.shaded("grass"), stroke_width=c.line * 0.4)


@sheet("centr_strip11.png", shown=0.6)
def centre(c, i, n):
    colour = KINDS[i][0]
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.4
    circle(c, cx, cy, r, c.shaded(colour))
    rnd = random.Random(i)
    for k in range(10 + i % 3 * 4):
        a = rnd.uniform(0, 2 * math.pi)
        d = r * rnd.uniform(0.55, 0.85)
        circle(c, cx + math.cos(a) * d, cy + math.sin(a) * d, r * 0.045, darker(col(colour), 0.25), outline=False)
    face(c, cx, cy - r * 0.1, r * 1.1, look=(0, 0.2))


@sheet("lepestki_strip22.png", shown=0.6)
def petal(c, i, n):
    # Petal pair k: frames 2k-1 and 2k, the same colour, one round and one pointed. The stalk end is at
    # the bottom (towards the centre).
    colour = KINDS[i // 2][1 + i % 2]
    cx, w = c.w / 2, c.w * 0.4
    top, bottom = c.h * 0.05, c.h * 0.95
    if i % 2 == 0:
        d = smooth([(cx, bottom), (cx + w * 0.45, c.h * 0.7), (cx + w, c.h * 0.3), (cx + w * 0.6, top + 8),
                    (cx, top), (cx - w * 0.6, top + 8), (cx - w, c.h * 0.3), (cx - w * 0.45, c.h * 0.7)])
    else:
        d = smooth([(cx, bottom), (cx + w * 0.5, c.h * 0.65), (cx + w * 0.85, c.h * 0.3), (cx + w * 0.3, top + 18),
                    (cx, top), (cx - w * 0.3, top + 18), (cx - w * 0.85, c.h * 0.3), (cx - w * 0.5, c.h * 0.65)])
    path(c, d, fill=c.shaded(colour, cx=0.35, cy=0.25, r=0.85))
    line(c, [(cx, bottom - 12), (cx, c.h * 0.3)], width=c.line * 0.5, colour=darker(col(colour), 0.2), opacity=0.6)
    ellipse(c, cx - w * 0.35, c.h * 0.3, w * 0.18, c.h * 0.08, "#ffffff", outline=False, opacity=0.4)


@sheet("changebutton.png", shown=0.6)
def buttons(c, i, n):
    # "Flower", "Lepestki" (petals), "Centr" (centre), "Mix"; a little smaller than the frame, so the
    # button's rim below stays inside it.
    whole = Sub(c)
    _button(c, i)
    whole.wrap("translate(%s %s) scale(0.94)" % (fmt(c.w * 0.03), fmt(c.h * 0.02)))


def _button(c, i):
    cx, cy, r = round_button(c, ("pink", "purple", "yellow", "cyan")[i])
    s = r * 0.6
    if i == 0:
        flower(c, cx, cy, s, petals="#ffffff", centre="yellow", n=6)
    elif i == 1:
        for k in range(3):
            c.add('<g transform="rotate(%d %s %s)">' % (-40 + 40 * k, fmt(cx), fmt(cy + s * 0.5)))
            ellipse(c, cx, cy - s * 0.1, s * 0.28, s * 0.6, c.shaded("#ffffff"), stroke_width=c.line * 0.6)
            c.add("</g>")
    elif i == 2:
        circle(c, cx, cy, s * 0.7, c.shaded("orange"), stroke_width=c.line * 0.7)
        face(c, cx, cy - s * 0.1, s * 0.8)
    else:
        for k, t in enumerate(("red", "yellow", "cyan", "green", "purple")):
            a = 2 * math.pi * k / 5 - math.pi / 2
            ellipse(c, cx + math.cos(a) * s * 0.5, cy + math.sin(a) * s * 0.5, s * 0.3, s * 0.2, c.shaded(t),
                    rotate=math.degrees(a), stroke_width=c.line * 0.5)
        circle(c, cx, cy, s * 0.25, "#ffffff", stroke_width=c.line * 0.5)


def tile(c, box):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h * 0.42
    rect(c, cx - 4, cy, 8, h, "grass_dark", outline=False)
    for k in range(8):
        a = 2 * math.pi * k / 8
        c.add('<g transform="translate(%s %s) rotate(%s) scale(0.26)">' % (
            fmt(cx + math.cos(a) * w * 0.2), fmt(cy + math.sin(a) * w * 0.2), fmt(math.degrees(a) + 90)))
        fc = Canvas(80, 190, 0.6 * 0.26 / 0.7, "tile_petal%d" % k)
        petal(fc, 0, 22)
        c.defs.extend(fc.defs)
        c.add('<g transform="translate(-40 -95)">%s</g></g>' % "".join(fc.items))
    fc = Canvas(130, 130, 0.6 * 0.3 / 0.7, "tile_centre")
    centre(fc, 0, 11)
    c.defs.extend(fc.defs)
    c.add('<g transform="translate(%s %s) scale(0.3) translate(-65 -65)">%s</g>' % (fmt(cx), fmt(cy),
                                                                                   "".join(fc.items)))

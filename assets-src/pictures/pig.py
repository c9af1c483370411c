"""The pig counting game: the farmyard, the bouncing pig (and its squeal) and the ten number buttons."""
import math
import random

from style import *

NUMBER_COLOURS = ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink", "mint", "orange"]


# Where the pigs stand, in the background's units: the rows are a fixed share of the screen's height
# and the background is cropped top and bottom by the screen's shape, so the upper row's feet fall
# between y 190 (a 16:10 screen) and 210 (16:9) and the lower row's near 330; the number buttons sit
# about y 470-490. The pen's ground runs from the back fence (PEN_TOP) to the front one (PEN_BOTTOM).
PEN_TOP, PEN_BOTTOM = 168, 372
PEN_LEFT, PEN_RIGHT = 150, 810


def soft_tree(c, x, y, s, seed):
    """A background tree: rounder and paler than the pigs, with a light outline."""
    edge = darker(col("grass_dark"), 0.1)
    path(c, poly([(x - s * 0.07, y), (x - s * 0.05, y - s * 0.5), (x + s * 0.05, y - s * 0.5), (x + s * 0.07, y)]),
         fill=c.shaded("wood_light"), stroke=col("wood"), stroke_width=c.line * 0.5)
    blob(c, x, y - s * 0.75, s * 0.42, mix("grass", "grass_light", 0.4), wobble=0.1, lobes=6, seed=seed,
         outline=False)
    c.items[-1] = c.items[-1].replace("/>", ' stroke="%s" stroke-width="%s"/>' % (edge, fmt(c.line * 0.5)), 1)


def rail_fence(c, x0, x1, y, h, posts, colour="#e6bd86"):
    edge = dict(stroke=col("wood"), stroke_width=c.line * 0.5)
    for k in range(posts + 1):
        x = x0 + (x1 - x0) * k / posts
        rect(c, x - 6, y - h, 12, h + 6, c.shaded(colour), r=4, **edge)
    for f in (0.3, 0.68):
        rect(c, x0 - 8, y - h * (1 - f) - 4, x1 - x0 + 16, 9, c.shaded(colour), r=4, **edge)


@picture("fonPig.jpg")
def background(c):
    w, h = c.w, c.h
    rnd = random.Random(3)
    sky(c, "#8fd3f7", "#e3f6fd")
    cloud(c, w * 0.2, h * 0.14, w * 0.16)
    cloud(c, w * 0.72, h * 0.11, w * 0.13)
    hills(c, h * 0.24, h * 0.025, "grass_light", seed=31, waves=2)
    # A small barn and two trees beyond the pen, calmer than the pigs.
    bx, by, bw, bh = w * 0.035, h * 0.12, w * 0.13, h * 0.17
    edge = dict(stroke=darker(col("#c9625c"), 0.3), stroke_width=c.line * 0.5)
    rect(c, bx, by + bh * 0.3, bw, bh * 0.7, c.shaded("#d9756f", light=0.3), **edge)
    path(c, poly([(bx - 8, by + bh * 0.34), (bx + bw / 2, by), (bx + bw + 8, by + bh * 0.34)]),
         fill=c.shaded("#a65a55", light=0.3), **edge)
    rect(c, bx + bw * 0.33, by + bh * 0.55, bw * 0.34, bh * 0.45, "#fff4dc", **edge)
    for x in (w * 0.9, w * 0.97):
        soft_tree(c, x, h * 0.3, h * 0.22, int(x))
    # The pen: trodden straw-coloured ground with a mud puddle, fenced all round.
    mid = (PEN_LEFT + PEN_RIGHT) / 2
    ground = poly([(PEN_LEFT + 20, PEN_TOP + 4), (PEN_RIGHT - 20, PEN_TOP + 4), (PEN_RIGHT + 30, PEN_BOTTOM + 14),
                   (PEN_LEFT - 30, PEN_BOTTOM + 14)])
    # the meadow round it first, its top a soft wave
    hills(c, h * 0.3, h * 0.02, "grass", seed=5, waves=3, outline=False)
    path(c, ground, fill=c.vertical([(0, "#e3c98e"), (1, "#d2b06f")]), stroke=darker(col("#d2b06f"), 0.25),
         stroke_width=c.line * 0.5)
    ellipse(c, mid + 40, PEN_BOTTOM - 70, 150, 26, "#b38555", outline=False, opacity=0.55)
    ellipse(c, mid - 170, PEN_TOP + 60, 70, 14, "#b38555", outline=False, opacity=0.4)
    for i in range(26):  # a few straws
        x, y = rnd.uniform(PEN_LEFT + 20, PEN_RIGHT - 20), rnd.uniform(PEN_TOP + 14, PEN_BOTTOM - 14)
        a = rnd.uniform(-0.6, 0.6)
        line(c, [(x, y), (x + 14 * math.cos(a), y + 14 * math.sin(a))], width=2.2, colour="#f3dfa6")
    rail_fence(c, PEN_LEFT + 20, PEN_RIGHT - 20, PEN_TOP + 4, 40, 12)
    for side in (-1, 1):  # the side fences, leaning out towards the front
        x0 = PEN_LEFT + 20 if side < 0 else PEN_RIGHT - 20
        x1 = PEN_LEFT - 30 if side < 0 else PEN_RIGHT + 30
        for k in range(1, 4):
            t = k / 4
            x, y = x0 + (x1 - x0) * t, PEN_TOP + 4 + (PEN_BOTTOM + 10 - PEN_TOP - 4) * t
            rect(c, x - 6, y - 40 - 6 * t, 12, 46 + 6 * t, c.shaded("#e6bd86"), r=4, stroke=col("wood"),
                 stroke_width=c.line * 0.5)
        for f in (30, 14):
            line(c, [(x0, PEN_TOP + 4 - f), (x1, PEN_BOTTOM + 14 - f - 4)], width=11, colour=col("wood"))
            line(c, [(x0, PEN_TOP + 4 - f), (x1, PEN_BOTTOM + 14 - f - 4)], width=7, colour="#e6bd86")
    # the front fence is low, so it hides no pig
    rail_fence(c, PEN_LEFT - 30, PEN_RIGHT + 30, PEN_BOTTOM + 14, 30, 14)
    # The meadow in front, where the number buttons lie in the grass.
    for i in range(70):
        gx, gy = rnd.uniform(0, w), rnd.uniform(h * 0.64, h)
        if PEN_LEFT - 40 < gx < PEN_RIGHT + 40 and gy < PEN_BOTTOM + 20:
            continue
        grass(c, gx, gy, h * 0.028, blades=4, seed=i, colour=mix("grass_dark", "grass", 0.3))
    for i in range(22):
        fx, fy = rnd.uniform(0, w), rnd.uniform(h * 0.66, h * 0.98)
        flower(c, fx, fy, h * 0.012 * rnd.uniform(0.8, 1.3), petals=rnd.choice(["white", "yellow", "pink"]),
               outline=False, rotate=rnd.uniform(0, 72))
    for x in (w * 0.02, w * 0.985):  # two meadow tufts at the sides of the pen
        grass(c, x, h * 0.5, h * 0.05, blades=6, seed=int(x), colour=mix("grass_dark", "grass", 0.3))


def pig(c, hop, squeal=False, tail=0.0):
    """A round pig seen from the front; `hop` lifts it (0..1), `squeal` is the pressed pose."""
    # Big round shapes at 0.6 x SCALE read heavy with the full line; three quarters of it matches
    # the other creatures on screen.
    c.line *= 0.75
    cx = c.w / 2
    ground = c.h * 0.95
    lift = hop * c.h * 0.12
    squash = 1 - 0.08 * (1 - hop) if not squeal else 1.0
    cy = ground - c.h * 0.36 - lift
    r = c.w * 0.34
    ellipse(c, cx, ground - 2, r * (0.8 - 0.3 * hop), r * 0.12, "#00000030", outline=False)
    for sx in (-1, 1):
        rect(c, cx + sx * r * 0.45 - r * 0.14, cy + r * 0.55, r * 0.28, r * 0.42 + lift * 0.3, c.shaded("pig_dark"),
             r=r * 0.1)
    # The curly tail, behind on the right.
    path(c, "M%s %s q%s %s %s %s q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx + r * 0.85, cy + r * 0.1, r * 0.3, -r * (0.3 + tail * 0.2), r * 0.2, r * 0.1, -r * 0.1, r * 0.15,
        r * 0.25, r * 0.1)), stroke_width=c.line * 0.9, stroke="pig_dark")
    ellipse(c, cx, cy + r * 0.2, r, r * 0.8 * squash, c.shaded("pig"))
    for sx in (-1, 1):
        path(c, poly([(cx + sx * r * 0.35, cy - r * 0.62), (cx + sx * r * 0.8, cy - r * 0.95 - (0.1 if squeal else 0) * r),
                      (cx + sx * r * 0.75, cy - r * 0.3)]), fill=c.shaded("pig_dark"))
    circle(c, cx, cy - r * 0.15, r * 0.68, c.shaded("pig"))
    if squeal:
        for sx in (-1, 1):
            line(c, [(cx + sx * r * 0.38, cy - r * 0.38), (cx + sx * r * 0.2, cy - r * 0.3),
                     (cx + sx * r * 0.38, cy - r * 0.22)], width=c.line * 0.9)
        ellipse(c, cx, cy + r * 0.38, r * 0.18, r * 0.14, "#b03a5b")
    else:
        face(c, cx, cy - r * 0.32, r * 1.1, smile=False)
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - r * 0.15, cy + r * 0.35, cx, cy + r * 0.45,
                                                                     cx + r * 0.15, cy + r * 0.35)),
             stroke_width=c.line * 0.7)
    ellipse(c, cx, cy + r * 0.08, r * 0.28, r * 0.2, c.shaded("pig_dark"), stroke_width=c.line * 0.7)
    for sx in (-1, 1):
        ellipse(c, cx + sx * r * 0.1, cy + r * 0.08, r * 0.05, r * 0.08, INK, outline=False)


@sheet("pig_strip13.png", shown=0.6)
def pigs(c, i, n):
    if i == 12:
        pig(c, 0.15, squeal=True)
        return
    # Frames 1 to 12: one hop, a squash on landing, the tail wagging.
    t = i / 12.0
    pig(c, max(0.0, math.sin(2 * math.pi * t)) ** 0.8, tail=math.sin(4 * math.pi * t))


@sheet("numbers_strip10.png", shown=0.5)
def numbers(c, i, n):
    colour = NUMBER_COLOURS[i]
    cx, cy, r = round_button(c, colour)
    text = str(i + 1)
    size = r * (1.05 if len(text) == 1 else 0.9)
    lettering(c, text, cx, cy - size / 2, size, ["#ffffff"], spacing=0.1, tilt=0)

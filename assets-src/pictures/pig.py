"""The pig counting game: the farmyard, the bouncing pig (and its squeal) and the ten number buttons."""
import math
import random

from style import *

NUMBER_COLOURS = ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink", "mint", "orange"]


@picture("fonPig.jpg")
def background(c):
    sky(c, "#8fd3f7", "#e3f6fd")
    cloud(c, c.w * 0.2, c.h * 0.14, c.w * 0.16)
    cloud(c, c.w * 0.7, c.h * 0.1, c.w * 0.13)
    hills(c, c.h * 0.45, c.h * 0.03, "grass_light", seed=31, waves=2)
    # A barn at the back on the left, a fence across the yard.
    bx, by, bw, bh = c.w * 0.06, c.h * 0.22, c.w * 0.18, c.h * 0.26
    rect(c, bx, by + bh * 0.3, bw, bh * 0.7, c.shaded("#d9534f"))
    path(c, poly([(bx - 10, by + bh * 0.32), (bx + bw / 2, by), (bx + bw + 10, by + bh * 0.32)]), fill=c.shaded("#8b3a3a"))
    rect(c, bx + bw * 0.35, by + bh * 0.55, bw * 0.3, bh * 0.45, "#fff4dc")
    line(c, [(bx + bw * 0.35, by + bh * 0.55), (bx + bw * 0.65, by + bh)], width=c.line * 0.6)
    line(c, [(bx + bw * 0.65, by + bh * 0.55), (bx + bw * 0.35, by + bh)], width=c.line * 0.6)
    for k in range(14):
        x = k * c.w / 13
        rect(c, x - 7, c.h * 0.4, 14, c.h * 0.12, "#e0b07a", r=4, stroke_width=c.line * 0.5)
    rect(c, -5, c.h * 0.43, c.w + 10, 9, "#e0b07a", stroke_width=c.line * 0.5)
    # The muddy yard where the pigs play, the grass for the number buttons below.
    path(c, smooth([(-20, c.h * 0.55), (c.w * 0.3, c.h * 0.5), (c.w * 0.7, c.h * 0.52), (c.w + 20, c.h * 0.56),
                    (c.w + 20, c.h * 0.66), (-20, c.h * 0.66)], closed=True), fill=c.vertical([(0, "#b5e07c"),
                                                                                         (1, "#98cf5c")]),
         outline=False)
    ellipse(c, c.w * 0.5, c.h * 0.56, c.w * 0.3, c.h * 0.05, "#c59a6a", outline=False, opacity=0.55)
    rect(c, -5, c.h * 0.66, c.w + 10, c.h * 0.4, c.vertical([(0, "grass"), (1, "grass_dark")]), outline=False)
    rnd = random.Random(3)
    for i in range(30):
        grass(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.9, c.h), c.h * 0.03, seed=i)


def pig(c, hop, squeal=False, tail=0.0):
    """A round pig seen from the front; `hop` lifts it (0..1), `squeal` is the pressed pose."""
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

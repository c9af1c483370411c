"""The fireworks game: the night sky, seven rockets, their flame and the sparks of a burst."""
import math
import random

from style import *

ROCKETS = ["red", "blue", "green", "purple", "orange", "cyan", "pink"]
SPARKS = ["yellow", "red", "cyan", "green", "pink", "orange", "purple"]


@picture("fonSalut.jpg")
def background(c):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "night_high"), (0.7, "night"), (1, "night_low")]), outline=False)
    rnd = random.Random(3)
    for _ in range(90):
        circle(c, rnd.uniform(0, c.w), rnd.uniform(0, c.h * 0.7), rnd.uniform(0.8, 2.2), "#fff8d0", outline=False,
               opacity=rnd.uniform(0.4, 0.9))
    for x, y, r in ((0.12, 0.14, 9), (0.7, 0.1, 7), (0.9, 0.35, 8), (0.35, 0.3, 6)):
        star(c, c.w * x, c.h * y, r, fill="#fff3a6", outline=False)
    circle(c, c.w * 0.82, c.h * 0.16, c.h * 0.14, c.glow("#fff3c4", 0.35), outline=False)
    mid = c.uid("m")
    c.defs.append('<mask id="%s"><rect width="%d" height="%d" fill="#fff"/><circle cx="%s" cy="%s" r="%s" '
                  'fill="#000"/></mask>' % (mid, c.w, c.h, fmt(c.w * 0.845), fmt(c.h * 0.145), fmt(c.h * 0.052)))
    c.add('<circle cx="%s" cy="%s" r="%s" fill="%s" mask="url(#%s)"/>' % (
        fmt(c.w * 0.82), fmt(c.h * 0.16), fmt(c.h * 0.06), c.shaded("cream", light=0.5, shade=0.1), mid))
    # Dark hills and a small sleeping town at the bottom: calm, so the fireworks stand out.
    hills(c, c.h * 0.84, c.h * 0.03, "#25305f", seed=5, waves=2)
    for k in range(11):
        x = c.w * (0.05 + k * 0.09) + rnd.uniform(-10, 10)
        w, h = rnd.uniform(40, 70), rnd.uniform(40, 90)
        y = c.h * 0.9 - h
        rect(c, x, y, w, h + 80, "#2f3a70", outline=False)
        path(c, poly([(x - 6, y), (x + w / 2, y - w * 0.45), (x + w + 6, y)]), fill="#3a4580", outline=False)
        for j in range(2):
            if rnd.random() < 0.6:
                rect(c, x + w * (0.2 + 0.4 * j), y + h * 0.3, w * 0.2, h * 0.22, "#ffd86b", outline=False,
                     opacity=0.85)
    hills(c, c.h * 0.94, c.h * 0.015, "#1b2349", seed=6, waves=3, outline=False)


@sheet("rockets_strip7.png", shown=0.25)
def rocket(c, i, n):
    colour = ROCKETS[i]
    cx = c.w / 2
    top, bottom = c.h * 0.06, c.h * 0.9
    w = c.w * 0.3
    # Fins.
    for side in (-1, 1):
        path(c, poly([(cx + side * w * 0.9, bottom - c.h * 0.3), (cx + side * w * 1.3, bottom),
                      (cx + side * w * 0.9, bottom - c.h * 0.03)]), fill=c.shaded("yellow" if i % 2 else "red"))
    body = smooth([(cx, top), (cx + w * 0.85, top + c.h * 0.25), (cx + w, bottom - c.h * 0.1),
                   (cx + w * 0.75, bottom), (cx - w * 0.75, bottom), (cx - w, bottom - c.h * 0.1),
                   (cx - w * 0.85, top + c.h * 0.25)])
    path(c, body, fill=c.shaded(colour, cx=0.3, cy=0.35, r=0.9))
    # Each look its own pattern: stripes, dots or a star.
    if i % 3 == 0:
        for y in (0.45, 0.62):
            rect(c, cx - w * 0.98, c.h * y, w * 1.96, c.h * 0.05, "#ffffff", outline=False, opacity=0.85)
    elif i % 3 == 1:
        for dx, y in ((-0.45, 0.5), (0.4, 0.58), (-0.2, 0.7), (0.35, 0.4)):
            circle(c, cx + dx * w, c.h * y, w * 0.14, "#ffffff", outline=False, opacity=0.85)
    else:
        star(c, cx, c.h * 0.6, w * 0.5, fill="yellow")
    circle(c, cx, c.h * 0.3, w * 0.42, c.shaded("cyan"), stroke_width=c.line * 0.8)
    ellipse(c, cx - w * 0.12, c.h * 0.28, w * 0.12, w * 0.08, "#ffffff", outline=False)
    path(c, body, fill="none")
    rect(c, cx - w * 0.55, bottom - c.h * 0.01, w * 1.1, c.h * 0.05, "mid_grey", r=4, stroke_width=c.line * 0.7)


@sheet("SoploFire_strip3.png", shown=0.3)
def flame(c, i, n):
    # A flame blowing downwards from the top centre, flickering over three frames.
    cx = c.w / 2
    L = c.h * (0.72, 0.8, 0.66)[i]
    sway = (-0.06, 0.05, 0.0)[i] * c.w
    for colour, k in (("#ff6a2a", 1.0), ("#ffb02e", 0.72), ("#fff2a0", 0.42)):
        w = c.w * 0.3 * k
        path(c, smooth([(cx - w, c.h * 0.12), (cx + w, c.h * 0.12), (cx + w * 0.7 + sway * k, c.h * 0.12 + L * k * 0.5),
                        (cx + sway * 1.5 * k, c.h * 0.12 + L * k), (cx - w * 0.7 + sway * k, c.h * 0.12 + L * k * 0.5)]),
             fill=col(colour), outline=False, opacity=0.95)


@sheet("lightSalut_strip7.png", shown=0.35)
def spark(c, i, n):
    # A bright spark: a halo, a star of the burst's colour at full strength and a big white-hot core,
    # all inside the frame, so it stays bright while the burst flies out and fades.
    colour = col(SPARKS[i])
    cx, cy = c.w / 2, c.h / 2
    circle(c, cx, cy, c.w * 0.47, c.glow(colour, 0.85), outline=False)
    kind = i % 3
    if kind == 0:
        star(c, cx, cy, c.w * 0.44, fill=colour, outline=False, inner=0.45)
    elif kind == 1:
        star(c, cx, cy, c.w * 0.46, fill=colour, points=4, inner=0.34, outline=False)
        star(c, cx, cy, c.w * 0.3, fill=colour, points=4, inner=0.4, rotate=45, outline=False)
    else:
        star(c, cx, cy, c.w * 0.44, fill=colour, points=8, inner=0.55, outline=False)
    circle(c, cx, cy, c.w * 0.17, lighter(colour, 0.55), outline=False)
    circle(c, cx, cy, c.w * 0.1, "#ffffff", outline=False)

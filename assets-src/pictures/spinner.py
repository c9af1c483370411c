"""The spinner game: a soft play mat seen from above, and sixteen spinning tops seen from above,
each a disc of bright segments around a knob, so that they read as a blur of colour while they spin."""
import math
import random

from style import *

COLOURS = ["red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"]


@picture("bkgChoose.png")
def play_mat(c):
    # Big soft squares of a foam mat, calmer than the tops that spin on it.
    tiles = ["#ffe3b8", "#d8f0c8", "#cfe6fb", "#f9d6e6"]
    size = 160
    for row in range(4):
        for col_ in range(6):
            rect(c, col_ * size, row * size, size, size, tiles[(row + col_) % 4], outline=False)
            rect(c, col_ * size + 6, row * size + 6, size - 12, size - 12, lighter(tiles[(row + col_) % 4], 0.3),
                 r=18, outline=False)
    # The jigsaw edges of the mat, lightly drawn.
    for k in range(1, 6):
        line(c, [(k * size, 0), (k * size, c.h)], width=3, colour="#e9dccb")
    for k in range(1, 4):
        line(c, [(0, k * size), (c.w, k * size)], width=3, colour="#e9dccb")
    rnd = random.Random(4)
    for i in range(14):
        star(c, rnd.uniform(30, c.w - 30), rnd.uniform(30, c.h - 30), rnd.uniform(10, 16), fill="#ffffff",
             outline=False, rotate=rnd.uniform(0, 72))


@sheet("spinner_strip16.png", shown=0.65)
def top(c, i, n):
    cx, cy, r = c.w / 2, c.h / 2, 96
    rnd = random.Random(100 + i)
    pattern = i % 4
    segs = (6, 8, 10, 12)[i // 4]
    a_colours = [COLOURS[(i + k * (1 + i % 3)) % len(COLOURS)] for k in range(3)]
    # A soft round shadow on the mat (round, so it stays put while the top turns), the rim, the face.
    circle(c, cx, cy, r * 1.1, c.glow("#5a4030", 0.3), outline=False)
    circle(c, cx, cy + 4, r, darker(col(a_colours[0]), 0.35))
    for k in range(segs):
        a0 = 2 * math.pi * k / segs
        a1 = 2 * math.pi * (k + 1) / segs
        colour = a_colours[k % (2 if pattern < 2 else 3)]
        if pattern in (1, 3):
            # Curved blades, like a pinwheel.
            mid = (a0 + a1) / 2 + 0.45
            d = "M%s %s L%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
                cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0),
                cx + r * 1.05 * math.cos(mid), cy + r * 1.05 * math.sin(mid), cx + r * math.cos(a1), cy + r * math.sin(a1)))
        else:
            d = poly([(cx, cy)] + [(cx + r * math.cos(a0 + (a1 - a0) * t / 6), cy + r * math.sin(a0 + (a1 - a0) * t / 6))
                                    for t in range(7)])
        path(c, d, fill=col(colour), outline=False)
    # Rings and dots that make each design its own.
    if pattern >= 2:
        circle(c, cx, cy, r * 0.62, "none", stroke="#ffffff", stroke_width=c.line * 1.4, opacity=0.9)
    for k in range(segs if pattern % 2 == 0 else 0):
        a = 2 * math.pi * (k + 0.5) / segs
        circle(c, cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a), 7, "#ffffff", outline=False)
    circle(c, cx, cy, r, c.glow("#ffffff", 0.0), stroke=INK, stroke_width=c.line)
    # No highlight on the disc itself: it would turn with the top instead of staying with the light.
    # The knob in the middle.
    circle(c, cx, cy, 24, c.shaded(a_colours[2], light=0.55, cx=0.5, cy=0.5))


def tile(c, box):
    """The chooser's tile: the game's foam mat with two tops spinning on it, as the game shows them."""
    x, y, w, h = box
    half = w / 2
    tones = ["#ffe3b8", "#d8f0c8", "#cfe6fb", "#f9d6e6"]
    for k in range(4):
        tx, ty = x + (k % 2) * half, y + (k // 2) * half
        rect(c, tx, ty, half, half, tones[k], outline=False)
        rect(c, tx + 4, ty + 4, half - 8, half - 8, lighter(tones[k], 0.3), r=10, outline=False)
    for (px, py, scale, i) in ((0.36, 0.4, 0.3, 5), (0.7, 0.7, 0.22, 10)):
        fc = Canvas(220, 220, 0.65 * scale / 0.7, "tile_top%d" % i)
        top(fc, i, 16)
        c.defs.extend(fc.defs)
        cx, cy = x + w * px, y + h * py
        c.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (fmt(cx - 110 * scale), fmt(cy - 110 * scale),
                                                                   fmt(scale), "".join(fc.items)))
        # swooshes round it: it is spinning
        rr = 110 * scale * 1.02
        for a0 in (200, 20):
            path(c, "M%s %s A%s %s 0 0 1 %s %s" % tuple(fmt(float(v)) for v in (
                cx + rr * math.cos(math.radians(a0)), cy + rr * math.sin(math.radians(a0)), rr, rr,
                cx + rr * math.cos(math.radians(a0 + 70)), cy + rr * math.sin(math.radians(a0 + 70)))),
                 stroke="#ffffff", stroke_width=c.line * 1.1, outline=False, opacity=0.9)

"""The doodle crowd: a paper-and-crayon meadow, the hint hand, the win picture, and the eight kinds
of parts a creature is put together from. Bodies, noses, ears, arms and legs are white and greys
(the game tints them with the creature's colour); eyes, mouths and hats keep their own colours."""
import math
import random

from style import *

SHADE = TINT_SHADE

# A creature is shown at about 0.33 x SCALE, its body at that and every other part at 0.6 of it
# (0.2 x SCALE). The body carries the house outline; the small parts are drawn as if shown at 0.32,
# an outline 0.6 of the house weight on screen: a full one would fill an eye.
BODY_SHOWN = 0.33
PART_SHOWN = 0.32


def tinted(c, **kw):
    """The fill of a part the game tints: white, with the one light-grey shade away from the light."""
    return tint_fill(c, **kw)


def tube(c, pts, width):
    """A limb: an ink tube with a white core, so it reads as one outlined form at any tint."""
    d = smooth(pts, closed=False)
    path(c, d, stroke=INK, stroke_width=width + 2 * c.line * 0.38, outline=False, stroke_linecap="round")
    path(c, d, stroke="#ffffff", stroke_width=width, outline=False, stroke_linecap="round")
    path(c, d, stroke=TINT_SHADE, stroke_width=width * 0.3, outline=False, stroke_linecap="round",
         transform="translate(%s 0)" % fmt(width * 0.25))


@picture("fonDoodle.jpg")
def background(c):
    # A calm, slightly faded meadow so that sixty bright creatures stand out in front of it.
    meadow(c, horizon=0.5, seed=23, flowers=30)
    rect(c, 0, 0, c.w, c.h, "#fff8ec", outline=False, opacity=0.35)


@picture("hand.png", shown=0.6)
def hand(c):
    # A pointing hand whose fingertip is the picture's top left corner, as the hint moves it there.
    s = c.w
    cx, cy = s * 0.55, c.h * 0.6
    shrink = Shrink(c, 0.92, s * 0.1, s * 0.1)
    path(c, smooth([(cx - s * 0.3, cy - s * 0.1), (cx + s * 0.05, cy - s * 0.28), (cx + s * 0.36, cy - s * 0.12),
                    (cx + s * 0.38, cy + s * 0.3), (cx + s * 0.05, cy + s * 0.48), (cx - s * 0.3, cy + s * 0.3)]),
         fill=c.shaded("skin"))
    # The index finger, up and to the left.
    # (the tip at the picture's anchor, a tenth in from its top left corner)
    path(c, smooth([(s * 0.1, s * 0.1), (s * 0.22, s * 0.07), (cx - s * 0.05, cy - s * 0.22),
                    (cx - s * 0.25, cy - s * 0.02), (s * 0.07, s * 0.24)]), fill=c.shaded("skin"))
    for k in range(3):
        y = cy + k * s * 0.14 - s * 0.05
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx + s * 0.1, y, cx + s * 0.3, y - s * 0.02, cx + s * 0.34, y + s * 0.08)), stroke_width=c.line * 0.6)
    shrink.done()
    ellipse(c, s * 0.14, s * 0.12, s * 0.04, s * 0.025, "#ffffff", outline=False, rotate=-40, opacity=0.8)


@picture("yes.png", shown=1.0)
def yes(c):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.42
    for i in range(10):
        a = 2 * math.pi * i / 10
        star(c, cx + math.cos(a) * r * 1.02, cy + math.sin(a) * r * 1.02, r * 0.12, fill="yellow", outline=False)
    circle(c, cx, cy + r * 0.05, r, darker(col("green"), 0.3))
    circle(c, cx, cy, r, c.shaded("green"))
    tick = [(cx - r * 0.5, cy + r * 0.02), (cx - r * 0.12, cy + r * 0.4), (cx + r * 0.55, cy - r * 0.38)]
    line(c, tick, width=r * 0.34)
    line(c, tick, width=r * 0.2, colour="#ffffff")
    ellipse(c, cx - r * 0.42, cy - r * 0.5, r * 0.3, r * 0.14, "#ffffff", outline=False, opacity=0.5, rotate=-30)


# ---------------------------------------------------------------- bodies
@sheet("body_strip12.png", shown=BODY_SHOWN)
def body(c, i, n):
    rnd = random.Random(100 + i)
    cx, cy = c.w / 2, c.h / 2
    # Inside the frame with the outline: at most 0.36 of the frame each side, 0.4 up and down.
    w = c.w * 0.36 * (0.86 + 0.14 * (i % 3) / 2)
    h = c.h * 0.4
    kind = i % 4
    if kind == 0:    # an egg
        pts = [(cx, cy - h), (cx + w * 0.8, cy - h * 0.55), (cx + w, cy + h * 0.35), (cx, cy + h),
               (cx - w, cy + h * 0.35), (cx - w * 0.8, cy - h * 0.55)]
    elif kind == 1:  # a pear
        pts = [(cx, cy - h), (cx + w * 0.55, cy - h * 0.6), (cx + w * 0.6, cy - h * 0.1), (cx + w, cy + h * 0.55),
               (cx, cy + h), (cx - w, cy + h * 0.55), (cx - w * 0.6, cy - h * 0.1), (cx - w * 0.55, cy - h * 0.6)]
    elif kind == 2:  # a soft box
        pts = [(cx - w * 0.8, cy - h * 0.92), (cx + w * 0.8, cy - h * 0.92), (cx + w * 0.92, cy + h * 0.85),
               (cx - w * 0.92, cy + h * 0.85)]
    else:            # a lumpy bean
        pts = []
        for k in range(12):
            a = 2 * math.pi * k / 12 - math.pi / 2
            rr = 1 + rnd.uniform(-0.06, 0.04)
            pts.append((cx + math.cos(a) * w * rr, cy + math.sin(a) * h * rr))
    path(c, smooth(pts), fill=tinted(c))
    # A lighter belly and a few crayon spots or stripes, so the twelve bodies differ.
    ellipse(c, cx, cy + h * 0.3, w * 0.5, h * 0.42, "#ffffff", outline=False, opacity=0.7)
    marks = i % 3
    for k in range(2 + i % 3):
        if marks == 0:
            circle(c, cx + rnd.uniform(-w, w) * 0.6, cy + rnd.uniform(-h, h) * 0.5, w * 0.09, SHADE, outline=False)
        elif marks == 1:
            y = cy - h * 0.35 + k * h * 0.22
            path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
                cx - w * 0.6, y, cx, y + h * 0.08, cx + w * 0.6, y)), stroke=SHADE,
                stroke_width=c.line * 0.6, fill="none", outline=False)
    glint(c, cx - w * 0.45, cy - h * 0.55, w * 0.16, h * 0.08, rotate=-35)


# ---------------------------------------------------------------- eyes (the right eye is the left one mirrored)
@sheet("glaz_strip16.png", shown=PART_SHOWN)
def eye_part(c, i, n):
    # As big as the frame allows, with a dark pupil and a white glint that still shows at the
    # creature's small size.
    cx, cy = c.w / 2, c.h / 2 + 1
    rx, ry = c.w * 0.4 * (0.9 + 0.1 * (i % 2)), c.h * 0.39
    lw = c.line * 0.4
    ellipse(c, cx, cy, rx, ry, "#ffffff", stroke_width=lw)
    a = 2 * math.pi * i / n
    pr = ry * (0.56 if i % 3 else 0.66)
    px, py = cx + math.cos(a) * (rx - pr) * 0.5, cy + math.sin(a) * (ry - pr) * 0.5
    circle(c, px, py, pr, INK, outline=False)
    circle(c, px - pr * 0.35, py - pr * 0.38, pr * 0.42, "#ffffff", outline=False)
    if i % 4 == 1:   # a sleepy lid
        path(c, "M%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - rx, cy - ry * 0.1, cx, cy - ry * 1.45, cx + rx, cy - ry * 0.1)), fill="mid_grey", stroke_width=lw)
    if i % 4 == 3:   # lashes
        for k in (-1, 0, 1):
            line(c, [(cx + k * rx * 0.45, cy - ry * 0.92), (cx + k * rx * 0.6, cy - ry * 1.18)], width=lw * 0.8)


# ---------------------------------------------------------------- hats
HAT_COLOURS = ["red", "blue", "green", "purple", "orange", "pink", "cyan", "yellow", "brown", "mint", "dark_grey"]


@sheet("hat_strip22.png", shown=PART_SHOWN)
def hat(c, i, n):
    colour = HAT_COLOURS[i % len(HAT_COLOURS)]
    trim = HAT_COLOURS[(i + 4) % len(HAT_COLOURS)]
    cx, base = c.w / 2, c.h * 0.86
    kind = i % 6
    if kind == 0:    # a top hat
        rect(c, cx - c.w * 0.42, base - c.h * 0.12, c.w * 0.84, c.h * 0.14, c.shaded(colour), r=c.h * 0.06)
        rect(c, cx - c.w * 0.25, c.h * 0.1, c.w * 0.5, base - c.h * 0.18, c.shaded(colour), r=c.h * 0.04)
        rect(c, cx - c.w * 0.25, base - c.h * 0.32, c.w * 0.5, c.h * 0.1, trim, outline=False)
    elif kind == 1:  # a party cone with a pompom
        tip = c.h * 0.22
        path(c, poly([(cx - c.w * 0.3, base), (cx, tip), (cx + c.w * 0.3, base)]), fill=c.shaded(colour))
        for k in range(3):
            t = 0.3 + k * 0.22
            circle(c, cx + (k - 1) * c.w * 0.06, tip + (base - tip) * t, c.w * 0.04, trim, outline=False)
        circle(c, cx, tip, c.w * 0.075, c.shaded(trim))
    elif kind == 2:  # a crown
        pts = [(cx - c.w * 0.35, base), (cx - c.w * 0.35, c.h * 0.3), (cx - c.w * 0.18, c.h * 0.55), (cx, c.h * 0.2),
               (cx + c.w * 0.18, c.h * 0.55), (cx + c.w * 0.35, c.h * 0.3), (cx + c.w * 0.35, base)]
        path(c, poly(pts), fill=c.shaded("yellow"))
        for k in (-1, 0, 1):
            circle(c, cx + k * c.w * 0.18, base - c.h * 0.18, c.w * 0.05, c.shaded(colour))
    elif kind == 3:  # a woolly hat
        path(c, smooth([(cx - c.w * 0.36, base), (cx - c.w * 0.3, c.h * 0.35), (cx, c.h * 0.22),
                        (cx + c.w * 0.3, c.h * 0.35), (cx + c.w * 0.36, base)], closed=False) + " Z",
             fill=c.shaded(colour))
        rect(c, cx - c.w * 0.38, base - c.h * 0.2, c.w * 0.76, c.h * 0.2, c.shaded(trim), r=c.h * 0.08)
        circle(c, cx, c.h * 0.24, c.w * 0.085, c.shaded("#ffffff"))
    elif kind == 4:  # a cap with its peak to the side
        path(c, smooth([(cx - c.w * 0.32, base), (cx - c.w * 0.28, c.h * 0.4), (cx, c.h * 0.3),
                        (cx + c.w * 0.28, c.h * 0.4), (cx + c.w * 0.32, base)], closed=False) + " Z",
             fill=c.shaded(colour))
        ellipse(c, cx + c.w * 0.25, base - c.h * 0.04, c.w * 0.18, c.h * 0.07, c.shaded(trim))
        circle(c, cx, c.h * 0.3, c.w * 0.04, trim)
    else:            # a flower on a band
        rect(c, cx - c.w * 0.34, base - c.h * 0.14, c.w * 0.68, c.h * 0.14, c.shaded(colour), r=c.h * 0.07)
        flower(c, cx + c.w * 0.12, base - c.h * 0.36, c.w * 0.2, petals=trim, centre="yellow", n=5 + i % 3)


# ---------------------------------------------------------------- legs, arms: the hip or shoulder at the top
@sheet("nogi_strip15.png", shown=PART_SHOWN)
def leg(c, i, n):
    # The hip at the top (the game turns the leg about it), a bent or straight leg and a round shoe.
    cx, top = c.w / 2, c.h * 0.27
    bend = (i % 5 - 2) * c.w * 0.035
    foot_y = c.h * 0.76
    w = c.w * (0.2 + 0.03 * (i % 3))
    tube(c, [(cx, top), (cx + bend, c.h * 0.48), (cx + bend * 0.5, foot_y - c.h * 0.06)], w)
    toe = 1 if i % 2 else -1
    ellipse(c, cx + bend * 0.5 + toe * c.w * 0.1, foot_y, c.w * (0.22 + 0.02 * (i % 4)), c.h * 0.12,
            tinted(c), stroke_width=c.line * 0.45)
    ellipse(c, cx + bend * 0.5 + toe * c.w * 0.06, foot_y - c.h * 0.04, c.w * 0.07, c.h * 0.03, "#ffffff",
            outline=False, opacity=0.9)


@sheet("ruki_strip17.png", shown=PART_SHOWN)
def arm(c, i, n):
    # The shoulder at the top (the game turns the arm about it): an upper arm, an elbow that bends a
    # little each way, and a mitten hand with its thumb.
    cx, top = c.w / 2, c.h * 0.2
    bend = (i % 5 - 2) * c.w * 0.04
    hand_y = c.h * 0.7
    w = c.w * (0.34 + 0.03 * (i % 3))
    hx = cx - bend * 0.3
    tube(c, [(cx, top), (cx + bend, c.h * 0.42), (hx, hand_y - c.h * 0.06)], w)
    r = c.w * 0.3
    thumb = 1 if i % 2 else -1
    circle(c, hx + thumb * r * 0.8, hand_y - r * 0.5, r * 0.42, tinted(c), stroke_width=c.line * 0.38)
    circle(c, hx, hand_y, r, tinted(c), stroke_width=c.line * 0.38)
    circle(c, hx - r * 0.35, hand_y - r * 0.35, r * 0.22, "#ffffff", outline=False)
    line(c, [(hx - r * 0.35, hand_y + r * 0.45), (hx - r * 0.2, hand_y + r * 0.9)], width=c.line * 0.3)
    line(c, [(hx + r * 0.15, hand_y + r * 0.5), (hx + r * 0.25, hand_y + r * 0.92)], width=c.line * 0.3)


# ---------------------------------------------------------------- noses, mouths, ears
@sheet("nos_strip14.png", shown=PART_SHOWN)
def nose(c, i, n):
    cx, cy = c.w / 2, c.h / 2
    rx = c.w * (0.2 + 0.03 * (i % 5))
    ry = c.h * (0.27 + 0.02 * (i % 3))
    lw = c.line * 0.4
    if i % 3 == 2:
        path(c, smooth([(cx - rx, cy + ry * 0.6), (cx - rx * 0.3, cy - ry), (cx + rx * 0.3, cy - ry),
                        (cx + rx, cy + ry * 0.6), (cx, cy + ry)]), fill=tinted(c), stroke_width=lw)
    else:
        ellipse(c, cx, cy, rx, ry, tinted(c), stroke_width=lw)
    if i % 2:
        for s in (-1, 1):
            circle(c, cx + s * rx * 0.35, cy + ry * 0.3, ry * 0.16, "dark_grey", outline=False)
    glint(c, cx - rx * 0.4, cy - ry * 0.35, rx * 0.22, ry * 0.2, rotate=-20)


@sheet("rot_strip18.png", shown=PART_SHOWN)
def mouth(c, i, n):
    cx, cy = c.w / 2, c.h * 0.45
    w = c.w * (0.28 + 0.03 * (i % 4))
    lw = c.line * 0.4
    kind = i % 6
    if kind in (0, 3):  # a smile
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx - w, cy - c.h * 0.1, cx, cy + c.h * (0.5 if kind == 0 else 0.35), cx + w, cy - c.h * 0.1)),
             stroke_width=lw * 1.3, fill="none")
    elif kind in (1, 4):  # an open laugh with a tongue
        d = "M%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - w, cy - c.h * 0.2, cx, cy + c.h * 0.75, cx + w, cy - c.h * 0.2))
        path(c, d, fill="#7a2434", stroke_width=lw)
        ellipse(c, cx, cy + c.h * 0.18, w * 0.4, c.h * 0.12, "pink", outline=False)
        if kind == 4:
            rect(c, cx - w * 0.35, cy - c.h * 0.2, w * 0.3, c.h * 0.18, "#ffffff", outline=False)
    elif kind == 2:  # an "o"
        ellipse(c, cx, cy, w * 0.3, c.h * 0.28, "#7a2434", stroke_width=lw)
    else:  # a grin with teeth
        rect(c, cx - w, cy - c.h * 0.22, w * 2, c.h * 0.44, "#ffffff", r=c.h * 0.2, stroke_width=lw)
        for k in range(1, 4):
            line(c, [(cx - w + k * w / 2, cy - c.h * 0.22), (cx - w + k * w / 2, cy + c.h * 0.22)], width=lw * 0.6)


@sheet("uho_strip12.png", shown=PART_SHOWN)
def ear(c, i, n):
    cx, base = c.w / 2, c.h * 0.85
    c.line *= 0.45  # the ears' outline as thin as the other small parts' (a frame's own canvas)
    kind = i % 4
    w = c.w * (0.28 + 0.03 * (i % 3))
    if kind == 0:    # round
        circle(c, cx, c.h * 0.55, w, tinted(c))
        circle(c, cx, c.h * 0.55, w * 0.55, SHADE, outline=False)
    elif kind == 1:  # pointed
        pts = [(cx - w, base), (cx - w * 0.2, c.h * 0.08), (cx + w, base)]
        path(c, smooth(pts + [(cx, base + c.h * 0.05)]), fill=tinted(c))
        path(c, poly([(cx - w * 0.5, base - c.h * 0.08), (cx - w * 0.15, c.h * 0.3), (cx + w * 0.5, base - c.h * 0.08)]),
             fill=SHADE, outline=False)
    elif kind == 2:  # long and floppy
        ellipse(c, cx, c.h * 0.5, w * 0.7, c.h * 0.42, tinted(c), rotate=10)
        ellipse(c, cx, c.h * 0.52, w * 0.35, c.h * 0.3, SHADE, outline=False, rotate=10)
    else:            # a little antenna
        line(c, [(cx, base), (cx + w * 0.3, c.h * 0.3)], width=c.line * 1.0)
        circle(c, cx + w * 0.3, c.h * 0.25, w * 0.5, tinted(c))

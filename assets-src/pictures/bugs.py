"""The bugs game: the meadow, the walking bug (drawn in white and greys: the game tints it) and the
splat it leaves."""
import math
import random

from style import *


@picture("fonBug.jpg")
def background(c):
    meadow(c, horizon=0.55, seed=11, flowers=45)


def bug_frame(c, phase, bob=0.0):
    """A ladybug seen from above, head up; `phase` (0..1) moves the legs in a tripod walk."""
    cx, cy = c.w / 2, c.h * 0.58 + bob
    r = c.w * 0.31
    # Legs: three a side; the front and back of one side swing with the middle of the other.
    for side in (-1, 1):
        for k, base_y in enumerate((-0.35, 0.1, 0.5)):
            swing = math.sin(2 * math.pi * (phase + (0.5 if (k % 2 == 0) == (side > 0) else 0)))
            bx, by = cx + side * r * 0.7, cy + base_y * r
            knee = (bx + side * r * 0.38, by + swing * r * 0.12 - r * 0.12)
            foot = (bx + side * r * 0.55, by + swing * r * 0.28 + (k - 1) * r * 0.25)
            line(c, [(bx, by), knee, foot], width=c.line * 0.85)
    # Antennae, swaying a little.
    sway = math.sin(2 * math.pi * phase) * r * 0.06
    for side in (-1, 1):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx + side * r * 0.15, cy - r * 1.3, cx + side * r * 0.3 + sway, cy - r * 1.6,
            cx + side * r * 0.5 + sway, cy - r * 1.62)), stroke_width=c.line * 0.8)
        circle(c, cx + side * r * 0.5 + sway, cy - r * 1.62, r * 0.08, INK, outline=False)
    # Head with two white eyes.
    ellipse(c, cx, cy - r * 1.08, r * 0.5, r * 0.36, c.shaded("mid_grey", light=0.3, shade=0.5))
    for side in (-1, 1):
        circle(c, cx + side * r * 0.22, cy - r * 1.16, r * 0.13, "#ffffff", stroke_width=c.line * 0.5)
        circle(c, cx + side * r * 0.22, cy - r * 1.19, r * 0.06, INK, outline=False)
    # The shell: white with grey shading, a parting line and dark spots.
    ellipse(c, cx, cy, r * 0.88, r * 1.0, c.shaded("#ffffff", light=0.0, shade=0.28))
    line(c, [(cx, cy - r * 0.98), (cx, cy + r * 0.98)], width=c.line * 0.8)
    for dx, dy, rr in ((-0.45, -0.4, 0.17), (0.45, -0.4, 0.17), (-0.55, 0.15, 0.15), (0.55, 0.15, 0.15),
                       (-0.28, 0.6, 0.14), (0.28, 0.6, 0.14)):
        circle(c, cx + dx * r, cy + dy * r, r * rr, "#3b3540", outline=False)
    ellipse(c, cx - r * 0.42, cy - r * 0.6, r * 0.18, r * 0.1, "#ffffff", outline=False, rotate=-40, opacity=0.9)


@sheet("bug_strip12.png", shown=0.55)
def bug(c, i, n):
    # One stride per loop; the body dips a little as each tripod lands.
    phase = i / n
    bug_frame(c, phase, bob=abs(math.sin(2 * math.pi * phase)) * c.h * 0.01)


SPLATS = ["green", "yellow", "orange", "mint", "pink", "purple", "cyan"]


@sheet("bugKill_strip7.png", shown=0.6)
def splat(c, i, n):
    # Seven looks of a friendly goo splat: a blob with droplets around it.
    rnd = random.Random(40 + i)
    colour = SPLATS[i]
    cx, cy = c.w / 2, c.h / 2
    blob(c, cx, cy, c.w * 0.28, colour, wobble=0.25, lobes=5 + i % 3, seed=i)
    for k in range(4):
        a = rnd.uniform(0, 2 * math.pi)
        d = c.w * rnd.uniform(0.32, 0.4)
        circle(c, cx + math.cos(a) * d, cy + math.sin(a) * d, c.w * rnd.uniform(0.04, 0.07), c.shaded(colour))

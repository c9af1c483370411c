"""The bugs game: the meadow, the walking bug (drawn in white and greys: the game tints it) and the
splat it leaves."""
import math
import random

from style import *


@picture("fonBug.jpg")
def background(c):
    lawn(c, seed=11)


def lawn(c, seed=11):
    """A lawn seen from above, filling the picture, with a sandy path winding across it: the bugs walk
    in from every edge, so there is ground everywhere and no sky. Calm greens, so the bugs stand out."""
    rnd = random.Random(seed)
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#9fd06a"), (1, "#86c15a")]), outline=False)
    # Soft patches of lighter and darker grass.
    for _ in range(26):
        x, y = rnd.uniform(-40, c.w + 40), rnd.uniform(-40, c.h + 40)
        tone = rnd.choice(("#aad872", "#93c862", "#8cc35b", "#b2dc7c"))
        blob(c, x, y, rnd.uniform(50, 120), tone, wobble=0.25, lobes=6, seed=rnd.randint(0, 999), outline=False,
             shaded=False)
    # The path: a wide band of sand with a soft darker rim, from the left edge to the bottom right.
    pts = [(-60, c.h * 0.3), (c.w * 0.2, c.h * 0.26), (c.w * 0.42, c.h * 0.45), (c.w * 0.58, c.h * 0.7),
           (c.w * 0.8, c.h * 0.76), (c.w + 60, c.h * 0.66)]
    d = smooth(pts, closed=False)
    # Points along the path's middle (the same curve as `smooth`), so grass and flowers keep off it.
    mid = []
    for i in range(len(pts) - 1):
        p0, p1, p2 = pts[max(i - 1, 0)], pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        for k in range(12):
            t = k / 12
            mid.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))

    def on_path(x, y, margin=62):
        return any((x - mx) ** 2 + (y - my) ** 2 < margin ** 2 for mx, my in mid)

    path(c, d, stroke="#d9b978", stroke_width=104, outline=False, stroke_linecap="round", stroke_linejoin="round")
    path(c, d, stroke="#ecd49a", stroke_width=88, outline=False, stroke_linecap="round", stroke_linejoin="round")
    path(c, d, stroke="#f3dfae", stroke_width=40, outline=False, stroke_linecap="round", opacity=0.7)
    # Pebbles on the path.
    for k in range(26):
        t = rnd.uniform(0, 1)
        i = min(int(t * (len(pts) - 1)), len(pts) - 2)
        f = t * (len(pts) - 1) - i
        x = pts[i][0] + (pts[i + 1][0] - pts[i][0]) * f + rnd.uniform(-30, 30)
        y = pts[i][1] + (pts[i + 1][1] - pts[i][1]) * f + rnd.uniform(-30, 30)
        ellipse(c, x, y, rnd.uniform(4, 8), rnd.uniform(3, 6), c.shaded("#cbbfae", light=0.5, shade=0.15),
                stroke="#a8987f", stroke_width=1.5, rotate=rnd.uniform(0, 180))
    # Tufts of grass seen from above: little stars of blades.
    for _ in range(140):
        x, y = rnd.uniform(0, c.w), rnd.uniform(0, c.h)
        r = rnd.uniform(7, 13)
        if on_path(x, y):
            continue
        for k in range(7):
            a = 2 * math.pi * k / 7 + rnd.uniform(-0.3, 0.3)
            line(c, [(x, y), (x + math.cos(a) * r, y + math.sin(a) * r)], width=2.2,
                 colour=rnd.choice(("#6aa944", "#76b44c", "#5f9e3e")))
    # Clover leaves and small flowers, seen from above.
    for _ in range(24):
        x, y = rnd.uniform(0, c.w), rnd.uniform(0, c.h)
        r = rnd.uniform(6, 9)
        if on_path(x, y):
            continue
        for k in range(3):
            a = math.radians(rnd.uniform(0, 360) if k == 0 else 0) + 2 * math.pi * k / 3
            circle(c, x + math.cos(a) * r * 0.7, y + math.sin(a) * r * 0.7, r * 0.62, "#74b54d",
                   stroke="#5b9a3a", stroke_width=1.2)
    for _ in range(55):
        x, y = rnd.uniform(0, c.w), rnd.uniform(0, c.h)
        if on_path(x, y, 54):
            continue
        flower(c, x, y, rnd.uniform(7, 11), petals=rnd.choice(("white", "yellow", "pink", "#f7f2ff", "cream")),
               centre="yellow", n=rnd.choice((5, 6)), outline=False, rotate=rnd.uniform(0, 72))


def bug_frame(c, phase, bob=0.0):
    """A ladybug seen from above, head up, drawn like every tinted picture: a white shell with one
    light-grey shade, a glint that reads under any tint, dark spots, a dark head with big eyes; `phase`
    (0..1) moves the legs in a tripod walk."""
    cx, cy = c.w / 2, c.h * 0.58 + bob
    r = c.w * 0.31
    # Legs: three a side; the front and back of one side swing with the middle of the other.
    for side in (-1, 1):
        for k, base_y in enumerate((-0.35, 0.1, 0.5)):
            swing = math.sin(2 * math.pi * (phase + (0.5 if (k % 2 == 0) == (side > 0) else 0)))
            bx, by = cx + side * r * 0.7, cy + base_y * r
            knee = (bx + side * r * 0.38, by + swing * r * 0.12 - r * 0.12)
            foot = (bx + side * r * 0.55, by + swing * r * 0.28 + (k - 1) * r * 0.25)
            line(c, [(bx, by), knee, foot], width=c.line)
    # Antennae, swaying a little.
    sway = math.sin(2 * math.pi * phase) * r * 0.06
    for side in (-1, 1):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx + side * r * 0.15, cy - r * 1.3, cx + side * r * 0.3 + sway, cy - r * 1.6,
            cx + side * r * 0.5 + sway, cy - r * 1.62)), stroke_width=c.line * 0.9)
        circle(c, cx + side * r * 0.5 + sway, cy - r * 1.62, r * 0.09, INK, outline=False)
    # A dark head with two big eyes: their whites take the tint, the pupils and glints stay clear.
    ellipse(c, cx, cy - r * 1.02, r * 0.6, r * 0.46, c.shaded("#5a5462", light=0.35, shade=0.3))
    for side in (-1, 1):
        eye(c, cx + side * r * 0.26, cy - r * 1.12, r * 0.22, look=(0, -0.3), glint=0.34, width=c.line * 0.35)
    # The shell: white with its shade, a parting line, dark spots and the glint.
    ellipse(c, cx, cy, r * 0.88, r * 1.0, tint_fill(c))
    line(c, [(cx, cy - r * 0.98), (cx, cy + r * 0.98)], width=c.line * 0.8)
    for dx, dy, rr in ((-0.5, -0.22, 0.16), (0.45, -0.4, 0.17), (-0.55, 0.15, 0.15), (0.55, 0.15, 0.15),
                       (-0.28, 0.6, 0.14), (0.28, 0.6, 0.14)):
        circle(c, cx + dx * r, cy + dy * r, r * rr, "#3b3540", outline=False)
    glint(c, cx - r * 0.3, cy - r * 0.68, r * 0.24, r * 0.12, rotate=-35)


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
    # Kept inside the frame with the outline: the blob's lobes reach 0.25 x 1.4 of the frame.
    blob(c, cx, cy, c.w * 0.24, colour, wobble=0.2, lobes=5 + i % 3, seed=i)
    for k in range(4):
        a = rnd.uniform(0, 2 * math.pi)
        d = c.w * rnd.uniform(0.3, 0.34)
        circle(c, cx + math.cos(a) * d, cy + math.sin(a) * d, c.w * rnd.uniform(0.035, 0.05), c.shaded(colour))

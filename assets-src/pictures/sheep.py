"""The sheep game: a meadow with a fence, the sheep's body, its head (which bleats), ears (which flick),
eyes (which blink) and legs (which lift a hoof), the wool tuft in white and greys for tinting, the
glasses and the regrow button."""
import math
import random

from style import *

FACE = "#6e5d63"   # the sheep's face and legs: a soft dark, so the white eyes and the wool stand out
HOOF = "#3a3038"


def q(*v):
    return " ".join(fmt(float(x)) for x in v)


@picture("fonSheep.jpg")
def background(c):
    meadow(c, horizon=0.58, seed=4, flowers=30)
    # A low fence along the far hill, kept light so the sheep stays in front.
    y = c.h * 0.6
    for x in range(20, c.w, 70):
        rect(c, x - 6, y - 44, 12, 56, "wood_light", r=3, stroke_width=2.5)
    for dy in (-32, -12):
        rect(c, 0, y + dy, c.w, 9, "wood_light", stroke_width=2.5)


def puff(c, cx, cy, r, seed, bumps=9):
    # A fleece outline: bumps on a circle, filled with one shaded white.
    rnd = random.Random(seed)
    pts = []
    for k in range(bumps * 4):
        a = 2 * math.pi * k / (bumps * 4)
        rr = r * (1 + 0.12 * abs(math.sin(a * bumps / 2)) + rnd.uniform(-0.02, 0.02))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


@picture("wool.png", shown=0.5)
def tuft(c):
    # White with one light-grey shade, grey curls and a glint: the game tints it, and every tint
    # keeps it a round, woolly tuft.
    cx, cy = c.w / 2, c.h / 2
    path(c, smooth(puff(c, cx, cy, 50, 3, bumps=7)), fill=tint_fill(c, r=0.75), stroke_width=c.line * 0.6)
    for x, y, r in ((cx - 10, cy - 4, 12), (cx + 18, cy - 10, 11), (cx - 2, cy + 18, 12), (cx + 22, cy + 22, 9),
                    (cx - 28, cy + 12, 9)):
        path(c, "M%s A%s 0 0 1 %s" % (q(x - r, y), q(r, r), q(x + r, y)), stroke=TINT_SHADE,
             stroke_width=5, outline=False)
    glint(c, cx - 22, cy - 26, 9, 5, rotate=-30)


@picture("bodySheep.png", shown=0.6)
def body(c):
    cx, cy = c.w / 2, c.h / 2 - 5
    # the tail, at the back (left)
    circle(c, 34, cy - 30, 26, c.shaded("#ffffff", light=0.0, shade=0.25))
    pts = []
    n = 44
    for k in range(n):
        a = 2 * math.pi * k / n
        bump = 1 + 0.06 * abs(math.sin(a * 7))
        pts.append((cx + 170 * bump * math.cos(a), cy + 96 * bump * math.sin(a)))
    path(c, smooth(pts), fill=c.shaded("#ffffff", light=0.0, shade=0.25, cx=0.4, cy=0.3))
    for x, y in ((cx - 80, cy - 20), (cx + 20, cy - 40), (cx + 90, cy + 10), (cx - 20, cy + 40)):
        path(c, "M%s A20 20 0 0 1 %s" % (q(x - 20, y), q(x + 20, y)), stroke="#c4c9d1", stroke_width=4,
             outline=False)


@sheet("headSheep_strip11.png", shown=0.6)
def head(c, i, n):
    # Frames 1-10 open the mouth for a bleat and close it again; 11 is the closed face.
    cx = 132
    t = min(i, 9) / 9
    open_ = math.sin(math.pi * t)
    path(c, smooth([(cx - 74, 90), (cx - 62, 40), (cx, 30), (cx + 62, 40), (cx + 74, 90), (cx + 60, 190),
                    (cx + 40, 250), (cx, 262), (cx - 40, 250), (cx - 60, 190)]), fill=c.shaded(FACE, light=0.3))
    # the woolly fringe on top of the head
    for x, y, r in ((cx - 40, 40, 25), (cx, 36, 27), (cx + 40, 40, 25)):
        circle(c, x, y, r, c.shaded("#ffffff", light=0.0, shade=0.22))
    # the muzzle
    ellipse(c, cx, 222, 48, 34, c.shaded(lighter(col(FACE), 0.3), light=0.3), outline=False)
    for s in (-1, 1):
        ellipse(c, cx + s * 15, 206, 6, 4, HOOF, outline=False)
    if open_ < 0.08:
        path(c, "M%s Q%s %s Q%s %s" % (q(cx - 18, 232), q(cx - 9, 240), q(cx, 234), q(cx + 9, 240),
                                       q(cx + 18, 232)), stroke_width=5)
    else:
        h = 6 + 20 * open_
        ellipse(c, cx, 236 + h / 2 - 4, 14 + 4 * open_, h / 2 + 2, "#7a2636", stroke_width=4)
        ellipse(c, cx, 240 + h * 0.5, 8, 3 + 3 * open_, "#ff8fa3", outline=False)
    for s in (-1, 1):
        ellipse(c, cx + s * 52, 176, 11, 7, "cheek", outline=False, opacity=0.6)


@sheet("uho_strip11.png", shown=0.6)
def ear(c, i, n):
    # Pointing left from its root at the right; frames 1-11 flick it down and back up.
    angle = 28 * math.sin(math.pi * min(i, 10) / 10)
    rx, ry = 92, 46
    sub = Sub(c)
    path(c, smooth([(rx + 6, ry - 12), (60, ry - 22), (16, ry - 8), (10, ry + 4), (30, ry + 16), (70, ry + 14),
                    (rx + 6, ry + 12)]), fill=c.shaded(FACE, light=0.3))
    ellipse(c, 52, ry, 30, 8, "#e89aa6", outline=False)
    sub.wrap("rotate(%s %s %s)" % (fmt(-angle), fmt(rx), fmt(ry)))


@sheet("eyesSheep_strip10.png", shown=0.6)
def eyes(c, i, n):
    # Frames 1-10 blink once.
    openness = [1, 1, 0.6, 0.15, 0, 0.15, 0.6, 1, 1, 1][i]
    cy = c.h / 2 + 8
    for s in (-1, 1):
        x = c.w / 2 + s * 36
        if openness < 0.1:
            # a closed lid, lighter than the face so it reads behind the glasses
            ellipse(c, x, cy + 2, 18, 6, lighter(col(FACE), 0.45), stroke_width=3)
            continue
        ry = 21 * openness
        ellipse(c, x, cy, 18, ry, "#ffffff", stroke_width=3)
        if openness > 0.3:
            ellipse(c, x + 2, cy + 2, 9, min(12, ry * 0.7), INK, outline=False)
            circle(c, x - 1, cy - 3, 3.5, "#ffffff", outline=False)


@sheet("pnoga_strip13.png", shown=0.6)
def leg(c, i, n):
    # The top lies under the body; frames 1-13 lift the hoof and set it down: the knee comes forward
    # and the lower leg folds back under it, so the hoof stays inside the frame.
    angle = 22 * math.sin(math.pi * min(i, 12) / 12)
    tx, ty, ky = 50, 12, 70
    sub = Sub(c)
    low = Sub(c)
    rect(c, tx - 12, ky - 10, 24, 60, c.shaded(FACE, light=0.3), r=11)
    path(c, "M%s L%s L%s Q%s %s Z" % (q(tx - 17, 112), q(tx + 17, 112), q(tx + 19, 136), q(tx, 140),
                                      q(tx - 19, 136)), fill=c.shaded(HOOF, light=0.3))
    low.wrap("rotate(%s %s %s)" % (fmt(angle * 1.1), fmt(tx), fmt(ky)))
    rect(c, tx - 13, ty, 26, ky - ty + 8, c.shaded(FACE, light=0.3), r=12)
    rect(c, tx - 11, ky - 14, 22, 20, c.shaded(FACE, light=0.3), r=9, outline=False)
    sub.wrap("rotate(%s %s %s)" % (fmt(-angle * 0.3), fmt(tx), fmt(ty)))


@picture("ochki.png", shown=0.6)
def glasses(c):
    cy = 34
    for s in (-1, 1):
        x = c.w / 2 + s * 40
        circle(c, x, cy, 27, "#bfe6ff", opacity=0.35, outline=False)
        circle(c, x, cy, 27, "none", stroke="red", stroke_width=7)
        path(c, "M%s A16 16 0 0 1 %s" % (q(x - 16, cy - 6), q(x - 4, cy - 18)), stroke="#ffffff",
             stroke_width=4, outline=False)
        line(c, [(x + s * 27, cy - 6), (x + s * 36, cy - 11)], width=6, colour="red")
    path(c, "M%s Q%s %s" % (q(c.w / 2 - 13, cy - 2), q(c.w / 2, cy - 12), q(c.w / 2 + 13, cy - 2)),
         stroke="red", stroke_width=6, outline=False)


@picture("btnSheep.png", shown=1.0)
def regrow(c):
    # A little sheep in mixed wool: the button that grows a many-coloured fleece.
    cx, cy, r = round_button(c, "green")
    for k, colour in enumerate(["red", "yellow", "cyan", "purple", "orange"]):
        a = math.pi * (0.8 + 0.35 * k)
        circle(c, cx - 3 + 11 * math.cos(a), cy + 1 + 8 * math.sin(a), 8, colour, stroke_width=1.6)
    circle(c, cx - 3, cy + 1, 7, "white", stroke_width=1.6)
    ellipse(c, cx + 14, cy - 6, 6, 7, FACE, stroke_width=1.6)
    for x in (cx - 8, cx + 4):
        line(c, [(x, cy + 11), (x, cy + 18)], width=3, colour=HOOF)

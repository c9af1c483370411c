"""The fishing game: the pond, the wolf on the bank with his rod down and up, the float and hook, the
fish and the buckets (drawn in white and greys: the game tints them), the bucket water, the duck, the
worm and its can."""
import math
import random

from style import *


@picture("fonFishing.jpg")
def background(c):
    # What the game puts where (in this picture's units, wherever the screen crops it): the buckets on
    # the left bank (x 130 to 330), the float (530, 340) and the duck (630, 420) on the pond, the wolf
    # sitting on the right bank at about (770, 380), the worm can at (820, 470).
    sky(c, "#8fd3f7", "#e6f7fd")
    cloud(c, c.w * 0.3, c.h * 0.16, c.w * 0.15)
    cloud(c, c.w * 0.75, c.h * 0.12, c.w * 0.12)
    hills(c, c.h * 0.3, c.h * 0.03, "grass_light", seed=51, waves=2)
    rnd = random.Random(2)
    for k in range(7):  # a line of round trees far off, in a lighter outline than the toys
        x = c.w * (0.05 + k * 0.15) + rnd.uniform(-20, 20)
        rect(c, x - 6, c.h * 0.27, 12, c.h * 0.07, "wood", outline=False)
        circle(c, x, c.h * 0.25, c.h * rnd.uniform(0.05, 0.07), c.shaded("grass_dark"), stroke="#4e8a34",
               stroke_width=1.5)
    hills(c, c.h * 0.36, c.h * 0.025, "grass", seed=8, waves=3)
    # The pond, with a sandy shore all round it.
    pond = smooth([(405, 300), (470, 255), (580, 250), (675, 280), (700, 340), (690, 440), (720, 530),
                   (640, 600), (500, 610), (410, 560), (385, 450)])
    path(c, pond, fill="none", stroke="#e6cf93", stroke_width=26, outline=False, stroke_linejoin="round")
    path(c, pond, fill=c.vertical([(0, "water_light"), (1, "water")]), stroke="water_dark",
         stroke_width=c.line * 0.8)
    for x, y in ((470, 330), (600, 300), (560, 470), (470, 540), (640, 520)):
        path(c, "M%s %s q10 -5 20 0 t20 0" % (fmt(x), fmt(y)), stroke="#ffffff", stroke_width=c.line * 0.6,
             opacity=0.6, outline=False)
    # The wolf's bank: a trodden patch of earth and sand at the water's edge.
    ellipse(c, 780, 392, 120, 34, c.shaded("#d8b878", light=0.3, shade=0.12), stroke="#b8955a", stroke_width=2)
    ellipse(c, 750, 385, 60, 14, "#e8d29c", outline=False, opacity=0.7)
    # Reeds at the shore, on land, and grass tufts and flowers on the banks only.
    for x, y in ((368, 432), (730, 462), (700, 600)):
        for k, a in enumerate((-18, 0, 16)):
            line(c, [(x + k * 5, y), (x + k * 5 + a * 0.5, y - 52)], width=c.line * 0.8, colour="grass_dark")
            ellipse(c, x + k * 5 + a * 0.5, y - 56, 3.5, 9, "wood_dark", outline=False)

    def on_pond(x, y):
        return 360 < x < 740 and 230 < y < 635 and ((x - 550) / 190.0) ** 2 + ((y - 430) / 200.0) ** 2 < 1.05

    for i in range(90):
        x, y = rnd.uniform(0, c.w), rnd.uniform(c.h * 0.4, c.h)
        if on_pond(x, y) or (abs(x - 780) < 130 and abs(y - 392) < 40):
            continue
        grass(c, x, y, c.h * 0.03, seed=100 + i)
    for i in range(22):
        x, y = rnd.uniform(0, c.w), rnd.uniform(c.h * 0.42, c.h * 0.97)
        if on_pond(x, y):
            continue
        flower(c, x, y, rnd.uniform(6, 9), petals=rnd.choice(("white", "yellow", "pink")), outline=False,
               rotate=rnd.uniform(0, 72))


def wolf(c, rod_up):
    """A friendly grey wolf sitting on the bank, facing left, holding his rod."""
    cx, cy = c.w * 0.66, c.h * 0.6
    s = c.h * 0.3
    # Tail and body.
    path(c, smooth([(cx + s * 0.6, cy + s * 0.6), (cx + s * 1.12, cy + s * 0.3), (cx + s * 1.22, cy - s * 0.2),
                    (cx + s * 0.95, cy + s * 0.55)]), fill=c.shaded("mid_grey"))
    ellipse(c, cx + s * 0.1, cy + s * 0.45, s * 0.75, s * 0.6, c.shaded("mid_grey"))
    ellipse(c, cx - s * 0.05, cy + s * 0.5, s * 0.4, s * 0.42, c.shaded("#f2f2f2"), outline=False)
    # Feet.
    for dx in (-0.35, 0.3):
        ellipse(c, cx + dx * s, cy + s * 1.02, s * 0.28, s * 0.13, c.shaded("dark_grey"))
    # The rod, from the paws to its tip, and the line.
    if rod_up:
        hand, tip = (cx - s * 0.35, cy + s * 0.25), (c.w * 0.13, c.h * 0.22)
    else:
        hand, tip = (cx - s * 0.35, cy + s * 0.35), (c.w * 0.06, c.h * 0.5)
    line(c, [hand, tip], width=c.line * 1.8)
    line(c, [hand, tip], width=c.line * 0.9, colour="wood_light")
    if rod_up:
        line(c, [tip, (c.w * 0.125, c.h * 0.47)], width=1.5, colour=INK)
    else:
        line(c, [tip, (c.w * 0.03, c.h * 0.78)], width=1.5, colour=INK)
    circle(c, hand[0], hand[1], s * 0.16, c.shaded("mid_grey"))
    # The head, ears and snout, looking at the float.
    hx, hy = cx - s * 0.2, cy - s * 0.45
    for dx in (-0.35, 0.3):
        path(c, poly([(hx + dx * s - s * 0.18, hy - s * 0.3), (hx + dx * s, hy - s * 0.85), (hx + dx * s + s * 0.2,
                                                                                            hy - s * 0.3)]),
             fill=c.shaded("mid_grey"))
    circle(c, hx, hy, s * 0.55, c.shaded("mid_grey"))
    ellipse(c, hx - s * 0.42, hy + s * 0.15, s * 0.38, s * 0.25, c.shaded("#f2f2f2"))
    circle(c, hx - s * 0.75, hy + s * 0.08, s * 0.1, INK, outline=False)
    face(c, hx + s * 0.05, hy - s * 0.12, s * 0.8, look=(-0.6, 0.2 if not rod_up else -0.2), smile=False)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (hx - s * 0.55, hy + s * 0.3, hx - s * 0.35,
                                                                 hy + s * 0.42, hx - s * 0.15, hy + s * 0.28)),
         stroke_width=c.line * 0.8)


@picture("wolf0.png", shown=0.8)
def wolf_down(c):
    wolf(c, False)


@picture("wolf1.png", shown=0.8)
def wolf_up(c):
    wolf(c, True)


def float_body(c, cx, cy, s, tilt=0):
    c.add('<g transform="rotate(%s %s %s)">' % (fmt(float(tilt)), fmt(float(cx)), fmt(float(cy))))
    line(c, [(cx, cy - s * 0.9), (cx, cy - s * 0.55)], width=c.line * 0.9)
    ellipse(c, cx, cy + s * 0.3, s * 0.42, s * 0.38, c.shaded("#ffffff"))
    ellipse(c, cx, cy - s * 0.12, s * 0.42, s * 0.42, c.shaded("red"))
    c.add("</g>")


@sheet("paplavok_strip8.png", shown=0.6)
def bobber(c, i, n):
    # 1: out of the water; 2: resting on it; 3 to 8: bobbing as a fish bites (2 to 8 loop).
    cx, water = c.w / 2, c.h * 0.6
    s = c.h * 0.4
    if i == 0:
        float_body(c, cx, c.h * 0.52, s)
        return
    dip = [0, 0.15, 0.35, 0.5, 0.3, 0.1, -0.05][i - 1]
    tilt = [0, -8, 6, -12, 10, -4, 2][i - 1]
    if i > 1:
        for k in (1, 2):
            ellipse(c, cx, water + 2, s * (0.4 + 0.25 * k * (0.5 + dip)), s * 0.1 * k, "none", outline=True,
                    stroke="#ffffff", stroke_width=c.line * 0.5, opacity=0.8 - 0.3 * k)
    float_body(c, cx, water - s * 0.25 + dip * s * 0.5, s, tilt)


@sheet("kruchok_strip2.png", shown=0.6)
def hook(c, i, n):
    cx = c.w * 0.5
    line(c, [(cx, 1.5), (cx, c.h * 0.55)], width=1.5)
    path(c, "M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx, c.h * 0.5, cx, c.h * 0.9, cx - c.w * 0.2, c.h * 0.88, cx - c.w * 0.35, c.h * 0.85, cx - c.w * 0.3,
        c.h * 0.68)), stroke="dark_grey", stroke_width=c.line * 1.2)
    if i == 1:
        worm_shape(c, cx - c.w * 0.12, c.h * 0.72, c.w * 0.36, vertical=True)


def worm_shape(c, x, y, w, vertical=False):
    pts = [(x - w * 0.5 + w * k / 6, y + math.sin(k * 1.3) * w * 0.12) for k in range(7)]
    if vertical:
        pts = [(x + math.sin(k * 1.3) * w * 0.12, y - w * 0.35 + w * k / 8) for k in range(7)]
    line(c, pts, width=w * 0.22 + c.line * 1.6)
    line(c, pts, width=w * 0.22, colour="#ff9bb0")
    hx, hy = pts[0]
    circle(c, hx - (0 if vertical else 1), hy, w * 0.02 + 1.2, INK, outline=False)


@picture("worm.png", shown=0.8)
def worm(c):
    worm_shape(c, c.w / 2, c.h / 2, c.w * 0.66)
    face(c, c.w * 0.26, c.h * 0.42, c.w * 0.2, cheeks=False)


@picture("worms.png", shown=0.7)
def worm_can(c):
    cx = c.w / 2
    rect(c, cx - c.w * 0.36, c.h * 0.3, c.w * 0.72, c.h * 0.65, c.shaded("light_grey"), r=8)
    for y in (0.45, 0.8):
        line(c, [(cx - c.w * 0.36, c.h * y), (cx + c.w * 0.36, c.h * y)], width=c.line * 0.5, colour="dark_grey")
    ellipse(c, cx, c.h * 0.3, c.w * 0.36, c.h * 0.09, "earth")
    for k, dx in enumerate((-0.18, 0.05, 0.22)):
        pts = [(cx + dx * c.w + math.sin(j * 1.4 + k) * 5, c.h * 0.3 - j * c.h * 0.04) for j in range(5)]
        line(c, pts, width=c.w * 0.1 + c.line * 1.4)
        line(c, pts, width=c.w * 0.1, colour="#ff9bb0")
    rect(c, cx - c.w * 0.18, c.h * 0.55, c.w * 0.36, c.h * 0.18, "#ffffff", r=4, stroke_width=c.line * 0.4)
    worm_shape(c, cx, c.h * 0.64, c.w * 0.26)


@picture("colorfish.png", shown=0.6)
def fish(c):
    # A caught fish hanging by its mouth, head up: the game puts its centre 56 units (on screen, at
    # 0.6) below the hook's eye, so the mouth is drawn near the top, where the hook's bend is. White
    # and one light grey with a glint and a big eye: the game tints it the colour of its bucket.
    hanging_fish(c, tint_fill, TINT_SHADE)


def hanging_fish(c, body, shade):
    """The fish, its body filled by body(c, **light) and its fins and scales in `shade`."""
    tint_fill = body
    TINT_SHADE = shade
    cx = c.w / 2 + 2
    mouth_y = 17
    path(c, poly([(cx, c.h - 38), (cx - 26, c.h - 8), (cx + 26, c.h - 8)]), fill=tint_fill(c, cy=0.2))
    path(c, smooth([(cx + 24, 70), (cx + 42, 82), (cx + 40, 108), (cx + 24, 112)]), fill=TINT_SHADE,
         stroke_width=c.line * 0.7)
    path(c, smooth([(cx - 24, 96), (cx - 38, 108), (cx - 34, 124), (cx - 20, 118)]), fill=TINT_SHADE,
         stroke_width=c.line * 0.7)
    ellipse(c, cx, 80, 30, 58, tint_fill(c))
    for k in range(3):
        y = 92 + k * 14
        path(c, "M%s %s q%s %s %s 0" % tuple(fmt(float(v)) for v in (cx - 14, y, 14, 9, 28)), stroke=TINT_SHADE,
             stroke_width=c.line * 0.55, outline=False)
    glint(c, cx - 14, 60, 5, 10, rotate=10)
    ellipse(c, cx - 8, mouth_y + 5, 8, 6, "#7a2434", stroke_width=c.line * 0.6)
    eye(c, cx - 10, 42, 9, look=(0, -0.3), glint=0.36, width=c.line * 0.45)
    ellipse(c, cx + 14, 40, 5, 4, "cheek", outline=False, opacity=0.7)


@picture("vedro.png", shown=0.6)
def bucket(c):
    # White with one light-grey shade, a rim and a glint: the game tints each bucket its colour.
    cx = c.w / 2
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - c.w * 0.4, c.h * 0.32, cx, -c.h * 0.08,
                                                                 cx + c.w * 0.4, c.h * 0.32)),
         stroke="dark_grey", stroke_width=c.line * 1.0)
    path(c, poly([(cx - c.w * 0.44, c.h * 0.3), (cx + c.w * 0.44, c.h * 0.3), (cx + c.w * 0.35, c.h * 0.94),
                  (cx - c.w * 0.35, c.h * 0.94)]), fill=tint_fill(c, cx=0.3, cy=0.35, r=0.9))
    for y in (0.55, 0.8):
        line(c, [(cx - c.w * 0.4 + (y - 0.3) * 0.14 * c.w, c.h * y), (cx + c.w * 0.4 - (y - 0.3) * 0.14 * c.w, c.h * y)],
             width=c.line * 0.5, colour=TINT_SHADE)
    ellipse(c, cx, c.h * 0.3, c.w * 0.44, c.h * 0.07, TINT_SHADE)
    glint(c, cx - c.w * 0.24, c.h * 0.5, c.w * 0.05, c.h * 0.12, rotate=-8)


@picture("voda.png", shown=0.6)
def bucket_water(c):
    ellipse(c, c.w / 2, c.h / 2, c.w * 0.46, c.h * 0.38, c.vertical([(0, "water_light"), (1, "water")]),
            stroke="water_dark", stroke_width=c.line * 0.5)
    path(c, "M%s %s q8 -4 16 0 t16 0" % (fmt(c.w * 0.3), fmt(c.h * 0.5)), stroke="#ffffff",
         stroke_width=c.line * 0.5)


@picture("duck.png", shown=0.6)
def duck(c):
    cx, cy = c.w * 0.52, c.h * 0.6
    ellipse(c, cx, cy, c.w * 0.38, c.h * 0.25, c.shaded("yellow"))
    path(c, smooth([(cx + c.w * 0.22, cy - c.h * 0.15), (cx + c.w * 0.4, cy - c.h * 0.33), (cx + c.w * 0.34, cy)]),
         fill=c.shaded("yellow"))
    ellipse(c, cx + c.w * 0.05, cy - c.h * 0.02, c.w * 0.18, c.h * 0.1, c.shaded("orange"), rotate=-10,
            stroke_width=c.line * 0.6)
    circle(c, cx - c.w * 0.2, cy - c.h * 0.33, c.w * 0.22, c.shaded("yellow"))
    path(c, smooth([(cx - c.w * 0.36, cy - c.h * 0.36), (cx - c.w * 0.46, cy - c.h * 0.3), (cx - c.w * 0.36, cy - c.h * 0.24)]),
         fill=c.shaded("orange"))
    face(c, cx - c.w * 0.2, cy - c.h * 0.4, c.w * 0.3, smile=False)
    path(c, "M%s %s q10 -5 20 0 t20 0 t20 0" % (fmt(c.w * 0.15), fmt(cy + c.h * 0.15)), stroke="#ffffff",
         stroke_width=c.line * 0.5)


def tile(c, box):
    # The chooser's tile: an orange fish on the line above the pond.
    x, y, w, h = box
    rect(c, x, y + h * 0.7, w, h * 0.32, "water", outline=False)
    path(c, "M%s %s q%s %s %s 0 t%s 0 t%s 0" % tuple(fmt(float(v)) for v in (
        x, y + h * 0.72, w * 0.125, -h * 0.05, w * 0.25, w * 0.25, w * 0.25)), stroke="#ffffff",
         stroke_width=c.line * 0.8)
    line(c, [(x + w * 0.46, y), (x + w * 0.46, y + h * 0.16)], width=c.line * 0.5)
    fc = Canvas(100, 170, c.shown * 0.42, "tile_fish")
    hanging_fish(fc, lambda cc, **k: cc.shaded("orange", **k), darker(col("orange"), 0.15))
    c.defs.extend(fc.defs)
    c.add('<g transform="translate(%s %s) scale(0.42) rotate(12 50 20)">%s</g>' % (
        fmt(x + w * 0.46 - 21), fmt(y + h * 0.12), "".join(fc.items)))

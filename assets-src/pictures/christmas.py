"""The Christmas tree game: a warm room at night, the tree, ten decorations and three tree tops, the
reindeer drinking cocoa in its armchair, the garlands with their flags and bells (flags and bells are
drawn in white and greys: the game tints them) and the lights that glitter at the end."""
import math
import random

from style import *


def pts_str(pts):
    return " ".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)


@picture("fonChristmas.jpg")
def background(c):
    # Wallpaper in a calm warm blue with soft stripes, a wooden floor, a window with falling snow.
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#5a78b8"), (1, "#8fa6d6")]), outline=False)
    for i in range(0, 24):
        x = i * 42
        rect(c, x, 0, 14, 470, "#ffffff", outline=False, opacity=0.07)
        for k in range(6):
            star(c, x + 28, 40 + k * 80 + (i % 2) * 40, 5, "#ffffff", points=4, inner=0.4, outline=False)
    rect(c, 0, 455, c.w, 20, "#e9dcc3", outline=False)
    rect(c, 0, 470, c.w, 170, c.vertical([(0, "wood_light"), (1, "wood")]), outline=False)
    for k in range(7):
        line(c, [(0, 490 + k * 24), (c.w, 490 + k * 24)], width=1.5, colour="wood_dark", opacity=0.35)
    rnd = random.Random(5)
    for k in range(30):
        y = 490 + rnd.randrange(7) * 24
        x = rnd.uniform(0, c.w)
        line(c, [(x, y), (x, y + 24)], width=1.5, colour="wood_dark", opacity=0.35)
    # A round rug under the tree.
    ellipse(c, 480, 560, 260, 55, "#d9534f", outline=False, opacity=0.9)
    ellipse(c, 480, 560, 220, 42, "#f2c14e", outline=False, opacity=0.5)
    ellipse(c, 480, 560, 190, 34, "#d9534f", outline=False)
    # The window, right of the tree, with the night outside.
    wx, wy, ww, wh = 650, 150, 190, 230
    rect(c, wx - 12, wy - 12, ww + 24, wh + 24, "#f4ead8", r=8)
    rect(c, wx, wy, ww, wh, c.vertical([(0, "night_high"), (1, "night_low")]), outline=False)
    circle(c, wx + 140, wy + 50, 22, "#fff7d1", outline=False)
    path(c, "M%s %s Q%s %s %s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        wx, wy + wh - 40, wx + ww * 0.5, wy + wh - 70, wx + ww, wy + wh - 35, wx + ww, wy + wh, wx, wy + wh)),
        fill="#eef5ff", outline=False)
    for k in range(40):
        circle(c, wx + rnd.uniform(6, ww - 6), wy + rnd.uniform(6, wh - 40), rnd.uniform(1.5, 3.2), "#ffffff",
               outline=False, opacity=0.9)
    rect(c, wx + ww / 2 - 5, wy, 10, wh, "#f4ead8", outline=False)
    rect(c, wx, wy + wh / 2 - 5, ww, 10, "#f4ead8", outline=False)
    rect(c, wx, wy, ww, wh, "none", stroke_width=3)
    rect(c, wx - 24, wy + wh + 10, ww + 48, 16, "#e9dcc3", r=5, stroke_width=2.5)
    # Soft warm light around the tree's place.
    circle(c, 480, 330, 300, c.glow("#fff3c4", 0.35), outline=False)


def fir_tier(c, cx, top, bottom, half, fill):
    """One layer of branches: a wide triangle with a scalloped lower edge."""
    n = 5
    pts = [(cx, top)]
    d = "M%s %s L%s %s " % (fmt(cx), fmt(top), fmt(cx + half), fmt(bottom))
    for k in range(n):
        x0 = cx + half - 2 * half * k / n
        x1 = cx + half - 2 * half * (k + 1) / n
        d += "Q%s %s %s %s " % (fmt((x0 + x1) / 2), fmt(bottom + 14), fmt(x1), fmt(bottom))
    d += "Z"
    path(c, d, fill=fill)


@picture("elka.png", shown=0.7)
def tree(c):
    cx = c.w / 2
    rect(c, cx - 20, 360, 40, 55, c.shaded("wood"), r=4)
    tiers = [(8, 130, 62), (70, 205, 88), (135, 280, 112), (200, 365, 134)]
    fill = c.vertical([(0, "#4fb85a"), (1, "#237a3b")])
    for top, bottom, half in reversed(tiers):
        fir_tier(c, cx, top, bottom, half, fill)
    # Snow on the tips and a light stripe on the left of each tier.
    for top, bottom, half in tiers:
        path(c, "M%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
            cx, top + 6, cx - half * 0.78, bottom - 4, cx - half * 0.45, bottom - 4)),
            fill="#ffffff", outline=False, opacity=0.18)
        for k in range(5):
            x = cx + half - 2 * half * (k + 0.5) / 5
            ellipse(c, x, bottom + 6, half * 0.12, 4, "#ffffff", outline=False, opacity=0.85)


@picture("podarki.png", shown=0.6)
def gifts(c):
    shrink = Shrink(c, 0.84, c.w / 2, c.h * 0.55)
    boxes = [(10, 35, 70, 58, "red", "yellow"), (115, 30, 72, 63, "blue", "white"), (62, 12, 66, 81, "green", "red")]
    for x, y, w, h, body, ribbon in boxes:
        rect(c, x, y, w, h, c.shaded(body), r=5)
        rect(c, x + w / 2 - 6, y, 12, h, col(ribbon), outline=False)
        rect(c, x, y + h * 0.35 - 5, w, 10, col(ribbon), outline=False)
        rect(c, x, y, w, h, "none", r=5)
        for s in (-1, 1):
            ellipse(c, x + w / 2 + s * 10, y - 6, 11, 7, col(ribbon), rotate=s * 25, stroke_width=c.line * 0.7)
        circle(c, x + w / 2, y - 3, 5, col(ribbon), stroke_width=c.line * 0.7)
    shrink.done()


@picture("kreslo.png", shown=0.6)
def armchair(c):
    red, dark = "#c2414b", "#8f2a36"
    for x in (38, 187):
        rect(c, x - 7, 238, 14, 28, c.shaded("wood_dark"), r=4)
    rect(c, 40, 10, 145, 190, c.shaded(red, shade=0.3), r=48)
    rect(c, 58, 34, 109, 140, "#d65a62", r=34, outline=False, opacity=0.7)
    rect(c, 22, 165, 181, 80, c.shaded(red), r=24)
    rect(c, 48, 160, 129, 42, c.shaded("#e0737a"), r=18)
    for x in (6, 171):
        rect(c, x, 110, 48, 135, c.shaded(dark, light=0.4), r=22)
        ellipse(c, x + 24, 116, 24, 14, c.shaded("#a83442"))
    for k in range(3):
        circle(c, 82 + k * 30, 80, 4, darker(red, 0.35), outline=False)


def rope_points(mirror=False):
    # Through the tops of the bells (the flags of the other rope hang at the same places, mirrored).
    pts = [(12, 12), (33, 32), (75, 73), (123, 112), (175, 140), (232, 160), (287, 170), (340, 177), (368, 150),
           (374, 60)]
    return pts


@picture("verevka.png", shown=0.6)
def rope(c):
    pts = rope_points()
    d = smooth(pts, closed=False)
    # (the twigs stay inside the picture: the garland's ends are 12 units in from its edges)
    path(c, d, stroke="#2a6b34", stroke_width=16, outline=False)
    path(c, d, stroke="#3f9a4b", stroke_width=10, outline=False)
    rnd = random.Random(3)
    # Fir twigs along the garland.
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for k in range(4):
            t = k / 4
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for a in (-35, 35):
                ang = math.atan2(y1 - y0, x1 - x0) + math.radians(a + rnd.uniform(-12, 12))
                line(c, [(x, y), (x + 11 * math.cos(ang), y + 11 * math.sin(ang))], width=3.5, colour="#2f8040")
    for x, y in pts[1:-1:2]:
        circle(c, x, y, 5, c.shaded("red"), stroke_width=c.line * 0.5)
    # The nail it hangs from.
    circle(c, 374, 42, 7, c.shaded("mid_grey"))
    circle(c, 12, 12, 7, c.shaded("mid_grey"))


@picture("shariki.png", shown=0.5)
def baubles(c):
    hangs = [(32, 120, 24, "red"), (60, 100, 22, "blue"), (45, 146, 21, "yellow")]
    for x, y, r, colour in hangs:
        line(c, [(45, 20), (x, y - r)], width=c.line * 0.6, colour="#d4a017")
    for x, y, r, colour in sorted(hangs, key=lambda h: h[1]):
        circle(c, x, y, r, c.shaded(colour, light=0.6))
        rect(c, x - 6, y - r - 8, 12, 10, c.shaded("sun"), r=2, stroke_width=c.line * 0.6)
        ellipse(c, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.15, "#ffffff", outline=False, rotate=-35, opacity=0.8)
    # A bow at the top.
    for s in (-1, 1):
        ellipse(c, 45 + s * 16, 18, 17, 10, c.shaded("red"), rotate=s * 20)
    circle(c, 45, 19, 7, c.shaded("red"))


@picture("flag1.png", shown=0.4)
def flag_pointed(c):
    # White with one light-grey shade, a band and a glint: the game tints each flag its colour.
    path(c, poly([(7, 7), (38, 7), (22.5, 68)]), fill=tint_fill(c, cx=0.3, cy=0.2), stroke_width=c.line * 0.45)
    path(c, poly([(8, 8), (37, 8), (34.5, 17), (10.5, 17)]), fill=TINT_SHADE, outline=False)
    glint(c, 15, 27, 2.6, 6, rotate=-16)
    line(c, [(5, 6), (40, 6)], width=c.line * 0.5)


@picture("flag2.png", shown=0.4)
def flag_notched(c):
    path(c, poly([(8, 7), (37, 7), (37, 68), (22.5, 54), (8, 68)]), fill=tint_fill(c, cx=0.3, cy=0.2),
         stroke_width=c.line * 0.45)
    star(c, 22.5, 30, 8, fill=TINT_SHADE, outline=False)
    glint(c, 13, 20, 2.4, 6, rotate=-8)
    line(c, [(5, 6), (40, 6)], width=c.line * 0.5)


def bell_shape(c, cx, top, w, h, fill, width=None):
    d = ("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(
        fmt(float(v)) for v in (
            cx, top, cx + w * 0.42, top, cx + w * 0.38, top + h * 0.45, cx + w * 0.42, top + h * 0.75,
            cx + w * 0.5, top + h * 0.9, cx, top + h * 0.98, cx - w * 0.5, top + h * 0.9,
            cx - w * 0.42, top + h * 0.75, cx - w * 0.38, top + h * 0.45, cx - w * 0.42, top, cx, top)))
    path(c, d, fill=fill, stroke_width=c.line if width is None else width)


@picture("kolokol.png", shown=0.6)
def bell(c):
    # White with one light-grey shade, a grey rim and a glint: the game tints each bell its colour.
    circle(c, 22.5, 8, 4.5, "none", stroke_width=c.line * 0.6)
    circle(c, 22.5, 41, 4.5, c.shaded("mid_grey"), stroke_width=c.line * 0.6)
    bell_shape(c, 22.5, 11, 38, 32, tint_fill(c, cx=0.3, cy=0.25), width=c.line * 0.55)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (6, 36, 22.5, 42, 39, 36)), stroke=TINT_SHADE,
         stroke_width=c.line * 0.6, outline=False)
    glint(c, 15, 23, 2.6, 6, rotate=15)


@sheet("verh_strip3.png", shown=0.6)
def tree_top(c, i, n):
    cx = c.w / 2
    if i == 2:   # the golden star
        rect(c, cx - 8, 106, 16, 18, c.shaded("sun"), r=3)
        circle(c, cx, 60, 52, c.glow("#fff3a6", 0.8), outline=False)
        star(c, cx, 62, 46, "sun", inner=0.48)
        star(c, cx, 62, 20, "#fff6c0", inner=0.5, outline=False)
        return
    colour, band = (("red", "yellow"), ("blue", "white"))[i]
    rect(c, cx - 12, 104, 24, 20, c.shaded("sun"), r=4)
    circle(c, cx, 88, 24, c.shaded(colour, light=0.6))
    ellipse(c, cx, 88, 24, 6, col(band), outline=False, opacity=0.8)
    path(c, "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx - 14, 70, cx - 6, 40, cx, 6, cx + 6, 40, cx + 14, 70)), fill=c.shaded(colour, light=0.6))
    if i == 1:
        star(c, cx, 30, 12, "white", inner=0.45)
    ellipse(c, cx - 9, 80, 6, 4, "#ffffff", outline=False, rotate=-35, opacity=0.8)


def hook(c, x, y):
    circle(c, x, y, 4, "none", stroke_width=c.line * 0.6, stroke="#d4a017")


@sheet("igrushki_streep9.png", shown=0.6)
def decoration(c, i, n):
    cx, cy = c.w / 2, c.h / 2 + 4
    if i == 0:    # a wrapped sweet
        for s in (-1, 1):
            path(c, poly([(cx + s * 16, cy), (cx + s * 31, cy - 13), (cx + s * 31, cy + 13)]),
                 fill=c.shaded("pink"))
        ellipse(c, cx, cy, 19, 14, c.shaded("pink"))
        for k in (-1, 0, 1):
            line(c, [(cx + k * 8 - 4, cy - 12), (cx + k * 8 + 4, cy + 12)], width=4, colour="#ffffff")
    elif i == 1:  # a golden bell
        hook(c, cx, 8)
        bell_shape(c, cx, 12, 52, 48, c.shaded("sun", light=0.6))
        circle(c, cx, 61, 6, c.shaded("orange"), stroke_width=c.line * 0.6)
    elif i == 2:  # a star
        hook(c, cx, 7)
        star(c, cx, cy + 2, 32, "orange", inner=0.5)
    elif i == 3:  # a mushroom
        hook(c, cx, 7)
        rect(c, cx - 10, cy, 20, 26, c.shaded("cream"), r=8)
        path(c, "M%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (cx - 30, cy + 4, cx, cy - 44, cx + 30,
                                                                         cy + 4)), fill=c.shaded("red"))
        for dx, dy, r in ((-14, -6, 4), (4, -14, 5), (15, -3, 3.5)):
            circle(c, cx + dx, cy + dy, r, "#ffffff", outline=False)
    elif i == 4:  # a little house
        hook(c, cx, 7)
        rect(c, cx - 20, cy - 4, 40, 32, c.shaded("wood_light"), r=3)
        path(c, poly([(cx - 28, cy - 2), (cx, cy - 28), (cx + 28, cy - 2)]), fill=c.shaded("red"))
        path(c, poly([(cx - 28, cy - 2), (cx, cy - 28), (cx + 28, cy - 2), (cx + 22, cy - 7), (cx, cy - 22),
                      (cx - 22, cy - 7)]), fill="#ffffff", outline=False)
        rect(c, cx - 12, cy + 4, 12, 12, "sun", r=2, stroke_width=c.line * 0.6)
        rect(c, cx + 4, cy + 8, 10, 20, "wood_dark", r=2, stroke_width=c.line * 0.6)
    elif i in (5, 6, 7):  # three round baubles: blue, yellow, red
        colour = ("blue", "yellow", "red")[i - 5]
        rect(c, cx - 7, 8, 14, 10, c.shaded("mid_grey"), r=2, stroke_width=c.line * 0.6)
        circle(c, cx, cy + 1, 26, c.shaded(colour, light=0.6))
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - 25, cy - 1, cx, cy + 13, cx + 25,
                                                                      cy - 1)), stroke="#ffffff",
             stroke_width=4, outline=False, opacity=0.8)
        ellipse(c, cx - 11, cy - 8, 8, 5, "#ffffff", outline=False, rotate=-35, opacity=0.85)
    else:         # a stocking
        hook(c, cx - 4, 7)
        d = "M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            cx - 14, 14, cx + 10, 14, cx + 10, 50, cx + 10, 68, cx - 10, 66, cx - 22, 64, cx - 30, 54, cx - 14,
            46))
        path(c, d, fill=c.shaded("red"))
        rect(c, cx - 18, 10, 32, 12, "#ffffff", r=5)
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - 26, 54, cx - 24, 66, cx - 10, 66)),
             fill="none", stroke="#ffffff", stroke_width=5, outline=False)


def deer_frame(c, cup, mouth, blink=False):
    """The reindeer sitting; `cup` 0 (cup in its lap) .. 1 (cup at its mouth); `mouth` 0..1 open."""
    cx = c.w / 2
    fur, light = "fur", "#f3d6b4"
    # Legs hanging over the seat, hooves at the bottom.
    for s in (-1, 1):
        rect(c, cx + s * 22 - 11, 170, 22, 52, c.shaded(fur), r=10)
        rect(c, cx + s * 22 - 12, 214, 24, 18, c.shaded("wood_dark"), r=6)
    # Body and belly.
    ellipse(c, cx, 150, 46, 50, c.shaded(fur))
    ellipse(c, cx, 158, 28, 34, light, outline=False)
    # A red scarf.
    rect(c, cx - 34, 104, 68, 14, c.shaded("red"), r=7)
    rect(c, cx + 12, 110, 12, 30, c.shaded("red"), r=5)
    # Head: antlers, ears, face, muzzle.
    hy = 72
    for s in (-1, 1):
        line(c, [(cx + s * 14, hy - 28), (cx + s * 28, hy - 52), (cx + s * 30, hy - 68)], width=7, colour="wood_dark")
        line(c, [(cx + s * 27, hy - 50), (cx + s * 46, hy - 60)], width=6, colour="wood_dark")
        line(c, [(cx + s * 20, hy - 40), (cx + s * 10, hy - 58)], width=5, colour="wood_dark")
        ellipse(c, cx + s * 36, hy - 14, 16, 8, c.shaded(fur), rotate=s * 25)
    ellipse(c, cx, hy, 34, 36, c.shaded(fur))
    ellipse(c, cx, hy + 20, 22, 17, c.shaded(light))
    face(c, cx, hy - 8, 44, smile=False, blink=blink, cheeks=True)
    circle(c, cx, hy + 10, 8, c.shaded("red", light=0.7))
    if mouth > 0.05:
        ellipse(c, cx, hy + 27, 8, 3 + 6 * mouth, "#7a2a35", stroke_width=c.line * 0.6)
    else:
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - 7, hy + 25, cx, hy + 31, cx + 7,
                                                                      hy + 25)), stroke_width=c.line * 0.7)
    # The cup and the hoof that holds it, moving between the lap and the mouth.
    t = ease_in_out(cup)
    ux, uy = cx + 30 - 14 * t, 160 - 62 * t
    tilt = -35 * t
    sub = Sub(c)
    rect(c, ux - 13, uy - 16, 26, 30, c.shaded("#ffffff", light=0.0, shade=0.2), r=4)
    rect(c, ux - 13, uy - 10, 26, 8, "red", outline=False)
    path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (ux + 13, uy - 10, ux + 24, uy, ux + 13, uy + 8)),
         stroke_width=c.line * 0.8)
    ellipse(c, ux, uy - 16, 13, 4, "#7a4a2a", stroke_width=c.line * 0.6)
    sub.wrap("rotate(%s %s %s)" % (fmt(tilt), fmt(ux), fmt(uy)))
    ex, ey = cx + 36, 130
    line(c, [(ex, ey), (ux + 8, uy + 6)], width=16, colour=INK)
    line(c, [(ex, ey), (ux + 8, uy + 6)], width=11, colour=col(fur))
    circle(c, ux + 8, uy + 6, 8, c.shaded("wood_dark"), stroke_width=c.line * 0.6)
    # The other arm rests on the belly.
    line(c, [(cx - 36, 130), (cx - 14, 168)], width=16, colour=INK)
    line(c, [(cx - 36, 130), (cx - 14, 168)], width=11, colour=col(fur))
    circle(c, cx - 14, 168, 8, c.shaded("wood_dark"), stroke_width=c.line * 0.6)


@sheet("deer_strip18.png", shown=0.6)
def deer(c, i, n):
    if i < 11:
        # Drinking: frames 1..11 lift the cup to the mouth (frame 6) and back to the lap (frame 11).
        cup = [0.0, 0.15, 0.4, 0.7, 0.9, 1.0, 0.85, 0.6, 0.35, 0.12, 0.0][i]
        deer_frame(c, cup, 0.0, blink=(i == 5))
    else:
        # Speaking: the mouth opens and closes with the cup in the lap.
        deer_frame(c, 0.0, [0.3, 0.9, 0.5, 1.0, 0.4, 0.8, 0.2][i - 11])


@sheet("ogni_strip6.png", shown=0.6)
def light(c, i, n):
    # A coloured glass bulb on its little socket, the kind strung on a tree, glowing; the six frames
    # go through six colours, and the glow swells and settles with each.
    cx, cy = c.w / 2, 14
    colour = ["red", "yellow", "green", "cyan", "purple", "orange"][i]
    k = 0.5 - 0.5 * math.cos(2 * math.pi * (i + 0.5) / n)
    circle(c, cx, cy, 9 + 2 * k, c.glow(lighter(col(colour), 0.3), 0.9), outline=False)
    ellipse(c, cx, cy, 6.4, 7.6, c.shaded(colour, light=0.65, shade=0.12), stroke_width=1.4)
    ellipse(c, cx - 2, cy - 2, 1.6, 3, "#ffffff", outline=False, opacity=0.9, rotate=15)
    rect(c, cx - 3.2, 2.6, 6.4, 4.6, c.shaded("mid_grey"), r=1.2, stroke_width=1.1)

"""The halloween garden: trees and bushes, the patch of earth and the plant at each of its stages up to
the ripe pumpkin, the six tools, the two asking bubbles, the sun's ray, the night's lanterns and banner,
and the bugs that come to the flowers."""
import math
import random

from style import *


def q(*v):
    return " ".join(fmt(float(x)) for x in v)


def stem(c, pts, width=10, colour="grass_dark"):
    # A green stalk: an ink rim under a green core, so it reads as one outlined form.
    d = smooth(pts, closed=False)
    path(c, d, stroke=INK, stroke_width=width + 2 * c.line, stroke_linecap="round", outline=False)
    path(c, d, stroke=col(colour), stroke_width=width, stroke_linecap="round", outline=False)


def big_leaf(c, x, y, size, angle, colour="grass"):
    # A broad, round pumpkin leaf from its stalk end, with a centre vein.
    g = Sub(c)
    r = size / 2
    path(c,
        "M0 0 C%s %s %s C%s %s %s Z" % (q(-r * 1.3, -r * 0.2), q(-r * 1.1, -size * 1.1), q(0, -size),
                                       q(r * 1.1, -size * 1.1), q(r * 1.3, -r * 0.2), q(0, 0)),
        fill=c.shaded(colour))
    line(c, [(0, -size * 0.1), (0, -size * 0.8)], width=c.line * 0.6, colour=darker(col(colour), 0.35))
    g.wrap("translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def blossom(c, x, y, r):
    for k in range(5):
        a = 2 * math.pi * k / 5 - math.pi / 2
        ellipse(c, x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55, r * 0.5, r * 0.38, c.shaded("yellow"),
                rotate=math.degrees(a) + 90, stroke_width=c.line * 0.7)
    circle(c, x, y, r * 0.3, c.shaded("orange"), stroke_width=c.line * 0.6)


def pumpkin(c, cx, cy, rx, ry, colour="orange", lantern=False):
    # Ribs from the outside in, so the middle one lies in front; a short green stalk on top.
    stem(c, [(cx, cy - ry * 0.8), (cx + rx * 0.05, cy - ry * 1.05), (cx + rx * 0.18, cy - ry * 1.2)], width=rx * 0.12,
         colour="wood_dark")
    for k, w in ((-1, 0.62), (1, 0.62), (0, 0.5)):
        ellipse(c, cx + k * rx * 0.4, cy, rx * w, ry, c.shaded(colour, light=0.45, shade=0.25))
    if lantern:
        glow = "#ffe866"
        for s in (-1, 1):
            path(c, poly([(cx + s * rx * 0.42, cy - ry * 0.1), (cx + s * rx * 0.2, cy - ry * 0.42),
                          (cx + s * rx * 0.06, cy - ry * 0.08)]), fill=glow, stroke_width=c.line * 0.7)
        path(c, poly([(cx - rx * 0.08, cy + ry * 0.08), (cx, cy - ry * 0.1), (cx + rx * 0.08, cy + ry * 0.08)]), fill=glow,
             stroke_width=c.line * 0.7)
        path(c, "M%s Q%s %s L%s L%s L%s L%s L%s L%s Z" % (
            q(cx - rx * 0.55, cy + ry * 0.2), q(cx, cy + ry * 0.85), q(cx + rx * 0.55, cy + ry * 0.2),
            q(cx + rx * 0.3, cy + ry * 0.36), q(cx + rx * 0.15, cy + ry * 0.22), q(cx, cy + ry * 0.4),
            q(cx - rx * 0.15, cy + ry * 0.22), q(cx - rx * 0.3, cy + ry * 0.36), q(cx - rx * 0.55, cy + ry * 0.2)),
            fill=glow, stroke_width=c.line * 0.7)


def earth(c, cx, cy, rx, ry):
    ellipse(c, cx, cy, rx, ry, c.shaded("earth", light=0.35))


# The Part's grass is a flat bright band with a straight top. Each tree stands in a wide strip of calm
# meadow that covers it: from a little left of the tree to far beyond the screen's right edge (the
# left tree's strip runs under everything; the right tree's only to the right, so it never hides
# the left one). The tree is at the picture's centre, so the picture is as wide on its empty left.
TREE_W, TREE_H = 4000, 800          # base units; shown at 0.6 x SCALE, so drawn at one pixel a unit
TREE_X, TREE_Y = TREE_W / 2, TREE_H / 2


def meadow_strip(c, x0, x1, top, bottom, seed=5):
    """A strip of calm meadow from x0 to x1: its left end a rounded shoulder (where the right tree's
    strip starts over the left one's it reads as one more gentle rise), its top a soft wave."""
    rnd = random.Random(seed)
    edge = [(x0, top + 90), (x0 + 40, top + 14)]
    x = x0 + 110
    while x < x1 - 20:
        edge.append((x, top + rnd.uniform(-6, 6)))
        x += rnd.uniform(60, 110)
    edge.append((x1, top))
    ground = smooth(edge, closed=False) + " L%s %s L%s %s Z" % (fmt(float(x1)), fmt(float(bottom)),
                                                               fmt(float(x0)), fmt(float(bottom)))
    # The shade runs by height in the picture's own units, not by each strip's box: the two trees stand
    # at one height, so the right tree's strip matches the left one's where it lies over it.
    gid = c.uid("l")
    c.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%s" x2="0" y2="%s">'
                  '<stop offset="0" stop-color="#9bd36a"/><stop offset="0.35" stop-color="#86c35a"/>'
                  '<stop offset="1" stop-color="#6aa84a"/></linearGradient>' % (gid, fmt(float(top)), fmt(float(bottom))))
    path(c, ground, fill="url(#%s)" % gid, outline=False)
    path(c, smooth(edge, closed=False), stroke="#5f9a42", stroke_width=c.line * 0.5, outline=False)
    for k in range(int((x1 - x0) / 26)):
        gx = rnd.uniform(x0 + 60, x1 - 10)
        gy = rnd.uniform(top + 18, bottom - 10)
        grass(c, gx, gy, rnd.uniform(14, 24), blades=3, colour=rnd.choice(("#5f9a42", "#6fae4c")), seed=k)
    for k in range(int((x1 - x0) / 90)):
        flower(c, rnd.uniform(x0 + 60, x1 - 10), rnd.uniform(top + 30, bottom - 20), rnd.uniform(6, 9),
               petals=rnd.choice(("#fff4dc", "#ffd9a0", "#f5c6e0")), centre="#ffc94a", outline=False,
               rotate=rnd.uniform(0, 72))


@picture("tree.png", shown=0.6, density=1)
def tree(c):
    # The strip reaches from 10 units above the Part's grass (200 x SCALE tall, its middle 80 above
    # the bottom, the tree 220 above it) to below the screen's bottom.
    meadow_strip(c, TREE_X - 480, c.w - 6, TREE_Y + 30 / 0.6, c.h - 6)
    cx, cy = TREE_X, TREE_Y
    w, h = 300, 420
    x0, y0 = cx - w / 2, cy - h / 2
    path(c, poly([(x0 + w * 0.42, y0 + h * 0.97), (x0 + w * 0.45, y0 + h * 0.5), (x0 + w * 0.55, y0 + h * 0.5),
                  (x0 + w * 0.58, y0 + h * 0.97)]), fill=c.shaded("wood"))
    for x, y, r in ((0.3, 0.42, 0.24), (0.7, 0.42, 0.24), (0.5, 0.26, 0.26), (0.5, 0.48, 0.26)):
        circle(c, x0 + w * x, y0 + h * y, w * r * 1.1, c.shaded("grass_dark", light=0.45))
    for x, y in ((0.35, 0.3), (0.62, 0.4), (0.45, 0.5), (0.58, 0.2)):
        circle(c, x0 + w * x, y0 + h * y, 10, c.shaded("red", light=0.5))


@picture("bush.png", shown=0.6)
def bush(c):
    w, h = c.w, c.h
    for x, y, r in ((0.27, 0.6, 0.19), (0.73, 0.6, 0.19), (0.5, 0.45, 0.25), (0.5, 0.66, 0.2)):
        circle(c, w * x, h * y, w * r, c.shaded("green", light=0.4, shade=0.3))
    for x, y in ((0.3, 0.5), (0.6, 0.35), (0.7, 0.65), (0.45, 0.7)):
        flower(c, w * x, h * y, 11, petals="pink", centre="yellow")


@picture("hlwMesto.png", shown=0.6)
def spot(c):
    # A patch of loose earth with a little stick marking where to dig.
    earth(c, c.w / 2, c.h * 0.62, c.w * 0.42, c.h * 0.3)
    for x, y in ((0.35, 0.6), (0.55, 0.7), (0.65, 0.55), (0.45, 0.52)):
        circle(c, c.w * x, c.h * y, 5, "wood_dark", outline=False)
    grass(c, c.w * 0.12, c.h * 0.9, 24, blades=4, colour="grass_dark", seed=1)
    grass(c, c.w * 0.88, c.h * 0.9, 24, blades=4, colour="grass_dark", seed=2)


def _hole(c, seeds):
    earth(c, c.w / 2, c.h * 0.6, c.w * 0.46, c.h * 0.36)
    ellipse(c, c.w / 2, c.h * 0.58, c.w * 0.3, c.h * 0.2, c.vertical([(0, "#3b2413"), (1, "#6a4425")]))
    for x, y in ((0.1, 0.4), (0.88, 0.42), (0.2, 0.25), (0.8, 0.28)):
        circle(c, c.w * x, c.h * y, 12, c.shaded("earth", light=0.35))
    if seeds:
        for x, y, a in ((0.42, 0.6, -20), (0.52, 0.64, 15), (0.6, 0.57, 40)):
            ellipse(c, c.w * x, c.h * y, 9, 6, c.shaded("cream", light=0.1, shade=0.2), rotate=a,
                    stroke_width=c.line * 0.6)


@picture("hlwYama.png", shown=0.6)
def hole(c):
    _hole(c, False)


@picture("hlwYama2.png", shown=0.6)
def sown_hole(c):
    _hole(c, True)


@picture("hlwKuchka.png", shown=0.6)
def mound(c):
    path(c, "M%s Q%s %s Q%s %s Z" % (q(c.w * 0.06, c.h * 0.92), q(c.w * 0.2, c.h * 0.05), q(c.w * 0.5, c.h * 0.1),
                                     q(c.w * 0.8, c.h * 0.05), q(c.w * 0.94, c.h * 0.92)),
         fill=c.shaded("earth", light=0.35))
    for x, y in ((0.35, 0.45), (0.55, 0.35), (0.65, 0.6), (0.45, 0.7)):
        circle(c, c.w * x, c.h * y, 5, "wood_dark", outline=False)


def _ground(c, rx=None):
    rx = rx or c.w * 0.3
    earth(c, c.w / 2, c.h - 18, rx, 14)


@picture("hlwPlant1.png", shown=0.6)
def plant1(c):
    _ground(c, 50)
    x, y = c.w / 2, c.h - 22
    stem(c, [(x, y), (x + 2, y - 40), (x, y - 70)], width=8)
    leaf(c, x, y - 68, 42, -55, "grass")
    leaf(c, x, y - 68, 42, 55, "grass_light")


@picture("hlwPlant2.png", shown=0.6)
def plant2(c):
    _ground(c, 60)
    x, y = c.w / 2, c.h - 22
    stem(c, [(x, y), (x - 4, y - 60), (x + 2, y - 115)], width=9)
    leaf(c, x - 3, y - 55, 46, -70, "grass")
    leaf(c, x - 2, y - 75, 46, 65, "grass")
    leaf(c, x + 2, y - 112, 44, -30, "grass_light")
    leaf(c, x + 2, y - 112, 44, 30, "grass_light")


def _vine(c, leaves, flowers=(), pumpkins=(), ground=True):
    if ground:
        _ground(c)
    x, y = c.w / 2, c.h - 22
    for lx, ly, s, a in leaves:
        stem(c, [(x, y), (x + lx * 0.5, y + ly * 0.6), (x + lx, y + ly)], width=8)
        big_leaf(c, x + lx, y + ly, s, a)
    for fx, fy, r in flowers:
        stem(c, [(x, y), (x + fx * 0.6, y + fy * 0.5), (x + fx, y + fy)], width=6)
        blossom(c, x + fx, y + fy, r)
    for px, py, rx, ry, colour in pumpkins:
        pumpkin(c, x + px, y + py, rx, ry, colour)


@picture("hlwPlant3.png", shown=0.6)
def plant3(c):
    _vine(c, [(-50, -85, 70, -35), (48, -95, 70, 30), (0, -128, 66, 0)])


@picture("hlwPlant4.png", shown=0.6)
def plant4(c):
    _vine(c, [(-56, -70, 70, -45), (56, -80, 70, 40), (-20, -140, 76, -10), (36, -150, 70, 18)],
          flowers=[(-90, -150, 20), (92, -155, 20), (10, -196, 20)])


@picture("hlwPlant5.png", shown=0.6)
def plant5(c):
    # The two leaves the scissors cut are pictures of their own, laid over this one where the game puts
    # them: leaf 1 stands on a stalk ending 4 units right of the middle and 38 above it (at the
    # pictures' 0.6), leaf 2 on a long runner ending 167 left and 50 below it. Their stalks are drawn
    # here, bare, so that each leaf grows from the plant and a cut leaves its stalk.
    x, y = c.w / 2, c.h - 22
    _ground(c)
    stem(c, [(x, y), (x + 2, y - 70), (x + 6.7, y - 146)], width=8)
    stem(c, [(x, y), (x - 60, y - 20), (x - 110, y - 40), (x - 133.7, y - 58)], width=7)
    _vine(c, [(70, -90, 80, 42), (104, -40, 56, 75)], pumpkins=[(10, -30, 60, 40, "green")], ground=False)


@picture("hlwList1.png", shown=0.6)
def leaf1(c):
    big_leaf(c, c.w / 2, c.h - 8, 72, 0, "grass_light")


@picture("hlwList2.png", shown=0.6)
def leaf2(c):
    big_leaf(c, c.w * 0.8, c.h - 22, 70, -55, "grass_light")


@picture("hlwPlant6.png", shown=0.6)
def plant6(c):
    _vine(c, [(-100, -55, 70, -55), (95, -60, 70, 50), (0, -180, 62, 0)],
          pumpkins=[(0, -75, 120, 80, "orange")])


@picture("hlwPlant7.png", shown=0.7)
def plant7(c):
    # The ripe pumpkin, cut and carved, its face lit from inside for the night.
    pumpkin(c, c.w / 2, c.h * 0.56, c.w * 0.4, c.h * 0.38, "orange", lantern=True)


def bubble(c):
    cx, cy, r = c.w / 2, c.h * 0.45, c.h * 0.38
    path(c, poly([(cx - 20, cy + r * 0.8), (cx - 4, c.h - 4), (cx + 20, cy + r * 0.8)]), fill="#ffffff")
    ellipse(c, cx, cy, c.w * 0.46, r, c.shaded("#ffffff", light=0.0, shade=0.12))
    path(c, poly([(cx - 18, cy + r * 0.75), (cx - 4, c.h - 10), (cx + 18, cy + r * 0.75)]), fill="#ffffff",
         outline=False)
    return cx, cy


@picture("hlwNeedSun.png", shown=0.6)
def need_sun(c):
    cx, cy = bubble(c)
    sun(c, cx, cy, 24, rays=10)


def drop(c, x, y, r):
    path(c, "M%s C%s %s %s C%s %s %s Z" % (q(x, y - r * 1.8), q(x + r * 1.3, y - r * 0.3), q(x + r, y + r), q(x, y + r),
                                          q(x - r, y + r), q(x - r * 1.3, y - r * 0.3), q(x, y - r * 1.8)),
         fill=c.shaded("water", light=0.55))
    circle(c, x - r * 0.35, y - r * 0.1, r * 0.22, "#ffffff", outline=False)


@picture("hlwNeedWater.png", shown=0.6)
def need_water(c):
    cx, cy = bubble(c)
    drop(c, cx - 26, cy + 6, 16)
    drop(c, cx + 4, cy - 8, 20)
    drop(c, cx + 32, cy + 10, 14)


@picture("hlwLuch.png", shown=1.0)
def ray(c):
    # A soft band of sunlight, brightest at the sun and fading towards its far end.
    g = c.uid("l")
    c.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6b0" '
                  'stop-opacity="0.85"/><stop offset="1" stop-color="#ffe45c" stop-opacity="0.15"/></linearGradient>' % g)
    h = Sub(c)
    rect(c, 0, 0, c.w, c.h, "url(#%s)" % g, outline=False)
    rect(c, c.w * 0.3, 0, c.w * 0.4, c.h, "url(#%s)" % g, outline=False, opacity=0.8)
    h.wrap()


@picture("hlwSun.png", shown=0.6)
def the_sun(c):
    sun(c, c.w / 2, c.h / 2, 52)
    face(c, c.w / 2, c.h / 2 - 4, 70)


@picture("hlwCloud.png", shown=0.6)
def rain_cloud(c):
    cx, by = c.w / 2, c.h * 0.66
    puffs = [(-0.3, -0.05, 0.2), (-0.08, -0.3, 0.26), (0.18, -0.2, 0.22), (0.33, -0.02, 0.17), (0.0, 0.0, 0.24)]
    w = c.w * 0.9
    for px, py, pr in puffs:
        circle(c, cx + px * w, by + py * w * 0.75, pr * w * 0.75, "#ffffff", stroke_width=c.line * 2)
    for px, py, pr in puffs:
        circle(c, cx + px * w, by + py * w * 0.75, pr * w * 0.75 - 1, c.shaded("#e4eef8", light=0.5, shade=0.15),
               outline=False)
    face(c, cx, by - 30, 80, blink=False)


@picture("hlwLopata.png", shown=0.6)
def spade(c):
    cx = c.w / 2
    rect(c, cx - 40, 8, 80, 26, c.shaded("wood_light"), r=12)
    rect(c, cx - 10, 20, 20, 150, c.shaded("wood"), r=6)
    path(c, "M%s L%s Q%s %s Q%s %s Z" % (q(cx - 46, 165), q(cx + 46, 165), q(cx + 50, 240), q(cx, 272),
                                         q(cx - 50, 240), q(cx - 46, 165)), fill=c.shaded("stone", light=0.5))
    path(c, "M%s Q%s %s" % (q(cx - 22, 185), q(cx - 30, 230), q(cx - 6, 252)), stroke="#ffffff",
         stroke_width=c.line * 0.8, outline=False, opacity=0.8)


@picture("hlwNognici.png", shown=0.6)
def scissors(c):
    cx, cy = c.w / 2, c.h * 0.45
    for s in (-1, 1):
        g = Sub(c)
        path(c, "M0 0 L%s Q%s %s L%s Z" % (q(-9, -70), q(0, -84), q(9, -70), q(9, 0)), fill=c.shaded("light_grey"))
        g.wrap("translate(%s %s) rotate(%s)" % (fmt(cx), fmt(cy), fmt(s * 16)))
    for s in (-1, 1):
        x, y = cx + s * 36, cy + 58
        line(c, [(cx, cy), (x - s * 4, y - 20)], width=14, colour=INK)
        line(c, [(cx, cy), (x - s * 4, y - 20)], width=8, colour="red")
        circle(c, x, y, 26, "none", stroke=INK, stroke_width=18)
        circle(c, x, y, 26, "none", outline=False, stroke=col("red"), stroke_width=12)
    circle(c, cx, cy, 8, c.shaded("yellow"))


@picture("hlwSachek.png", shown=0.6)
def net(c):
    # A butterfly net: a hoop seen a little from the side with a soft mesh bag hanging from it, on a
    # long wooden handle. The hoop sits at the picture's centre, which is the point that catches.
    cx, cy = c.w / 2, c.h / 2 - 20
    rx, ry = 58, 24
    rect(c, cx - 8, cy + ry - 4, 16, c.h - cy - ry - 6, c.shaded("wood"), r=7)
    # The bag: from the hoop's rim down to a rounded tip, drooping to the right.
    bag = "M%s C%s %s %s C%s %s %s Z" % (q(cx - rx, cy), q(cx - rx + 6, cy + 70), q(cx + 40, cy + 112),
                                        q(cx + 52, cy + 96), q(cx + 70, cy + 80), q(cx + rx + 4, cy + 30),
                                        q(cx + rx, cy))
    clip = c.uid("clip")
    c.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, bag))
    path(c, bag, fill="#ffffff", opacity=0.55, outline=False)
    mesh = Sub(c)
    for k in range(-8, 12):
        line(c, [(cx - rx + k * 13, cy - 10), (cx - rx + k * 13 + 60, cy + 130)], width=2.2, colour="dark_grey")
        line(c, [(cx - rx + k * 13, cy - 10), (cx - rx + k * 13 - 60, cy + 130)], width=2.2, colour="dark_grey")
    clipped(c, mesh, clip)
    path(c, bag, fill="none", stroke_width=c.line * 0.6)
    # The hoop in front.
    ellipse(c, cx, cy, rx, ry, "none", stroke=INK, stroke_width=14, outline=False)
    ellipse(c, cx, cy, rx, ry, "none", stroke=col("blue"), stroke_width=8, outline=False)
    path(c, "M%s A%s 0 0 1 %s" % (q(cx - rx * 0.8, cy - ry * 0.6), q(rx, ry), q(cx - rx * 0.1, cy - ry)),
         stroke="#9fc0ff", stroke_width=3, outline=False)


@picture("hlwSemechka.png", shown=0.6)
def seed(c):
    ellipse(c, c.w / 2, c.h / 2, 28, 40, c.shaded("cream", light=0.2, shade=0.25), rotate=20)
    path(c, "M%s Q%s %s" % (q(c.w / 2 - 6, c.h / 2 - 22), q(c.w / 2 + 10, c.h / 2), q(c.w / 2 + 2, c.h / 2 + 26)),
         stroke=darker(col("cream"), 0.25), stroke_width=c.line * 0.7, outline=False)


@picture("hlwFonar.png", shown=0.6)
def lantern(c):
    # A little pumpkin lantern hanging from a crooked post; the game mirrors it for the right side.
    # The picture reaches down to the ground (the lantern is 230 above the bottom, the Part's grass
    # starts 180 above it) so its warm light lies on the black night ground in a soft pool.
    top = (c.h - 220) / 2 - 40
    x = c.w * 0.42
    ellipse(c, x, c.h - 150, c.w * 0.46, 64, c.glow("#ffb84a", 0.55), outline=False)
    ellipse(c, x, c.h - 150, c.w * 0.26, 30, c.glow("#ffe0a0", 0.5), outline=False)
    # Grass and a few flowers caught in the light: warm near the lamp, fading into the dark.
    rnd = random.Random(8)
    for k in range(26):
        gx = x + rnd.uniform(-1, 1) * c.w * 0.44
        gy = c.h - 150 + rnd.uniform(-40, 60)
        near = 1 - min(1.0, math.hypot((gx - x) / (c.w * 0.46), (gy - c.h + 150) / 64.0))
        if near <= 0.05:
            continue
        s_ = Sub(c)
        grass(c, gx, gy, rnd.uniform(14, 22), blades=3, colour=rnd.choice(("#9a8240", "#7d6a34")), seed=k)
        s_.wrap(opacity=round(0.35 + 0.6 * near, 2))
    rect(c, x - 7, top + 20, 14, c.h - 150 - top - 20, c.shaded("wood_dark"), r=5)
    ellipse(c, x, c.h - 150, 22, 7, "#3a2a1a", outline=False, opacity=0.7)
    line(c, [(x, top + 30), (x + 60, top + 30), (x + 60, top + 60)], width=8, colour=INK)
    circle(c, x + 60, top + 112, 62, c.glow("#ffe866", 0.7), outline=False)
    pumpkin(c, x + 60, top + 112, 42, 36, "orange", lantern=True)


@picture("hlwHappyHlw.png", shown=0.9)
def banner(c):
    # A dark ribbon with pumpkins and bats; no words, so it reads in every language.
    d = "M20 55 Q300 15 580 55 L555 95 L580 140 Q300 100 20 140 L45 95 Z"
    path(c, d, fill=c.shaded("purple", light=0.3, shade=0.35))
    path(c, "M60 68 Q300 34 540 68", stroke="#ffd92e", stroke_width=4, outline=False)
    path(c, "M60 124 Q300 90 540 124", stroke="#ffd92e", stroke_width=4, outline=False)
    for k in range(5):
        x = 140 + k * 80
        y = 96 - 12 * math.sin(math.pi * k / 4)
        pumpkin(c, x, y, 28, 22, "orange", lantern=True)
    for x, y, s in ((36, 22, 1), (300, 12, 0.8), (566, 22, 1)):
        bat(c, x, y + 6, 26 * s)


def bat(c, x, y, w):
    path(c, "M%s Q%s %s Q%s %s Q%s %s Q%s %s Q%s %s Q%s %s Z" % (
        q(x, y - w * 0.2), q(x - w * 0.5, y - w * 0.6), q(x - w, y - w * 0.1), q(x - w * 0.6, y), q(x - w * 0.5, y + w * 0.2),
        q(x - w * 0.2, y), q(x, y + w * 0.3), q(x + w * 0.2, y), q(x + w * 0.5, y + w * 0.2), q(x + w * 0.6, y),
        q(x + w, y - w * 0.1), q(x + w * 0.5, y - w * 0.6), q(x, y - w * 0.2)), fill="#3a2a4a")
    for s in (-1, 1):
        circle(c, x + s * w * 0.1, y - w * 0.02, w * 0.05, "#ffe866", outline=False)


@sheet("hlwBug_strip2.png", shown=0.6)
def bug(c, i, n):
    # A ladybird, head up, its legs in two steps of a walk.
    cx, cy = c.w / 2, c.h * 0.55
    for s in (-1, 1):
        for k, dy in enumerate((-12, 4, 20)):
            swing = (6 if (k + i) % 2 else -6) * s
            line(c, [(cx + s * 12, cy + dy), (cx + s * 24, cy + dy + swing)], width=3, colour=INK)
    circle(c, cx, cy - 28, 12, c.shaded("#3a3a48", light=0.4))
    ellipse(c, cx, cy + 4, 20, 28, c.shaded("red"))
    line(c, [(cx, cy - 24), (cx, cy + 32)], width=2.5, colour=INK)
    for x, y in ((-9, -6), (9, -6), (-10, 14), (10, 14)):
        circle(c, cx + x, cy + y, 4.5, INK, outline=False)
    for s in (-1, 1):
        line(c, [(cx + s * 4, cy - 38), (cx + s * 10, cy - 46)], width=2.5, colour=INK)
    circle(c, cx - 4, cy - 31, 2.5, "#ffffff", outline=False)
    circle(c, cx + 4, cy - 31, 2.5, "#ffffff", outline=False)


@picture("rain.png", shown=0.4)
def rain(c):
    # One drop of the cloud's rain, light, with a thin rim so that a shower is not a cloud of ink.
    x, y, r = c.w / 2, c.h * 0.64, c.w * 0.3
    path(c, "M%s C%s %s %s C%s %s %s Z" % (q(x, y - r * 1.8), q(x + r * 1.3, y - r * 0.3), q(x + r, y + r), q(x, y + r),
                                          q(x - r, y + r), q(x - r * 1.3, y - r * 0.3), q(x, y - r * 1.8)),
         fill=c.shaded("water_light", light=0.5, shade=0.3), stroke="water_dark", stroke_width=c.line * 0.4)
    ellipse(c, x - r * 0.35, y - r * 0.05, r * 0.2, r * 0.32, "#ffffff", outline=False, rotate=15)

"""The chooser's thirty tiles, one per game, each a clear drawing of its game. A scene whose own
generator (pictures/<scene>.py) defines tile(c) draws its tile itself, in its own look; the drawings
here stand in for the games that do not (yet)."""
import math

from style import *

# Tile n (from 1) opens this scene; backdrop colours top and bottom.
TILES = [
    ("flowers", "#bfe9ff", "#9edc6a"), ("house", "#2b3270", "#4a4f9a"), ("orhestra", "#ffd9a0", "#e89a5a"),
    ("halloween", "#bde7ff", "#8fd06a"), ("fireworks", "#1d2452", "#3a3f7a"), ("cars", "#d8f0ff", "#a9d8f5"),
    ("insects", "#c9f0ff", "#a4e07a"), ("christmas", "#ffe6c4", "#f5c28a"), ("clock", "#9fd8ff", "#dff4ff"),
    ("sheep", "#bfe9ff", "#9edc6a"), ("vertolet", "#f0c23a", "#3f86b8"), ("pig", "#ffe8ef", "#ffc6d6"),
    ("puzzle", "#fff1c9", "#ffd98a"), ("fishing", "#bfe9ff", "#4ab3e0"), ("leafs", "#d9f5b8", "#a9dd6a"),
    ("paint", "#ffffff", "#eef2f7"), ("bugs", "#bfe9ff", "#8fd06a"), ("plants", "#e0f6c8", "#b3e07c"),
    ("cards", "#ffe2f0", "#f7b7d6"), ("snowman", "#a8d8f7", "#eaf6fd"), ("animals", "#d5f2b0", "#9ed46a"),
    ("bubbles", "#9fdcf7", "#e3f6fd"), ("icecream", "#ffe4f1", "#ffc1de"), ("mozaika", "#3a2f5c", "#5a4c86"),
    ("basket", "#dff5c4", "#b5e08a"), ("shapemath", "#fff6d6", "#ffe39a"), ("piano", "#e5dcff", "#c4b3f5"),
    ("spinner", "#ffe3b8", "#f9d6e6"), ("doodle", "#d6f7ff", "#aee7f7"), ("pencils", "#fffaf0", "#f5e6c8"),
]


def ladybug_top(c, x, y, r, shell="red"):
    for k in (-1, 0, 1):
        for sx in (-1, 1):
            line(c, [(x + sx * r * 0.5, y + k * r * 0.45), (x + sx * r * 1.1, y + k * r * 0.6 - r * 0.1)],
                 width=c.line * 1.1)
    circle(c, x, y - r * 0.85, r * 0.45, INK)
    for sx in (-1, 1):
        circle(c, x + sx * r * 0.17, y - r * 1.0, r * 0.1, "#ffffff", outline=False)
    ellipse(c, x, y + r * 0.05, r * 0.85, r * 0.95, c.shaded(shell))
    line(c, [(x, y - r * 0.88), (x, y + r)], width=c.line * 0.8)
    for dx, dy in ((-0.45, -0.3), (0.45, -0.3), (-0.5, 0.35), (0.5, 0.35), (-0.2, 0.7), (0.2, 0.7)):
        circle(c, x + dx * r, y + dy * r, r * 0.14, INK, outline=False)


def pumpkin(c, x, y, r):
    for dx, w in ((-0.45, 0.55), (0.45, 0.55), (0, 0.6)):
        ellipse(c, x + dx * r, y, r * w, r * 0.85, c.shaded("orange"))
    rect(c, x - r * 0.1, y - r * 1.15, r * 0.2, r * 0.35, "grass_dark", r=r * 0.05)
    face(c, x, y - r * 0.1, r * 1.3)


def rocket(c, x, y, s, body="red"):
    path(c, "M%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (x - s * 0.5, y + s * 0.9, x - s * 0.9,
                                                                     y + s * 1.4, x - s * 0.5, y + s * 1.3)),
         fill="yellow")
    path(c, "M%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (x + s * 0.5, y + s * 0.9, x + s * 0.9,
                                                                     y + s * 1.4, x + s * 0.5, y + s * 1.3)),
         fill="yellow")
    path(c, smooth([(x, y - s * 1.5), (x + s * 0.55, y - s * 0.5), (x + s * 0.5, y + s * 1.3),
                    (x - s * 0.5, y + s * 1.3), (x - s * 0.55, y - s * 0.5)]), fill=c.shaded(body))
    circle(c, x, y - s * 0.2, s * 0.25, c.shaded("cyan"), stroke_width=c.line * 0.7)


def car(c, x, y, s, body="red"):
    path(c, smooth([(x - s, y + s * 0.3), (x - s, y - s * 0.1), (x - s * 0.5, y - s * 0.2), (x - s * 0.25, y - s * 0.6),
                    (x + s * 0.35, y - s * 0.6), (x + s * 0.6, y - s * 0.2), (x + s, y - s * 0.1),
                    (x + s, y + s * 0.3)]), fill=c.shaded(body))
    rect(c, x - s * 0.2, y - s * 0.5, s * 0.5, s * 0.28, c.shaded("cyan"), r=s * 0.06, stroke_width=c.line * 0.6)
    for dx in (-0.55, 0.55):
        circle(c, x + dx * s, y + s * 0.32, s * 0.24, INK)
        circle(c, x + dx * s, y + s * 0.32, s * 0.1, "light_grey", outline=False)


def butterfly(c, x, y, s):
    for sx in (-1, 1):
        ellipse(c, x + sx * s * 0.5, y - s * 0.3, s * 0.55, s * 0.45, c.shaded("purple"), rotate=sx * 25)
        ellipse(c, x + sx * s * 0.4, y + s * 0.35, s * 0.35, s * 0.3, c.shaded("pink"), rotate=-sx * 20)
        circle(c, x + sx * s * 0.5, y - s * 0.35, s * 0.14, "yellow", stroke_width=c.line * 0.5)
        line(c, [(x, y - s * 0.5), (x + sx * s * 0.25, y - s * 0.95)], width=c.line * 0.7)
    ellipse(c, x, y, s * 0.12, s * 0.55, INK)


def tree(c, x, y, s):
    rect(c, x - s * 0.12, y + s * 0.7, s * 0.24, s * 0.3, "wood")
    for k, (w, yy) in enumerate(((1.0, 0.75), (0.78, 0.25), (0.55, -0.25))):
        path(c, poly([(x - s * w, y + s * yy), (x, y + s * (yy - 0.8)), (x + s * w, y + s * yy)]),
             fill=c.shaded("grass_dark"))
    star(c, x, y - s * 1.05, s * 0.22, fill="yellow")
    for dx, dy, t in ((-0.4, 0.55, "red"), (0.35, 0.45, "cyan"), (0.1, 0.05, "purple"), (-0.2, -0.2, "orange")):
        circle(c, x + dx * s, y + dy * s, s * 0.1, c.shaded(t), stroke_width=c.line * 0.6)


def clock_face(c, x, y, r):
    circle(c, x, y, r, c.shaded("red"))
    circle(c, x, y, r * 0.82, "#ffffff", stroke_width=c.line * 0.7)
    for k in range(12):
        a = math.pi * 2 * k / 12
        circle(c, x + math.cos(a) * r * 0.68, y + math.sin(a) * r * 0.68, r * 0.05, INK, outline=False)
    line(c, [(x, y), (x, y - r * 0.55)], width=c.line * 1.3)
    line(c, [(x, y), (x + r * 0.38, y + r * 0.12)], width=c.line * 1.3)
    circle(c, x, y, r * 0.08, INK, outline=False)


def sheep(c, x, y, s):
    for dx in (-0.45, 0.45):
        rect(c, x + dx * s - s * 0.08, y + s * 0.4, s * 0.16, s * 0.45, INK, r=s * 0.05, outline=False)
    for k in range(9):
        a = 2 * math.pi * k / 9
        circle(c, x + math.cos(a) * s * 0.55, y + math.sin(a) * s * 0.35, s * 0.3, c.shaded("#ffffff"),
               stroke_width=c.line * 0.7)
    circle(c, x, y, s * 0.5, c.shaded("#ffffff"), outline=False)
    ellipse(c, x + s * 0.7, y - s * 0.2, s * 0.3, s * 0.36, c.shaded("#5a4a44"))
    face(c, x + s * 0.72, y - s * 0.25, s * 0.45, cheeks=False)


def helicopter(c, x, y, s):
    line(c, [(x + s * 0.6, y), (x + s * 1.3, y - s * 0.15)], width=c.line * 2)
    line(c, [(x + s * 0.6, y), (x + s * 1.3, y - s * 0.15)], width=c.line * 0.9, colour="#ffd23f")
    ellipse(c, x, y, s * 0.75, s * 0.55, c.shaded("yellow"))
    ellipse(c, x - s * 0.25, y - s * 0.08, s * 0.3, s * 0.25, c.shaded("cyan"), stroke_width=c.line * 0.6)
    line(c, [(x, y - s * 0.55), (x, y - s * 0.75)], width=c.line)
    line(c, [(x - s * 1.0, y - s * 0.78), (x + s * 1.0, y - s * 0.72)], width=c.line * 1.6)
    line(c, [(x - s * 0.5, y + s * 0.75), (x + s * 0.5, y + s * 0.75)], width=c.line * 1.2)


def pig_face(c, x, y, r):
    for sx in (-1, 1):
        path(c, poly([(x + sx * r * 0.5, y - r * 0.7), (x + sx * r * 0.95, y - r * 1.05), (x + sx * r * 0.85,
                                                                                          y - r * 0.35)]),
             fill=c.shaded("pig_dark"))
    circle(c, x, y, r, c.shaded("pig"))
    face(c, x, y - r * 0.25, r * 1.3, smile=False)
    ellipse(c, x, y + r * 0.3, r * 0.38, r * 0.27, c.shaded("pig_dark"), stroke_width=c.line * 0.7)
    for sx in (-1, 1):
        ellipse(c, x + sx * r * 0.13, y + r * 0.3, r * 0.06, r * 0.1, INK, outline=False)


def fish(c, x, y, s, colour="orange"):
    path(c, poly([(x + s * 0.6, y), (x + s * 1.05, y - s * 0.4), (x + s * 1.05, y + s * 0.4)]),
         fill=c.shaded(colour))
    ellipse(c, x, y, s * 0.75, s * 0.45, c.shaded(colour))
    circle(c, x - s * 0.4, y - s * 0.08, s * 0.12, "#ffffff", stroke_width=c.line * 0.5)
    circle(c, x - s * 0.42, y - s * 0.06, s * 0.06, INK, outline=False)


def apple(c, x, y, r, colour="red"):
    blob(c, x, y, r, colour, wobble=0.04, lobes=2, seed=1)
    line(c, [(x, y - r * 0.8), (x + r * 0.1, y - r * 1.2)], width=c.line * 1.1, colour="wood_dark")
    leaf(c, x + r * 0.1, y - r * 0.95, r * 0.6, 60, fill="grass")


def brush(c, x, y, s):
    for dx, dy, t, rr in ((-0.5, -0.4, "red", 0.35), (0.45, -0.5, "blue", 0.3), (-0.35, 0.5, "yellow", 0.32),
                          (0.5, 0.35, "green", 0.28)):
        blob(c, x + dx * s, y + dy * s, s * rr, t, wobble=0.2, seed=int(10 * rr))
    c.add('<g transform="rotate(35 %s %s)">' % (fmt(float(x)), fmt(float(y))))
    rect(c, x - s * 0.1, y - s * 0.1, s * 0.2, s * 0.9, "wood", r=s * 0.08)
    rect(c, x - s * 0.12, y - s * 0.3, s * 0.24, s * 0.25, "light_grey")
    path(c, smooth([(x - s * 0.12, y - s * 0.3), (x, y - s * 0.8), (x + s * 0.12, y - s * 0.3)]), fill="purple")
    c.add("</g>")


def card(c, x, y, w, h, rot, picture):
    c.add('<g transform="rotate(%s %s %s)">' % (fmt(float(rot)), fmt(float(x)), fmt(float(y))))
    rect(c, x - w / 2, y - h / 2, w, h, "#ffffff", r=w * 0.14)
    picture(x, y)
    c.add("</g>")


def snowman(c, x, y, s):
    circle(c, x, y + s * 0.5, s * 0.55, c.shaded("#ffffff"))
    circle(c, x, y - s * 0.25, s * 0.4, c.shaded("#ffffff"))
    rect(c, x - s * 0.3, y - s * 0.72, s * 0.6, s * 0.1, INK, outline=False)
    rect(c, x - s * 0.2, y - s * 1.05, s * 0.4, s * 0.36, INK, r=s * 0.04, outline=False)
    face(c, x, y - s * 0.3, s * 0.6, cheeks=True)
    path(c, poly([(x, y - s * 0.2), (x + s * 0.3, y - s * 0.15), (x, y - s * 0.1)]), fill="orange",
         stroke_width=c.line * 0.5)
    rect(c, x - s * 0.38, y + s * 0.02, s * 0.76, s * 0.14, "red", r=s * 0.06, stroke_width=c.line * 0.6)


def bear(c, x, y, r):
    for sx in (-1, 1):
        circle(c, x + sx * r * 0.72, y - r * 0.72, r * 0.3, c.shaded("fur"))
        circle(c, x + sx * r * 0.72, y - r * 0.72, r * 0.14, "#f5c9a0", outline=False)
    circle(c, x, y, r, c.shaded("fur"))
    ellipse(c, x, y + r * 0.35, r * 0.42, r * 0.32, "#f5d6b4", stroke_width=c.line * 0.6)
    ellipse(c, x, y + r * 0.22, r * 0.14, r * 0.1, INK, outline=False)
    face(c, x, y - r * 0.2, r * 1.2, smile=True)


def bubble_pic(c, x, y, r):
    circle(c, x, y, r, c.shaded("#d9f3ff", light=0.6, shade=0.05), opacity=0.8, stroke_width=c.line * 0.7)
    ellipse(c, x - r * 0.35, y - r * 0.4, r * 0.25, r * 0.15, "#ffffff", outline=False, rotate=-35)


def cone(c, x, y, s):
    path(c, poly([(x - s * 0.42, y - s * 0.1), (x + s * 0.42, y - s * 0.1), (x, y + s * 1.0)]),
         fill=c.shaded("wood_light"))
    for k in (-0.2, 0.1, 0.4):
        line(c, [(x - s * 0.35 + k * s * 0.3, y - s * 0.1), (x + k * s * 0.6, y + s * 0.7)], width=c.line * 0.5,
             colour="wood")
    circle(c, x, y - s * 0.3, s * 0.42, c.shaded("pink"))
    circle(c, x, y - s * 0.75, s * 0.34, c.shaded("cream"))
    circle(c, x + s * 0.05, y - s * 1.1, s * 0.1, c.shaded("red"), stroke_width=c.line * 0.6)


def mushroom(c, x, y, s, cap="red"):
    rect(c, x - s * 0.2, y - s * 0.1, s * 0.4, s * 0.6, "cream", r=s * 0.15)
    path(c, smooth([(x - s * 0.65, y), (x - s * 0.5, y - s * 0.5), (x, y - s * 0.7), (x + s * 0.5, y - s * 0.5),
                    (x + s * 0.65, y)]), fill=c.shaded(cap))
    for dx, dy in ((-0.3, -0.25), (0.2, -0.45), (0.35, -0.15)):
        circle(c, x + dx * s, y + dy * s, s * 0.08, "#ffffff", outline=False)


def top_toy(c, x, y, s):
    line(c, [(x, y - s * 0.9), (x, y - s * 0.5)], width=c.line * 1.4)
    path(c, smooth([(x - s * 0.8, y - s * 0.2), (x, y - s * 0.55), (x + s * 0.8, y - s * 0.2), (x, y + s * 0.7)]),
         fill=c.shaded("orange"))
    for k, t in enumerate(("red", "yellow", "cyan")):
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            x - s * (0.7 - k * 0.2), y - s * (0.15 - k * 0.1), x, y + s * (0.1 + k * 0.12), x + s * (0.7 - k * 0.2),
            y - s * (0.15 - k * 0.1))), stroke=col(t), stroke_width=c.line * 1.2)
    for k in range(3):
        path(c, "M%s %s A%s %s 0 0 1 %s %s" % tuple(fmt(float(v)) for v in (
            x + s * (0.95 + k * 0.1), y - s * 0.5, s, s, x + s * (0.95 + k * 0.1), y + s * 0.3)), stroke="#ffffff",
             stroke_width=c.line * 0.6, opacity=0.7)


def doodle_creature(c, x, y, s):
    for sx in (-1, 1):
        line(c, [(x + sx * s * 0.35, y + s * 0.5), (x + sx * s * 0.45, y + s * 0.95)], width=c.line * 1.3)
        line(c, [(x + sx * s * 0.6, y), (x + sx * s * 1.0, y - s * 0.3)], width=c.line * 1.3)
    blob(c, x, y, s * 0.7, "mint", wobble=0.15, seed=9)
    for sx in (-1, 1):
        line(c, [(x + sx * s * 0.2, y - s * 0.6), (x + sx * s * 0.4, y - s * 1.0)], width=c.line)
        circle(c, x + sx * s * 0.4, y - s * 1.0, s * 0.1, "yellow", stroke_width=c.line * 0.6)
    face(c, x, y - s * 0.05, s * 0.9)


def pencil(c, x, y, s, rot, colour):
    c.add('<g transform="rotate(%s %s %s)">' % (fmt(float(rot)), fmt(float(x)), fmt(float(y))))
    rect(c, x - s * 0.9, y - s * 0.12, s * 1.5, s * 0.24, c.shaded(colour), r=s * 0.04)
    path(c, poly([(x + s * 0.6, y - s * 0.12), (x + s * 0.95, y), (x + s * 0.6, y + s * 0.12)]), fill="wood_light")
    path(c, poly([(x + s * 0.85, y - s * 0.035), (x + s * 0.95, y), (x + s * 0.85, y + s * 0.035)]),
         fill=col(colour), outline=False)
    rect(c, x - s * 1.0, y - s * 0.12, s * 0.12, s * 0.24, "pink", r=s * 0.03)
    c.add("</g>")


def fishing_tile(c, box):
    """A coloured fish leaping out of the pond at a bobbing float: what the fishing game is about."""
    x, y, w, h = box
    s = w * 0.3
    wl = y + h * 0.68  # the water line
    path(c, "M%s %s q%s %s %s 0 t%s 0 t%s 0 t%s 0 L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        x - 4, wl, w * 0.13, -h * 0.05, w * 0.26, w * 0.26, w * 0.26, w * 0.26, x + w + 4, y + h + 4, x - 4, y + h + 4)),
         fill=c.vertical([(0, "water_light"), (1, "water")]), outline=False)
    path(c, "M%s %s q%s %s %s 0 t%s 0 t%s 0 t%s 0" % tuple(fmt(float(v)) for v in (
        x - 4, wl, w * 0.13, -h * 0.05, w * 0.26, w * 0.26, w * 0.26, w * 0.26)), stroke="#ffffff",
         stroke_width=c.line * 0.8, outline=False)
    # the line from the top left down to a red and white float on the water
    fx, fy = x + w * 0.2, wl - h * 0.02
    line(c, [(x + w * 0.04, y + h * 0.04), (fx, fy - s * 0.2)], width=c.line * 0.45)
    circle(c, fx, fy, s * 0.2, c.shaded("red"), stroke_width=c.line * 0.7)
    path(c, "M%s %s A%s %s 0 0 0 %s %s Z" % tuple(fmt(float(v)) for v in (fx - s * 0.2, fy, s * 0.2, s * 0.2,
                                                                       fx + s * 0.2, fy)), fill="#ffffff",
         stroke_width=c.line * 0.7)
    # the fish in mid leap, tilted up, with a splash below it
    fish_x, fish_y = x + w * 0.56, y + h * 0.4
    # drawn facing left, turned to face up and to the right
    c.add('<g transform="translate(%s %s) rotate(-24) scale(-1 1) translate(%s %s)">' % (
        fmt(fish_x), fmt(fish_y), fmt(-fish_x), fmt(-fish_y)))
    path(c, poly([(fish_x + s * 0.55, fish_y), (fish_x + s * 1.02, fish_y - s * 0.45), (fish_x + s * 0.9, fish_y),
                  (fish_x + s * 1.02, fish_y + s * 0.45)]), fill=c.shaded("orange"))
    path(c, smooth([(fish_x - s * 0.05, fish_y - s * 0.42), (fish_x + s * 0.3, fish_y - s * 0.58), (fish_x + s * 0.4, fish_y - s * 0.3)]),
         fill=c.shaded("yellow"))
    ellipse(c, fish_x, fish_y, s * 0.72, s * 0.48, c.shaded("orange", light=0.55))
    ellipse(c, fish_x + s * 0.05, fish_y + s * 0.2, s * 0.42, s * 0.16, "yellow", outline=False, opacity=0.7)
    face(c, fish_x - s * 0.3, fish_y - s * 0.08, s * 0.75, cheeks=True)
    c.add("</g>")
    for k, (dx, dy, r) in enumerate(((-0.55, 0.1, 0.09), (-0.25, -0.05, 0.07), (0.05, 0.12, 0.06))):
        circle(c, x + w * 0.62 + dx * s * 1.5, wl - s * 0.25 + dy * s, s * r * 1.4, "water_light",
               stroke_width=c.line * 0.5)


# The chooser draws these tiles itself even where the scene's generator has a tile of its own.
OWN_TILES = {"fishing": fishing_tile}


def draw_fallback(c, scene, box):
    x, y, w, h = box
    cx, cy, s = x + w / 2, y + h / 2, w * 0.3
    if scene == "flowers":
        rect(c, cx - 3, cy, 6, h * 0.5, "grass_dark", outline=False)
        flower(c, cx, cy - s * 0.2, s * 1.3, petals="pink", centre="yellow", n=8)
    elif scene == "house":
        rect(c, cx - s * 1.1, cy - s * 0.4, s * 2.2, s * 1.8, c.shaded("#c26b4a"))
        path(c, poly([(cx - s * 1.35, cy - s * 0.35), (cx, cy - s * 1.35), (cx + s * 1.35, cy - s * 0.35)]),
             fill=c.shaded("#7a3b8f"))
        for dx in (-0.55, 0.55):
            for dy in (0.05, 0.8):
                lit = (dx > 0) == (dy > 0.5)
                rect(c, cx + dx * s - s * 0.3, cy + dy * s - s * 0.25, s * 0.6, s * 0.5,
                     "yellow" if lit else "wood", r=s * 0.06, stroke_width=c.line * 0.7)
        star(c, x + w * 0.16, y + h * 0.15, s * 0.15, fill="yellow")
        circle(c, x + w * 0.85, y + h * 0.16, s * 0.2, "cream", outline=False)
    elif scene == "orhestra":
        ellipse(c, cx, cy + s * 0.35, s * 0.95, s * 0.28, c.shaded("red"))
        rect(c, cx - s * 0.95, cy - s * 0.25, s * 1.9, s * 0.6, c.shaded("red"), outline=False)
        line(c, [(cx - s * 0.95, cy - s * 0.25), (cx - s * 0.95, cy + s * 0.35)])
        line(c, [(cx + s * 0.95, cy - s * 0.25), (cx + s * 0.95, cy + s * 0.35)])
        ellipse(c, cx, cy - s * 0.25, s * 0.95, s * 0.28, c.shaded("#fff6e0"))
        for k in (-1, 1):
            line(c, [(cx + k * s * 0.3, cy - s * 0.3), (cx + k * s * 0.9, cy - s * 1.1)], width=c.line * 1.3,
                 colour="wood_dark")
        for nx, ny in ((-1.1, -0.9), (1.05, -0.7)):
            circle(c, cx + nx * s, cy + ny * s, s * 0.14, INK, outline=False)
            line(c, [(cx + nx * s + s * 0.12, cy + ny * s), (cx + nx * s + s * 0.12, cy + ny * s - s * 0.45)],
                 width=c.line * 0.8)
    elif scene == "halloween":
        pumpkin(c, cx, cy + s * 0.3, s * 0.9)
    elif scene == "fireworks":
        for k, (bx, by, t) in enumerate(((0.3, 0.3, "yellow"), (0.72, 0.25, "pink"), (0.55, 0.55, "cyan"))):
            for a in range(10):
                ang = 2 * math.pi * a / 10
                line(c, [(x + w * bx + math.cos(ang) * s * 0.2, y + h * by + math.sin(ang) * s * 0.2),
                         (x + w * bx + math.cos(ang) * s * 0.55, y + h * by + math.sin(ang) * s * 0.55)],
                     width=c.line * 0.9, colour=t)
        rocket(c, x + w * 0.25, y + h * 0.72, s * 0.35)
    elif scene == "cars":
        car(c, cx, cy + s * 0.2, s * 1.05, "red")
        line(c, [(cx, y + h * 0.12), (cx, y + h * 0.88)], width=c.line * 0.6, colour="#ffffff")
        line(c, [(x + w * 0.1, cy), (x + w * 0.9, cy)], width=c.line * 0.6, colour="#ffffff")
    elif scene == "insects":
        butterfly(c, cx, cy, s * 1.1)
    elif scene == "christmas":
        tree(c, cx, cy + s * 0.1, s * 1.1)
    elif scene == "clock":
        clock_face(c, cx, cy, s * 1.25)
    elif scene == "sheep":
        sheep(c, cx - s * 0.15, cy + s * 0.1, s * 1.1)
    elif scene == "vertolet":
        cloud(c, x + w * 0.75, y + h * 0.85, w * 0.35)
        helicopter(c, cx - s * 0.1, cy, s * 0.9)
    elif scene == "pig":
        pig_face(c, cx, cy + s * 0.1, s * 1.1)
    elif scene == "puzzle":
        circle(c, cx + s * 0.55, cy + s * 0.45, s * 0.6, "#00000030", outline=False)
        apple(c, cx - s * 0.25, cy - s * 0.1, s * 0.8)
        path(c, smooth([(cx + s * 0.2, cy + s * 0.2), (cx + s * 1.05, cy + s * 0.3), (cx + s * 0.8, cy + s * 1.0),
                        (cx + s * 0.3, cy + s * 0.9)]), fill="#00000022", stroke_dasharray="6 5",
             stroke_width=c.line * 0.6)
    elif scene == "fishing":
        fish(c, cx, cy - s * 0.2, s * 1.0, "orange")
        path(c, "M%s %s q%s %s %s 0 t%s 0 t%s 0" % tuple(fmt(float(v)) for v in (
            x, cy + s * 0.7, w * 0.125, -s * 0.2, w * 0.25, w * 0.25, w * 0.25)), stroke="#ffffff",
             stroke_width=c.line * 0.8)
    elif scene == "leafs":
        for k, (dx, dy, a) in enumerate(((-0.4, -0.3, -30), (0.45, -0.2, 40), (0, 0.45, 10), (-0.5, 0.5, -70))):
            leaf(c, cx + dx * s, cy + dy * s + s * 0.4, s * 1.0, a,
                 fill=("orange", "grass", "yellow", "red")[k])
    elif scene == "paint":
        brush(c, cx, cy, s * 1.1)
    elif scene == "bugs":
        ladybug_top(c, cx, cy + s * 0.1, s * 0.85)
    elif scene == "plants":
        path(c, poly([(cx - s * 0.9, cy - s * 0.3), (cx - s * 0.5, cy - s * 0.3), (cx - s * 0.7, cy + s * 0.9)]),
             fill=c.shaded("orange"))
        for a in (-20, 0, 20):
            leaf(c, cx - s * 0.7, cy - s * 0.3, s * 0.5, a, fill="grass")
        apple(c, cx + s * 0.55, cy + s * 0.1, s * 0.55)
        blob(c, cx - s * 0.05, cy + s * 0.65, s * 0.3, "red", wobble=0.05, seed=3)
    elif scene == "cards":
        card(c, cx - s * 0.45, cy, s * 0.95, s * 1.35, -12, lambda px, py: star(c, px, py, s * 0.3, fill="yellow"))
        card(c, cx + s * 0.45, cy + s * 0.05, s * 0.95, s * 1.35, 10,
             lambda px, py: circle(c, px, py, s * 0.28, c.shaded("cyan")))
    elif scene == "snowman":
        for k in range(9):
            circle(c, x + w * ((k * 37) % 100) / 100, y + h * ((k * 53) % 100) / 100, 2.5, "#ffffff", outline=False)
        snowman(c, cx, cy + s * 0.35, s * 0.95)
    elif scene == "animals":
        bear(c, cx, cy + s * 0.15, s * 0.95)
    elif scene == "bubbles":
        for bx, by, br in ((0.4, 0.58, 0.26), (0.7, 0.32, 0.17), (0.28, 0.22, 0.11), (0.76, 0.74, 0.1)):
            bubble_pic(c, x + w * bx, y + h * by, w * br)
    elif scene == "icecream":
        cone(c, cx, cy + s * 0.1, s * 1.05)
    elif scene == "mozaika":
        heart = {(1, 1), (2, 0), (3, 1), (4, 0), (5, 1), (1, 2), (2, 2), (3, 2), (4, 2), (5, 2), (2, 3), (3, 3),
                 (4, 3), (3, 4), (2, 1), (4, 1)}
        cell = w * 0.13
        for i in range(7):
            for j in range(6):
                on = (i, j) in heart
                rect(c, x + w * 0.05 + i * cell, y + h * 0.12 + j * cell, cell * 0.86, cell * 0.86,
                     c.shaded("red") if on else "#6e6399", r=cell * 0.15, outline=False)
    elif scene == "basket":
        path(c, smooth([(cx - s * 1.1, cy), (cx + s * 1.1, cy), (cx + s * 0.8, cy + s * 1.0),
                        (cx - s * 0.8, cy + s * 1.0)]), fill=c.shaded("wood_light"))
        for k in range(4):
            line(c, [(cx - s * 1.0 + k * s * 0.05, cy + s * (0.25 + k * 0.22)), (cx + s * 1.0 - k * s * 0.05,
                                                                              cy + s * (0.25 + k * 0.22))],
                 width=c.line * 0.5, colour="wood")
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (cx - s * 0.9, cy, cx, cy - s * 1.5,
                                                                     cx + s * 0.9, cy)), stroke_width=c.line * 1.8,
             stroke="wood_dark")
        mushroom(c, cx, cy - s * 0.05, s * 0.8)
    elif scene == "shapemath":
        circle(c, cx - s * 0.9, cy - s * 0.35, s * 0.38, c.shaded("red"))
        thick(c, [[(cx - s * 0.3, cy - s * 0.35), (cx + s * 0.1, cy - s * 0.35)],
                  [(cx - s * 0.1, cy - s * 0.55), (cx - s * 0.1, cy - s * 0.15)]], w=0.9)
        path(c, poly([(cx + s * 0.45, cy), (cx + s * 0.85, cy - s * 0.7), (cx + s * 1.25, cy)]), fill=c.shaded("blue"))
        rect(c, cx - s * 0.5, cy + s * 0.35, s * 1.0, s * 0.6, c.shaded("green"), r=s * 0.06)
    elif scene == "piano":
        cols = ["red", "orange", "yellow", "green", "cyan", "blue", "purple"]
        kw = w * 0.86 / 7
        for i, t in enumerate(cols):
            rect(c, x + w * 0.07 + i * kw, cy - s * 0.4, kw * 0.92, s * 1.5, c.shaded(t), r=kw * 0.2,
                 stroke_width=c.line * 0.6)
        circle(c, cx, y + h * 0.2, s * 0.12, INK, outline=False)
        line(c, [(cx + s * 0.11, y + h * 0.2), (cx + s * 0.11, y + h * 0.06), (cx + s * 0.4, y + h * 0.1)],
             width=c.line * 0.8)
    elif scene == "spinner":
        top_toy(c, cx - s * 0.1, cy + s * 0.1, s * 1.0)
    elif scene == "doodle":
        doodle_creature(c, cx, cy + s * 0.15, s * 0.95)
    elif scene == "pencils":
        for k, (dx, dy, rot, t) in enumerate(((-0.2, -0.6, -25, "red"), (0.1, -0.1, 15, "blue"),
                                               (-0.1, 0.4, -8, "green"), (0.15, 0.8, 30, "yellow"))):
            pencil(c, cx + dx * s, cy + dy * s, s * 1.05, rot, t)


def make_tile(n, scene, top, bottom):
    def draw(c):
        box, cid, r = tile_frame(c, top, bottom)
        start = Sub(c)
        mod = MODULES.get(scene)
        if scene in OWN_TILES:
            OWN_TILES[scene](c, box)
        elif mod is not None and hasattr(mod, "tile"):
            mod.tile(c, box)
        else:
            draw_fallback(c, scene, box)
        clipped(c, start, cid)
        tile_close(c, box, r)
    picture("room%d.png" % n, shown=0.7)(draw)


for _n, (_scene, _top, _bottom) in enumerate(TILES, 1):
    make_tile(_n, _scene, _top, _bottom)

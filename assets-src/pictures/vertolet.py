"""The helicopter game: a round, smiling helicopter flying to the right, its rotor in two blurred
positions, a spinning gold coin, a cartoon bomb with a lit fuse, a soft cloud and a puffy explosion."""
import math

from style import *


@picture("vertolet.png", shown=0.6)
def helicopter(c):
    # The rotor sprite sits above the cabin, so the mast reaches the top edge.
    body = "red"
    # Tail boom to the left with its small rotor.
    path(c, poly([(20, 78), (112, 70), (112, 104), (20, 92)]), fill=c.shaded(body, cx=0.5, cy=0.2))
    rect(c, 6, 62, 22, 38, c.shaded(body), r=8)
    circle(c, 19, 66, 14, "light_grey", opacity=0.55, stroke_width=c.line * 0.5)
    circle(c, 19, 66, 4, "dark_grey")
    # Skids.
    for x in (110, 178):
        line(c, [(x, 140), (x - 6, 160)], width=c.line * 1.1, colour="dark_grey")
    path(c, "M88 160 L200 160 Q214 160 218 150", fill="none", stroke=col("dark_grey"), stroke_width=c.line * 1.6,
         stroke_linecap="round")
    path(c, "M88 160 L200 160 Q214 160 218 150", fill="none", stroke=INK, stroke_width=c.line * 0.5,
         stroke_linecap="round", opacity=0.6)
    # Mast up to the rotor.
    rect(c, 136, 6, 12, 40, "dark_grey", r=4)
    # The round cabin.
    ellipse(c, 150, 94, 74, 54, c.shaded(body, light=0.45, shade=0.25))
    # The window, with the friendly face of the helicopter inside it.
    path(c, "M150 50 Q206 52 218 96 L160 96 Q150 96 150 86 Z", fill=c.shaded("sky_low", light=0.6, shade=0.15),
         stroke_width=c.line * 0.8)
    ellipse(c, 178, 62, 14, 6, "#ffffff", outline=False, opacity=0.7, rotate=15)
    face(c, 122, 104, 44, look=(0.5, 0), cheeks=True)
    # A yellow stripe along the belly.
    path(c, "M84 118 Q150 146 216 114", fill="none", stroke=col("yellow"), stroke_width=c.line * 1.2,
         stroke_linecap="round")


@sheet("lopasti_strip2.png", shown=0.6)
def rotor(c, i, n):
    cx, cy = c.w / 2, c.h / 2
    # Two moments of the turning blades: long across, then short and blurred.
    reach = 108 if i == 0 else 62
    ellipse(c, cx, cy, reach + 6, 9, "light_grey", outline=False, opacity=0.35)
    ellipse(c, cx, cy, reach, 6, c.shaded("dark_grey", light=0.4), stroke_width=c.line * 0.6)
    circle(c, cx, cy, 11, c.shaded("mid_grey"), stroke_width=c.line * 0.6)


@sheet("coin_strip8.png", shown=0.6)
def coin(c, i, n):
    cx, cy, r = c.w / 2, c.h / 2, 40
    # A full turn over the eight frames: the face narrows to its edge and widens again.
    w = max(0.12, abs(math.cos(math.pi * i / n)))
    rim = "#e0a10f"
    ellipse(c, cx + 3 * (1 - w), cy, r * w + 3, r, rim)
    ellipse(c, cx, cy, r * w, r, c.shaded("yellow", light=0.55, shade=0.2))
    if w > 0.4:
        star(c, cx, cy, r * 0.45, fill="orange", rotate=0, outline=False)
        path(c, "M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            cx - r * w * 0.55, cy - r * 0.5, cx - r * w * 0.75, cy, cx - r * w * 0.55, cy + r * 0.5)),
             stroke="#ffffff", stroke_width=c.line * 0.7, opacity=0.7)


@picture("bomb.png", shown=0.4)
def bomb(c):
    cx, cy, r = 68, 86, 46
    # The fuse, its cap and the spark.
    path(c, "M98 46 Q110 24 124 30", fill="none", stroke=col("wood_light"), stroke_width=c.line * 0.8,
         stroke_linecap="round")
    circle(c, cx, cy, r, c.shaded("#4a4466", light=0.35, shade=0.35))
    rect(c, 86, 38, 22, 18, c.shaded("mid_grey"), r=4, transform="rotate(40 97 47)", stroke_width=c.line * 0.6)
    star(c, 128, 26, 18, fill="orange", points=8, inner=0.45, outline=False)
    star(c, 128, 26, 10, fill="yellow", points=8, inner=0.5, outline=False)
    circle(c, 128, 26, 4, "#ffffff", outline=False)
    ellipse(c, cx - 20, cy - 24, 14, 8, "#ffffff", outline=False, opacity=0.5, rotate=-40)


@picture("cloud.png", shown=0.7)
def soft_cloud(c):
    # Wide and low, filling the picture: puffs along a flat base.
    puffs = [(48, 86, 36), (92, 60, 46), (148, 54, 50), (196, 78, 38), (122, 92, 34), (170, 94, 30), (74, 96, 28)]
    # The sky behind runs from gold to blue through a dull middle: the clouds are lit warm from the
    # sun's side, cream on top and peach underneath, so that each one brings colour back into it.
    for x, y, r in puffs:
        circle(c, x + 3, y + 6, r, "#ffb99a", outline=False)
    for x, y, r in puffs:
        circle(c, x, y, r, c.vertical([(0, "#fffdf5"), (0.6, "#fff0d8"), (1, "#ffd2b8")]), outline=False)
    ellipse(c, 118, 46, 30, 12, "#ffffff", outline=False, opacity=0.9)


@sheet("Explode_strip6.png", shown=0.6)
def explosion(c, i, n):
    cx, cy = c.w / 2, c.h / 2
    t = ease_in_out((i + 1) / n)
    # A flash that grows into a burst of fire, then puffs of smoke that thin out.
    if i < 4:
        r = 60 + 60 * t
        star(c, cx, cy, r, fill="orange", points=10, inner=0.62, rotate=i * 9)
        star(c, cx, cy, r * 0.7, fill="yellow", points=10, inner=0.6, rotate=i * 9 + 18, outline=False)
        circle(c, cx, cy, r * 0.3, c.glow("#ffffff", 1.0), outline=False)
    smoke = max(0.0, (i - 1) / (n - 1))
    if smoke > 0:
        for k in range(7):
            a = 2 * math.pi * k / 7 + i * 0.3
            d = 48 + 36 * smoke  # the last puffs still end inside the frame
            blob(c, cx + d * math.cos(a), cy + d * math.sin(a), 20 + 12 * smoke, mix("mid_grey", "light_grey", smoke),
                 wobble=0.1, lobes=5, seed=k + i, outline=i < 5)


def tile(c, box):
    """The chooser's tile: the game's gold-to-blue sky, a warm cloud, a coin and the helicopter."""
    x, y, w, h = box
    fc = Canvas(250, 135, 0.7, "tile_cloud")
    soft_cloud(fc)
    c.defs.extend(fc.defs)
    c.add('<g transform="translate(%s %s) scale(0.34)" opacity="0.85">%s</g>' % (
        fmt(x + w * 0.5), fmt(y + h * 0.7), "".join(fc.items)))
    coin_c = Canvas(100, 100, 0.6 * 0.22 / 0.7, "tile_coin")
    REGISTRY["coin_strip8.png"][1](coin_c, 0, 8)
    c.defs.extend(coin_c.defs)
    c.add('<g transform="translate(%s %s) scale(0.22)">%s</g>' % (fmt(x + w * 0.7), fmt(y + h * 0.1),
                                                                  "".join(coin_c.items)))
    hc = Canvas(250, 180, 0.6 * 0.4 / 0.7, "tile_heli")
    helicopter(hc)
    rc = Canvas(230, 50, 0.6 * 0.4 / 0.7, "tile_rotor")
    REGISTRY["lopasti_strip2.png"][1](rc, 0, 2)
    c.defs.extend(hc.defs + rc.defs)
    hx, hy = x + w * 0.06, y + h * 0.3
    c.add('<g transform="translate(%s %s) scale(0.36)">%s<g transform="translate(27 -18)">%s</g></g>' % (
        fmt(hx), fmt(hy), "".join(hc.items), "".join(rc.items)))

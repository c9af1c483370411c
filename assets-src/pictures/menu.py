"""The main menu: its background (the chooser's too), the title, the share button, the frame of the
help window's links, and the big icon the share button offers."""
import math

from style import *

RAINBOW = ["red", "orange", "yellow", "green", "cyan", "blue", "purple"]


def wobbler(c, x, y, r, colour="green", look=(0.3, -0.1)):
    """The app's friend: a round jelly with a face and two little feet."""
    for sx in (-1, 1):
        ellipse(c, x + sx * r * 0.45, y + r * 0.92, r * 0.3, r * 0.16, darker(col(colour), 0.15))
    blob(c, x, y, r, colour, wobble=0.06, lobes=5, seed=3)
    ellipse(c, x - r * 0.4, y - r * 0.5, r * 0.22, r * 0.13, "#ffffff", outline=False, opacity=0.6, rotate=-35)
    face(c, x, y - r * 0.05, r * 1.2, look=look)


@picture("fonMainMenu.jpg")
def background(c):
    sky(c, "#8fd3f7", "#dff4fc")
    # A soft rainbow behind the hills: calm colours, so the buttons stand out.
    cx, cy = c.w * 0.5, c.h * 0.95
    for k, t in enumerate(RAINBOW):
        r = c.h * (0.78 - k * 0.045)
        path(c, "M%s %s A%s %s 0 0 1 %s %s" % tuple(fmt(float(v)) for v in (cx - r, cy, r, r, cx + r, cy)),
             stroke=mix(col(t), "#ffffff", 0.55), stroke_width=c.h * 0.046, outline=True, stroke_linecap="butt")
    for fx, fy, fw in ((0.12, 0.18, 0.2), (0.82, 0.14, 0.18), (0.6, 0.32, 0.12), (0.3, 0.4, 0.1)):
        cloud(c, c.w * fx, c.h * fy, c.w * fw)
    hills(c, c.h * 0.7, c.h * 0.04, "grass_light", seed=7, waves=2)
    hills(c, c.h * 0.82, c.h * 0.03, "grass", seed=8, waves=3)
    import random
    rnd = random.Random(5)
    for i in range(40):
        grass(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.84, c.h), c.h * 0.03, blades=4, seed=i)
    for i in range(26):
        flower(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.86, c.h * 0.98), c.h * 0.014,
               petals=rnd.choice(["white", "yellow", "pink", "purple"]), outline=False, rotate=rnd.uniform(0, 72))


@picture("tittle.png", shown=0.6)
def title(c):
    colours = [col(t) for t in ("red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink")]
    lettering(c, "WOBBLE", c.w * 0.5, c.h * 0.1, c.h * 0.3, colours, spacing=0.35)
    lettering(c, "NOOK", c.w * 0.42, c.h * 0.56, c.h * 0.3, colours[4:] + colours[:4], spacing=0.35)
    wobbler(c, c.w * 0.83, c.h * 0.7, c.h * 0.16, colour="green")


@picture("btnShare.png", shown=0.6)
def share(c):
    cx, cy, r = round_button(c, "pink")
    s = r * 0.78
    pts = [(cx - s * 0.42, cy), (cx + s * 0.38, cy - s * 0.42), (cx + s * 0.38, cy + s * 0.42)]
    thick(c, [[pts[0], pts[1]], [pts[0], pts[2]]], w=1.4)
    for x, y in pts:
        circle(c, x, y, s * 0.2, "#ffffff", stroke_width=c.line * 0.8)


@picture("ramka.png", shown=0.45)
def link_frame(c):
    # A chunky pale button, lit from the top left like the round ones, with a darker rim below: the
    # dark label on it runs nearly from end to end in some languages, so the face stays light and
    # plain all along.
    pad = c.line * 0.7
    w, h = c.w - 2 * pad, c.h - 2 * pad - c.line * 0.6
    rect(c, pad, pad + c.line * 0.6, w, h, darker(col("sun"), 0.25), r=h * 0.5)
    rect(c, pad, pad, w, h, c.shaded("#fff3c4", light=0.6, shade=0.08, cx=0.3, cy=0.2, r=1.2), r=h * 0.5)
    ellipse(c, pad + w * 0.3, pad + h * 0.2, w * 0.2, h * 0.08, "#ffffff", outline=False, opacity=0.6)


@picture("HD ICON.png", shown=0.25)
def icon(c):
    box, cid, r = tile_frame(c, "#8fd3f7", "#d8f2fb", r=c.w * 0.2)
    start = Sub(c)
    hills(c, c.h * 0.78, c.h * 0.03, "grass", seed=2, waves=2)
    for k, (x, y, t) in enumerate(((0.2, 0.2, "yellow"), (0.82, 0.26, "pink"))):
        star(c, c.w * x, c.h * y, c.h * 0.07, fill=t, rotate=12)
    wobbler(c, c.w * 0.5, c.h * 0.5, c.h * 0.27, look=(0, 0))
    clipped(c, start, cid)
    tile_close(c, box, r)

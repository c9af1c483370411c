"""The logo: the app's name in chunky letters under a wobbly friend, on a sunny burst."""
import math

from style import *


def sunburst(c, cx, cy, n=16, a="sky_low", b="#e6f6fd"):
    rect(c, 0, 0, c.w, c.h, col(a), outline=False)
    R = max(c.w, c.h)
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        path(c, poly([(cx, cy), (cx + R * math.cos(a0), cy + R * math.sin(a0)),
                      (cx + R * math.cos(a1), cy + R * math.sin(a1))]), fill=b, outline=False)
    circle(c, cx, cy, R * 0.6, c.glow("#ffffff", 0.9), outline=False)


def wobbler(c, x, y, r, colour="green"):
    """The app's friend: a round jelly with a face and two little feet."""
    for sx in (-1, 1):
        ellipse(c, x + sx * r * 0.45, y + r * 0.92, r * 0.3, r * 0.16, darker(col(colour), 0.15))
    blob(c, x, y, r, colour, wobble=0.06, lobes=5, seed=3)
    ellipse(c, x - r * 0.4, y - r * 0.5, r * 0.22, r * 0.13, "#ffffff", outline=False, opacity=0.6, rotate=-35)
    face(c, x, y - r * 0.05, r * 1.2, look=(0.3, -0.1))


# Shown at 600 x 424 pixels on every screen: one pixel per unit is more than it needs.
@picture("logo.jpg", shown=0.8, density=1)
def logo(c):
    sunburst(c, c.w / 2, c.h * 0.38)
    hills(c, c.h * 0.86, c.h * 0.02, "grass", seed=4, waves=2)
    wobbler(c, c.w / 2, c.h * 0.3, c.h * 0.17)
    for x, y, r, t in ((0.2, 0.22, 0.05, "yellow"), (0.8, 0.18, 0.04, "pink"), (0.86, 0.4, 0.03, "cyan"),
                       (0.13, 0.45, 0.035, "orange")):
        star(c, c.w * x, c.h * y, c.h * r, fill=t, rotate=15)
    lettering(c, "WOBBLENOOK", c.w / 2, c.h * 0.6, c.h * 0.15,
              [col(t) for t in ("red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink")], spacing=0.35)

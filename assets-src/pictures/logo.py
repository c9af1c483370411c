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


# Shown at 600 x 424 pixels on every screen, on the black of the start-up: one pixel per unit is more
# than it needs. Its edge is that black, so the picture shows as a glowing rounded card that belongs
# on the black screen rather than a small square cut out of it; the card is filled by the friend and
# the name.
@picture("logo.jpg", shown=0.8, density=1)
def logo(c):
    w, h = c.w, c.h
    rect(c, 0, 0, w, h, "#000000", outline=False)
    inset, r = 26, 60
    fid = c.uid("blur")
    c.defs.append('<filter id="%s" x="-20%%" y="-20%%" width="140%%" height="140%%">'
                  '<feGaussianBlur stdDeviation="12"/></filter>' % fid)
    c.add('<rect %s filter="url(#%s)"/>' % (attrs(x=inset, y=inset, width=w - 2 * inset, height=h - 2 * inset, rx=r,
                                                ry=r, fill="#7fd0ff", opacity=0.75), fid))
    box, cid, rr = (inset, inset, w - 2 * inset, h - 2 * inset), c.uid("clip"), r
    c.defs.append('<clipPath id="%s"><rect %s/></clipPath>' % (cid, attrs(x=inset, y=inset, width=w - 2 * inset,
                                                                        height=h - 2 * inset, rx=r, ry=r)))
    start = Sub(c)
    sunburst(c, w / 2, h * 0.36)
    hills(c, h * 0.84, h * 0.025, "grass", seed=4, waves=2)
    for x, y, rs, t in ((0.17, 0.2, 0.055, "yellow"), (0.83, 0.17, 0.045, "pink"), (0.86, 0.42, 0.035, "cyan"),
                        (0.13, 0.44, 0.04, "orange")):
        star(c, w * x, h * y, h * rs, fill=t, rotate=15)
    clipped(c, start, cid)
    wobbler(c, w / 2, h * 0.3, h * 0.19)
    lettering(c, "WOBBLENOOK", w / 2, h * 0.6, h * 0.135,
              [col(t) for t in ("red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink")], spacing=0.3)
    rect(c, inset, inset, w - 2 * inset, h - 2 * inset, "none", r=r, stroke="#ffffff", stroke_width=c.line * 0.9)

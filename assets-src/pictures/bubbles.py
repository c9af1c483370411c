"""The bubbles game: a garden to blow bubbles in, the soap bubble (the game tints it a little) and the
pump in its two poses."""
import math
import random

from style import *


@picture("fonBubble.jpg")
def background(c):
    sky(c, "#86cdf3", "#e3f6fd")
    for fx, fy, fw in ((0.15, 0.16, 0.18), (0.55, 0.1, 0.14), (0.85, 0.24, 0.16)):
        cloud(c, c.w * fx, c.h * fy, c.w * fw)
    hills(c, c.h * 0.72, c.h * 0.03, "grass_light", seed=21, waves=2)
    # A low fence and bushes along the garden.
    for k in range(25):
        x = k * c.w / 24 - 10
        rect(c, x, c.h * 0.7, 22, c.h * 0.14, "#fff2dc", r=6, stroke_width=c.line * 0.5)
    rect(c, -10, c.h * 0.74, c.w + 20, 12, "#fff2dc", stroke_width=c.line * 0.5)
    rnd = random.Random(8)
    for k in range(9):
        blob(c, c.w * (k / 8.0) + rnd.uniform(-30, 30), c.h * 0.83, c.h * rnd.uniform(0.07, 0.1), "grass",
             wobble=0.1, seed=k)
    hills(c, c.h * 0.86, c.h * 0.015, "grass", seed=22, waves=3)
    for i in range(30):
        grass(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.9, c.h), c.h * 0.03, seed=i)
    for i in range(18):
        flower(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.9, c.h * 0.98), c.h * 0.013,
               petals=rnd.choice(["white", "yellow", "pink"]), outline=False)


@picture("bubble.png", shown=0.8)
def bubble(c):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.46
    gid = c.uid("r")
    c.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5"><stop offset="0.6" stop-color="#ffffff" '
                  'stop-opacity="0.05"/><stop offset="0.88" stop-color="#d8f3ff" stop-opacity="0.4"/>'
                  '<stop offset="1" stop-color="#ffffff" stop-opacity="0.85"/></radialGradient>' % gid)
    circle(c, cx, cy, r, "url(#%s)" % gid, outline=False)
    # A soap film's colours round the rim, and two glints from the top left.
    for k, t in enumerate(("#ffb3e6", "#b3f0ff", "#fff0a8", "#c8b3ff")):
        a0 = k * 90 + 20
        pts = arc_pts(cx, cy, r * 0.9, a0, a0 + 60)
        line(c, pts, width=r * 0.08, colour=t, opacity=0.55)
    circle(c, cx, cy, r, "none", outline=True, stroke="#7fb8d8", stroke_width=c.line * 0.6, opacity=0.8)
    ellipse(c, cx - r * 0.42, cy - r * 0.45, r * 0.2, r * 0.11, "#ffffff", outline=False, rotate=-40)
    circle(c, cx - r * 0.15, cy - r * 0.62, r * 0.05, "#ffffff", outline=False)


@sheet("pump_strip2.png", shown=0.6)
def pump(c, i, n):
    # A bubble pump: a tub of soap with a plunger on top and a ring at the front, blowing to the right;
    # pulled in a little, so the round tub and the ring end inside the frame, its foot
    # about where it stood.
    pulled = Shrink(c, 0.86, c.w * 0.5, c.h * 0.8)
    cx = c.w * 0.45
    down = c.h * 0.1 * i
    base_top = c.h * 0.4
    # The plunger: a rod and a round handle.
    rect(c, cx - 6, c.h * 0.12 + down, 12, base_top - c.h * 0.12, "light_grey")
    rect(c, cx - c.w * 0.3, c.h * 0.05 + down, c.w * 0.6, c.h * 0.09, c.shaded("red"), r=c.h * 0.045)
    # The tub.
    path(c, smooth([(cx - c.w * 0.33, base_top), (cx + c.w * 0.33, base_top), (cx + c.w * 0.38, c.h * 0.93),
                    (cx - c.w * 0.38, c.h * 0.93)]), fill=c.shaded("cyan"))
    rect(c, cx - c.w * 0.36, base_top - 6, c.w * 0.72, 16, c.shaded("blue"), r=8)
    face(c, cx, c.h * 0.66, c.w * 0.45)
    # The nozzle and bubble ring.
    rect(c, cx + c.w * 0.32, c.h * 0.56, c.w * 0.12, 12, "light_grey")
    circle(c, cx + c.w * 0.44, c.h * 0.59, c.w * 0.07, "none", stroke="#ffcc33", stroke_width=c.line * 1.2)
    if i == 1:
        for k, (dx, dy, rr) in enumerate(((0.5, 0.44, 0.05), (0.44, 0.34, 0.035))):
            circle(c, c.w * dx + cx * 0.1, c.h * dy, c.w * rr, "#e8f8ff", stroke_width=c.line * 0.4, opacity=0.85)
    pulled.done()

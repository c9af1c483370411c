"""The orchestra: a warm wooden stage, the red curtain, and ten instruments, each drawn once and set
playing over its twelve frames: it sways and bounces with its music while little notes rise from it
(the twelfth frame leads back into the first)."""
import math

from style import *


@picture("fonOrhestra.jpg")
def stage(c):
    # A dark blue back wall with soft spotlights, then the wooden boards.
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "#2b2f6b"), (1, "#4a3f8a")]), outline=False)
    for x in (0.2, 0.5, 0.8):
        ellipse(c, c.w * x, c.h * 0.45, c.w * 0.2, c.h * 0.4, c.glow("#fff3c4", 0.35), outline=False)
    floor = c.h * 0.72
    rect(c, 0, floor, c.w, c.h - floor, c.vertical([(0, "wood_light"), (1, "wood_dark")]), outline=False)
    for k in range(1, 9):
        y = floor + (c.h - floor) * (k / 9) ** 1.4
        line(c, [(0, y), (c.w, y)], width=2, colour=darker(col("wood"), 0.2))
    line(c, [(0, floor), (c.w, floor)], width=5, colour="wood_dark")
    # The proscenium: a gold-trimmed red pelmet along the top.
    path(c, smooth([(0, 0), (c.w, 0), (c.w, c.h * 0.08)] +
                   [(c.w * (1 - k / 8), c.h * (0.08 + 0.035 * (k % 2))) for k in range(1, 8)] + [(0, c.h * 0.08)]),
         fill=c.vertical([(0, "#c22b3a"), (1, "#8f1a2a")]), outline=False)


@picture("zanaves.png", shown=1.0)
def curtain(c):
    # One half of the curtain: deep folds of red velvet with a gold fringe at the bottom.
    folds = 6
    fw = c.w / folds
    for k in range(folds):
        x = k * fw
        rect(c, x, 0, fw + 1, c.h, c.vertical([(0, "#b3202f"), (1, "#7e1222")]), outline=False)
        rect(c, x + fw * 0.15, 0, fw * 0.28, c.h, "#e0475a", outline=False, opacity=0.35)
        rect(c, x + fw * 0.75, 0, fw * 0.25, c.h, "#4d0a15", outline=False, opacity=0.35)
    for k in range(folds * 3):
        x = (k + 0.5) * c.w / (folds * 3)
        path(c, poly([(x - 8, c.h - 28), (x + 8, c.h - 28), (x, c.h - 4)]), fill="sun", outline=False)
    rect(c, 0, c.h - 34, c.w, 10, "sun", outline=False)


# ---------------------------------------------------------------- the instruments, in a 1 x 1 box
def violin(c, s):
    body = [(0, -0.33), (0.17, -0.28), (0.13, -0.1), (0.2, 0.1), (0.19, 0.3), (0, 0.36), (-0.19, 0.3), (-0.2, 0.1),
            (-0.13, -0.1), (-0.17, -0.28)]
    path(c, smooth([s(p) for p in body]), fill=c.shaded("wood"))
    rect(c, *s((-0.025, -0.48)), *s.size(0.05, 0.5), fill="#3b2a24")
    for dx in (-0.06, 0.06):
        path(c, smooth([s((dx, -0.02)), s((dx * 1.4, 0.06)), s((dx, 0.14))], closed=False), stroke_width=c.line * 0.6)
    rect(c, *s((-0.05, 0.18)), *s.size(0.1, 0.03), fill="#3b2a24")
    line(c, [s((-0.3, -0.42)), s((0.35, 0.2))], width=c.line * 0.9, colour="wood_dark")


def accordion(c, s):
    for k, x in enumerate((-0.42, 0.27)):
        rect(c, *s((x, -0.28)), *s.size(0.15, 0.56), fill=c.shaded("red"), r=4)
        for j in range(3):
            circle(c, *s((x + 0.075, -0.15 + j * 0.15)), s.r(0.025), "#ffffff", stroke_width=c.line * 0.4)
    for k in range(6):
        x = -0.27 + k * 0.09
        path(c, poly([s((x, -0.24)), s((x + 0.045, -0.28)), s((x + 0.09, -0.24)), s((x + 0.09, 0.24)),
                      s((x + 0.045, 0.28)), s((x, 0.24))]), fill=c.shaded("cream" if k % 2 else "yellow"))


def tambourine(c, s):
    circle(c, *s((0, 0)), s.r(0.42), c.shaded("wood_light"))
    circle(c, *s((0, 0)), s.r(0.34), c.shaded("cream"))
    for k in range(8):
        a = 2 * math.pi * k / 8
        ellipse(c, *s((0.38 * math.cos(a), 0.38 * math.sin(a))), s.r(0.05), s.r(0.025), c.shaded("sun"),
                rotate=math.degrees(a) + 90, stroke_width=c.line * 0.5)


def harp(c, s):
    frame = [s((-0.3, 0.42)), s((-0.3, -0.4)), s((0.05, -0.42)), s((0.3, -0.2)), s((0.12, 0.1)), s((-0.3, 0.42))]
    path(c, smooth(frame, closed=False), fill="none", stroke=col("sun"), stroke_width=c.line * 3.2)
    path(c, smooth(frame, closed=False), fill="none", stroke=INK, stroke_width=c.line * 0.6)
    for k in range(7):
        x = -0.25 + k * 0.055
        top = -0.38 + k * 0.03 if k < 4 else -0.3 + (k - 3) * 0.08
        line(c, [s((x, top)), s((x, 0.32 - k * 0.04))], width=c.line * 0.35, colour="#ffffff")
    line(c, [s((-0.3, 0.42)), s((0.12, 0.1))], width=c.line * 2.2, colour="wood_dark")


def guitar(c, s):
    rect(c, *s((-0.03, -0.48)), *s.size(0.06, 0.5), fill="#3b2a24")
    rect(c, *s((-0.06, -0.5)), *s.size(0.12, 0.08), fill="wood_dark", r=3)
    path(c, smooth([s(p) for p in [(0, -0.05), (0.17, -0.02), (0.14, 0.12), (0.26, 0.28), (0, 0.45), (-0.26, 0.28),
                                    (-0.14, 0.12), (-0.17, -0.02)]]), fill=c.shaded("orange"))
    circle(c, *s((0, 0.15)), s.r(0.07), "#3b2a24")
    rect(c, *s((-0.09, 0.3)), *s.size(0.18, 0.035), fill="#3b2a24")


def xylophone(c, s):
    colours = ["red", "orange", "yellow", "green", "cyan", "blue", "purple"]
    line(c, [s((-0.45, -0.1)), s((0.45, -0.2))], width=c.line * 1.4, colour="wood_dark")
    line(c, [s((-0.45, 0.3)), s((0.45, 0.12))], width=c.line * 1.4, colour="wood_dark")
    for k, col_ in enumerate(colours):
        x = -0.4 + k * 0.12
        h = 0.45 - k * 0.03
        rect(c, *s((x, -0.05 - h / 2 + 0.1)), *s.size(0.09, h), fill=c.shaded(col_), r=3)
    # The mallets stay clear of the frame's edge, which the frame above would otherwise show.
    for x in (-0.15, 0.25):
        line(c, [s((x, -0.33)), s((x + 0.12, -0.15))], width=c.line * 0.8)
        circle(c, *s((x, -0.35)), s.r(0.045), c.shaded("pink"))


def saxophone(c, s):
    d = [s((-0.05, -0.45)), s((0.02, -0.1)), s((0.0, 0.25)), s((0.12, 0.4)), s((0.28, 0.3)), s((0.3, 0.05))]
    path(c, smooth(d, closed=False), fill="none", stroke=INK, stroke_width=c.line * 4.2)
    path(c, smooth(d, closed=False), fill="none", stroke=col("sun"), stroke_width=c.line * 2.6)
    ellipse(c, *s((0.3, 0.03)), s.r(0.1), s.r(0.05), c.shaded("sun"))
    for k in range(4):
        circle(c, *s((0.04, -0.1 + k * 0.1)), s.r(0.025), "cream", stroke_width=c.line * 0.4)
    rect(c, *s((-0.1, -0.5)), *s.size(0.08, 0.07), fill="#3b2a24", r=2)


def drum(c, s):
    rect(c, *s((-0.38, -0.1)), *s.size(0.76, 0.42), fill=c.shaded("red"))
    for k in range(5):
        x = -0.38 + k * 0.19
        line(c, [s((x, -0.1)), s((x + 0.19, 0.32))], width=c.line * 0.6, colour="#ffffff")
    ellipse(c, *s((0, -0.1)), s.r(0.38), s.r(0.1), c.shaded("cream"))
    ellipse(c, *s((0, 0.32)), s.r(0.38), s.r(0.08), "#ffffff", stroke_width=c.line * 0.6)
    for x, a in ((-0.2, -30), (0.2, 30)):
        line(c, [s((x, -0.18)), s((x * 2.2, -0.45))], width=c.line * 1.1, colour="wood_dark")
        circle(c, *s((x * 2.2, -0.45)), s.r(0.04), "wood_light")


def trumpet(c, s):
    rect(c, *s((-0.4, -0.05)), *s.size(0.55, 0.08), fill=c.shaded("sun"))
    path(c, poly([s((0.12, -0.06)), s((0.42, -0.2)), s((0.42, 0.22)), s((0.12, 0.08))]), fill=c.shaded("sun"))
    rect(c, *s((-0.2, 0.05)), *s.size(0.3, 0.12), fill="none", r=6, stroke=col("sun_glow"))
    for k in range(3):
        rect(c, *s((-0.17 + k * 0.08, -0.18)), *s.size(0.04, 0.13), fill="cream", r=2)
    rect(c, *s((-0.47, -0.06)), *s.size(0.08, 0.1), fill="dark_grey", r=2)


def piano(c, s):
    rect(c, *s((-0.38, -0.42)), *s.size(0.76, 0.62), fill=c.shaded("#3b2a24"), r=6)
    rect(c, *s((-0.4, 0.12)), *s.size(0.8, 0.14), fill="#ffffff", r=3)
    for k in range(1, 9):
        x = -0.4 + k * 0.8 / 9
        line(c, [s((x, 0.12)), s((x, 0.26))], width=c.line * 0.4)
        if k % 3:
            rect(c, *s((x - 0.02, 0.12)), *s.size(0.04, 0.08), fill=INK, outline=False)
    for x in (-0.32, 0.32):
        rect(c, *s((x - 0.03, 0.26)), *s.size(0.06, 0.2), fill="#3b2a24")
    rect(c, *s((-0.2, -0.3)), *s.size(0.4, 0.16), fill="cream", r=3)


class Box:
    """Maps the instrument's 1 x 1 box, centred on (0, 0), into the frame."""

    def __init__(self, c, scale):
        self.cx, self.cy, self.k = c.w / 2, c.h / 2, min(c.w, c.h * 1.4) * scale

    def __call__(self, p):
        return self.cx + p[0] * self.k, self.cy + p[1] * self.k

    def size(self, w, h):
        return w * self.k, h * self.k

    def r(self, v):
        return v * self.k


DRAWINGS = {"skripka": violin, "garmon": accordion, "buben": tambourine, "arfa": harp, "gitar": guitar,
            "xylophone": xylophone, "sax": saxophone, "baraban": drum, "truba": trumpet, "piano": piano}
NOTE_COLOURS = ["yellow", "pink", "cyan", "green"]


def playing(name, shown):
    draw = DRAWINGS[name]

    def frame(c, i, n):
        t = i / n
        sway = math.sin(2 * math.pi * t) * 6
        bounce = -abs(math.sin(2 * math.pi * t)) * c.h * 0.03
        sub = Sub(c)
        draw(c, Box(c, 0.78))
        sub.wrap(transform="translate(0 %s) rotate(%s %s %s)" % (fmt(bounce), fmt(sway), fmt(c.w / 2), fmt(c.h * 0.6)))
        # Two notes rise and fade through the loop, half a loop apart.
        for k in range(2):
            u = (t + k * 0.5) % 1.0
            x = c.w * (0.78 - 0.56 * k) + math.sin(u * 6.28) * c.w * 0.04
            y = c.h * (0.4 - 0.22 * u)
            r = min(c.w, c.h) * 0.045
            sub = Sub(c)
            line(c, [(x + r, y), (x + r, y - r * 3)], width=c.line * 0.8)
            ellipse(c, x, y, r * 1.2, r, NOTE_COLOURS[(k + len(name)) % 4], rotate=-20, stroke_width=c.line * 0.6)
            sub.wrap(opacity=fmt(1 - abs(u - 0.5) * 1.6 if u > 0.1 else u * 4))

    return frame


for _name, _shown in (("skripka", 0.5), ("garmon", 0.5), ("buben", 0.5), ("arfa", 0.5), ("gitar", 0.5),
                      ("xylophone", 0.5), ("sax", 0.5), ("baraban", 0.5), ("truba", 0.5), ("piano", 0.5)):
    sheet("%s_strip12.png" % _name, shown=_shown)(playing(_name, _shown))

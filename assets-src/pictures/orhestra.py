"""The orchestra: a warm wooden stage, the red curtain, and ten instruments, each drawn once and set
playing over its twelve frames: it sways and bounces with its music while little notes rise from it
(the twelfth frame leads back into the first)."""
import math

from style import *


# The two rows stand at fixed places from the screen's middle (which is the background's): the
# upper row's instruments end between y 245 and 285, the lower row's between 445 and 480. The upper
# row stands on a riser (its top from RISER_BACK to RISER_FRONT, its face down to RISER_FOOT), the
# lower row on the stage floor in front of it.
RISER_BACK, RISER_FRONT, RISER_FOOT = 232, 292, 336


def boards(c, top, bottom, x0, x1, n, colour):
    """Wooden boards running from side to side, narrower towards the back."""
    rect(c, x0, top, x1 - x0, bottom - top, c.vertical([(0, lighter(colour, 0.12)), (1, darker(colour, 0.12))]),
         outline=False)
    for k in range(1, n):
        y = top + (bottom - top) * (k / n) ** 1.3
        line(c, [(x0, y), (x1, y)], width=1.6, colour=darker(colour, 0.22))


@picture("fonOrhestra.jpg")
def stage(c):
    w, h = c.w, c.h
    # A deep blue back wall with soft spotlights falling on the two rows.
    rect(c, 0, 0, w, h, c.vertical([(0, "#2b2f6b"), (1, "#4a3f8a")]), outline=False)
    for x in (0.2, 0.5, 0.8):
        ellipse(c, w * x, h * 0.4, w * 0.2, h * 0.38, c.glow("#fff3c4", 0.3), outline=False)
    # the stage floor, then the riser standing on it
    boards(c, RISER_FOOT, h, -10, w + 10, 9, col("wood"))
    edge = darker(col("wood_dark"), 0.15)
    x0, x1 = w * 0.07, w * 0.93
    path(c, poly([(x0 + 24, RISER_BACK), (x1 - 24, RISER_BACK), (x1, RISER_FRONT), (x0, RISER_FRONT)]),
         fill=c.vertical([(0, "wood"), (1, "wood_light")]), stroke=edge, stroke_width=c.line * 0.5)
    for k in range(1, 4):
        t = k / 4
        y = RISER_BACK + (RISER_FRONT - RISER_BACK) * t ** 1.2
        line(c, [(x0 + 24 * (1 - t), y), (x1 - 24 * (1 - t), y)], width=1.4, colour=darker(col("wood"), 0.18))
    rect(c, x0, RISER_FRONT, x1 - x0, RISER_FOOT - RISER_FRONT, c.vertical([(0, "#8e5a2e"), (1, "#6e4220")]),
         stroke=edge, stroke_width=c.line * 0.5)
    for k in range(6):  # panels on its face
        px = x0 + 14 + k * (x1 - x0 - 28) / 6
        rect(c, px + 6, RISER_FRONT + 9, (x1 - x0 - 28) / 6 - 12, RISER_FOOT - RISER_FRONT - 18, "none", r=4,
             stroke=lighter("#8e5a2e", 0.25), stroke_width=2, opacity=0.7)
    # pools of warm light on the boards where the lower row stands
    for k in range(5):
        ellipse(c, 180 + 150 * k, 468, 78, 22, c.glow("#fff3c4", 0.45), outline=False)
    # the riser's soft shadow on the floor
    rect(c, x0, RISER_FOOT, x1 - x0, 14, c.vertical([(0, "#00000040"), (1, "#00000000")]), outline=False)
    # The proscenium: a red pelmet along the top.
    path(c, smooth([(0, 0), (w, 0), (w, h * 0.08)] +
                   [(w * (1 - k / 8), h * (0.08 + 0.035 * (k % 2))) for k in range(1, 8)] + [(0, h * 0.08)]),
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
    # The bow behind, then the body, the long neck with its pegbox and scroll, the strings over it.
    line(c, [s((-0.36, -0.3)), s((0.34, 0.44))], width=c.line * 2.2)
    line(c, [s((-0.36, -0.3)), s((0.34, 0.44))], width=c.line * 0.9, colour="wood_light")
    line(c, [s((-0.31, -0.31)), s((0.37, 0.39))], width=c.line * 0.5, colour="cream")
    body = [(0, -0.1), (0.15, -0.12), (0.22, -0.02), (0.16, 0.12), (0.23, 0.26), (0.2, 0.42), (0, 0.48), (-0.2, 0.42),
            (-0.23, 0.26), (-0.16, 0.12), (-0.22, -0.02), (-0.15, -0.12)]
    path(c, smooth([s(p) for p in body]), fill=c.shaded("#c8742e"))
    for dx in (-0.09, 0.09):
        path(c, smooth([s((dx, 0.08)), s((dx * 1.5, 0.17)), s((dx, 0.28))], closed=False), stroke_width=c.line * 0.7)
    rect(c, *s((-0.09, 0.33)), *s.size(0.18, 0.035), fill="#3b2a24", r=2)
    path(c, poly([s((-0.045, -0.36)), s((0.045, -0.36)), s((0.06, 0.22)), s((-0.06, 0.22))]), fill="#3b2a24")
    rect(c, *s((-0.05, -0.44)), *s.size(0.1, 0.1), fill=c.shaded("#a85a22"), r=3)
    for sx in (-1, 1):
        for k in range(2):
            circle(c, *s((sx * 0.08, -0.425 + k * 0.055)), s.r(0.022), "#3b2a24", stroke_width=c.line * 0.4)
    circle(c, *s((0, -0.49)), s.r(0.05), c.shaded("#a85a22"))
    path(c, "M%s %s A%s %s 0 1 1 %s %s" % tuple(fmt(float(v)) for v in (*s((0, -0.49)), s.r(0.025), s.r(0.025),
                                                                           *s((0.025, -0.49)))), stroke_width=c.line * 0.5)
    for dx in (-0.02, 0.02):
        line(c, [s((dx, -0.36)), s((dx * 1.4, 0.34))], width=c.line * 0.3, colour="cream")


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
    for k in range(4):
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
    # An upright piano with its keyboard reaching out in front: big white keys, black ones between.
    wood = "#6b3f26"
    rect(c, *s((-0.4, -0.46)), *s.size(0.8, 0.54), fill=c.shaded(wood), r=8)
    rect(c, *s((-0.3, -0.38)), *s.size(0.6, 0.2), fill=c.shaded("cream"), r=5)
    for k in range(3):
        ellipse(c, *s((-0.16 + k * 0.16, -0.28)), s.r(0.03), s.r(0.04), "#3b2a24", outline=False)
    rect(c, *s((-0.46, 0.04)), *s.size(0.92, 0.08), fill=c.shaded(wood), r=4)
    keys = 7
    kw = 0.92 / keys
    for k in range(keys):
        rect(c, *s((-0.46 + k * kw, 0.1)), *s.size(kw, 0.22), fill=c.shaded("#ffffff", light=0.2, shade=0.12), r=3,
             stroke_width=c.line * 0.6)
    for k in (1, 2, 4, 5, 6):
        rect(c, *s((-0.46 + k * kw - kw * 0.28, 0.1)), *s.size(kw * 0.56, 0.13), fill="#2b2233", r=2,
             stroke_width=c.line * 0.4)
    for x in (-0.36, 0.36):
        rect(c, *s((x - 0.04, 0.32)), *s.size(0.08, 0.14), fill=c.shaded(wood))


class Box:
    """Maps an instrument's drawing (whose extents, outline included, are `ext` = x0, y0, x1, y1 in
    its own units) into the frame so that it fills `fill` of the frame's width or height."""

    def __init__(self, c, ext, fill):
        x0, y0, x1, y1 = ext
        self.k = fill * min(c.w / (x1 - x0), c.h / (y1 - y0))
        self.ox, self.oy = (x0 + x1) / 2, (y0 + y1) / 2
        self.cx, self.cy = c.w / 2, c.h / 2

    def __call__(self, p):
        return self.cx + (p[0] - self.ox) * self.k, self.cy + (p[1] - self.oy) * self.k

    def size(self, w, h):
        return w * self.k, h * self.k

    def r(self, v):
        return v * self.k


DRAWINGS = {"skripka": violin, "garmon": accordion, "buben": tambourine, "arfa": harp, "gitar": guitar,
            "xylophone": xylophone, "sax": saxophone, "baraban": drum, "truba": trumpet, "piano": piano}
# Each drawing's extents in its own units, so that it can fill its frame.
EXTENTS = {"skripka": (-0.4, -0.56, 0.4, 0.52), "garmon": (-0.44, -0.31, 0.44, 0.31),
           "buben": (-0.46, -0.46, 0.46, 0.46), "arfa": (-0.36, -0.46, 0.34, 0.46),
           "gitar": (-0.5, -0.5, 0.5, 0.5), "xylophone": (-0.47, -0.42, 0.47, 0.34),
           "sax": (-0.16, -0.52, 0.42, 0.46), "baraban": (-0.48, -0.5, 0.48, 0.42),
           "truba": (-0.49, -0.23, 0.44, 0.24), "piano": (-0.48, -0.48, 0.48, 0.48)}
# A guitar lies across its frame, as it is held.
TURNS = {"gitar": -38}
NOTE_COLOURS = ["yellow", "pink", "cyan", "green"]


def playing(name, shown):
    draw = DRAWINGS[name]

    def frame(c, i, n):
        t = i / n
        # The drawing fills most of its frame, so it sways and bounces only a little.
        sway = math.sin(2 * math.pi * t) * 2.5
        bounce = -abs(math.sin(2 * math.pi * t)) * c.h * 0.02
        sub = Sub(c)
        inner = Sub(c)
        draw(c, Box(c, EXTENTS[name], 1.0 if name in TURNS else 0.86))
        inner.wrap(transform="rotate(%s %s %s)" % (fmt(TURNS[name]), fmt(c.w / 2), fmt(c.h / 2))
                   if name in TURNS else None)
        sub.wrap(transform="translate(0 %s) rotate(%s %s %s)" % (fmt(bounce), fmt(sway), fmt(c.w / 2), fmt(c.h * 0.6)))
        # Two notes rise and fade through the loop, half a loop apart.
        for k in range(2):
            u = (t + k * 0.5) % 1.0
            x = c.w * (0.78 - 0.56 * k) + math.sin(u * 6.28) * c.w * 0.04
            y = c.h * (0.4 - 0.22 * u)
            r = min(c.w, c.h) * 0.04
            sub = Sub(c)
            line(c, [(x + r, y), (x + r, y - r * 3)], width=c.line * 0.8)
            ellipse(c, x, y, r * 1.2, r, NOTE_COLOURS[(k + len(name)) % 4], rotate=-20, stroke_width=c.line * 0.6)
            sub.wrap(opacity=fmt(1 - abs(u - 0.5) * 1.6 if u > 0.1 else u * 4))

    return frame


for _name, _shown in (("skripka", 0.5), ("garmon", 0.5), ("buben", 0.3), ("arfa", 0.5), ("gitar", 0.5),
                      ("xylophone", 0.5), ("sax", 0.5), ("baraban", 0.5), ("truba", 0.5), ("piano", 0.5)):
    sheet("%s_strip12.png" % _name, shown=_shown)(playing(_name, _shown))

"""Pictures of "paint": 25 stamp shapes in their own colours with an outline, the tools
(drawn light where the game tints them) and a palette of flat colours to pick from."""
import math

from style import *

WHITE = "#ffffff"


def soft_dot(c, x, y, r):
    """A round stamp with a soft rim, like a sponge."""
    gid = c.uid("s")
    c.defs.append('<radialGradient id="%s"><stop offset="0.55" stop-color="#fff" stop-opacity="1"/>'
                  '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>' % gid)
    circle(c, x, y, r, "url(#%s)" % gid, outline=False)


def heart(x, y, r):
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x, y + r * 0.85, x - r * 1.3, y - r * 0.05, x - r * 0.55, y - r * 1.05, x, y - r * 0.35,
        x + r * 0.55, y - r * 1.05, x + r * 1.3, y - r * 0.05, x, y + r * 0.85)))


def regular(x, y, r, n, rotate=0.0):
    return [(x + r * math.cos(math.radians(rotate + 360.0 * i / n - 90)),
             y + r * math.sin(math.radians(rotate + 360.0 * i / n - 90))) for i in range(n)]


def star_pts(x, y, r, points, inner):
    pts = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return pts


class Pen:
    """Draws one stamp shape twice: first every part in ink, widened by the outline, then every part
    in its colour; so overlapping parts read as one shape with one outline round it."""

    def __init__(self, c, colour):
        self.c, self.ink = c, True
        # Lit from the middle, not the top left: every stamp lands turned at random.
        self.fill = c.shaded(lighter(col(colour), 0.2), light=0.4, shade=0.12, cx=0.5, cy=0.5, r=0.6)
        self.colour = col(colour)
        self.w = c.line * 0.8  # the outline seen round the stamp

    def _kw(self):
        return dict(stroke=INK, stroke_width=self.w * 2, stroke_linejoin="round") if self.ink else {}

    def path(self, d):
        self.c.add("<path %s/>" % attrs(d=d, fill=INK if self.ink else self.fill, **self._kw()))

    def circle(self, x, y, r):
        self.c.add("<circle %s/>" % attrs(cx=x, cy=y, r=r, fill=INK if self.ink else self.fill, **self._kw()))

    def ellipse(self, x, y, rx, ry, rotate=0):
        tr = "rotate(%s %s %s)" % (fmt(float(rotate)), fmt(float(x)), fmt(float(y))) if rotate else None
        self.c.add("<ellipse %s/>" % attrs(cx=x, cy=y, rx=rx, ry=ry, transform=tr,
                                           fill=INK if self.ink else self.fill, **self._kw()))

    def rect(self, x, y, w, h, r=0):
        self.c.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=r, ry=r,
                                        fill=INK if self.ink else self.fill, **self._kw()))

    def stroke(self, d, width):
        self.c.add("<path %s/>" % attrs(d=d, fill="none", stroke=INK if self.ink else self.colour,
                                        stroke_width=width + (self.w * 2 if self.ink else 0),
                                        stroke_linecap="round", stroke_linejoin="round"))


def pts_d(pts):
    return "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)


# Each stamp its own colour, drawn as it paints: the game tints 23 of the 25 white, which shows a
# picture as drawn, and the page starts white. Frames 1 and 12 are tinted a soft blue, so they stay
# white and grey. A colour the child picks multiplies with these, so they are kept light.
STAMP_COLOURS = ["white", "red", "yellow", "pink", "blue", "orange", "purple", "green", "wood", "cyan",
                 "blue", "white", "yellow", "cyan", "#9fd3f5", "orange", "orange", "purple", "pink", "green",
                 "red", "yellow", "cyan", "green", "purple"]


def brush_shape(c, i):
    x, y, r = c.w / 2, c.h / 2, c.w * 0.38
    if i == 0:    # a soft round sponge (shown blue)
        soft_dot(c, x, y, r * 1.05)
        return
    pen = Pen(c, STAMP_COLOURS[i])
    for ink in (True, False):
        pen.ink = ink
        shape(pen, i, x, y, r)


def shape(pen, i, x, y, r):
    if i == 1:  # a hard dot
        pen.circle(x, y, r * 0.8)
    elif i == 2:
        pen.path(poly(star_pts(x, y, r, 5, 0.48)))
    elif i == 3:
        pen.path(heart(x, y + r * 0.1, r * 0.85))
    elif i == 4:
        pen.rect(x - r * 0.75, y - r * 0.75, r * 1.5, r * 1.5, r * 0.18)
    elif i == 5:
        pen.path(smooth(regular(x, y + r * 0.1, r, 3), closed=True))
    elif i == 6:  # a flower
        for k in range(6):
            a = 2 * math.pi * k / 6
            pen.circle(x + math.cos(a) * r * 0.52, y + math.sin(a) * r * 0.52, r * 0.38)
        if not pen.ink:
            circle(pen.c, x, y, r * 0.3, pen.c.shaded("yellow"), stroke_width=pen.w)
    elif i == 7:  # a leaf
        pen.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            x - r * 0.8, y + r * 0.8, x - r * 0.9, y - r * 0.4, x + r * 0.2, y - r * 0.9, x + r * 0.85, y - r * 0.85,
            x + r * 0.8, y - r * 0.1, x + r * 0.4, y + r * 0.9, x - r * 0.8, y + r * 0.8)))
        if not pen.ink:
            pen.stroke(pts_d([(x - r * 0.6, y + r * 0.6), (x + r * 0.55, y - r * 0.55)]), pen.w * 0.8)
    elif i == 8:  # a paw
        pen.ellipse(x, y + r * 0.3, r * 0.5, r * 0.42)
        for dx, dy in ((-0.58, -0.22), (-0.22, -0.62), (0.22, -0.62), (0.58, -0.22)):
            pen.ellipse(x + dx * r, y + dy * r, r * 0.2, r * 0.25)
    elif i == 9:  # a ring
        pen.stroke("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0" % tuple(fmt(float(v)) for v in (
            x - r * 0.68, y, r * 0.68, r * 0.68, r * 1.36, r * 0.68, r * 0.68, -r * 1.36)), r * 0.3)
    elif i == 10:  # a splash
        pts = []
        for k in range(18):
            a = 2 * math.pi * k / 18
            rr = r * (0.95 if k % 2 == 0 else 0.62) * (1 + 0.12 * math.sin(k * 2.3))
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        pen.path(smooth(pts))
    elif i == 11:  # a snowflake (shown blue)
        for k in range(6):
            a = math.radians(60 * k)
            ex, ey = x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9
            pen.stroke(pts_d([(x, y), (ex, ey)]), r * 0.14)
            for side in (-1, 1):
                bx, by = x + math.cos(a) * r * 0.55, y + math.sin(a) * r * 0.55
                b = a + side * math.radians(40)
                pen.stroke(pts_d([(bx, by), (bx + math.cos(b) * r * 0.3, by + math.sin(b) * r * 0.3)]), r * 0.1)
    elif i == 12:  # a moon
        pen.path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % tuple(fmt(float(v)) for v in (
            x + r * 0.3, y - r * 0.85, r * 0.9, r * 0.9, x + r * 0.3, y + r * 0.85, r * 0.7, r * 0.7,
            x + r * 0.3, y - r * 0.85)))
    elif i == 13:  # a drop
        pen.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            x, y - r * 0.95, x + r * 0.2, y - r * 0.4, x + r * 0.75, y + r * 0.05, x, y + r * 0.85,
            x - r * 0.75, y + r * 0.05, x - r * 0.2, y - r * 0.4, x, y - r * 0.95)))
    elif i == 14:  # a cloud
        for px, py, pr in ((-0.45, 0.15, 0.35), (-0.1, -0.15, 0.45), (0.35, -0.02, 0.38), (0.1, 0.28, 0.35),
                           (-0.25, 0.3, 0.3), (0.5, 0.3, 0.28)):
            pen.circle(x + px * r, y + py * r, pr * r)
    elif i == 15:  # a butterfly
        for sx in (-1, 1):
            pen.ellipse(x + sx * r * 0.45, y - r * 0.3, r * 0.45, r * 0.5, rotate=sx * 20)
            pen.ellipse(x + sx * r * 0.35, y + r * 0.45, r * 0.32, r * 0.35, rotate=-sx * 20)
        if not pen.ink:
            ellipse(pen.c, x, y, r * 0.12, r * 0.7, pen.c.shaded("purple"), stroke_width=pen.w)
    elif i == 16:  # a fish
        pen.path(poly([(x + r * 0.3, y), (x + r * 0.95, y - r * 0.45), (x + r * 0.95, y + r * 0.45)]))
        pen.ellipse(x - r * 0.15, y, r * 0.62, r * 0.42)
        if not pen.ink:
            circle(pen.c, x - r * 0.45, y - r * 0.08, r * 0.09, INK, outline=False)
    elif i == 17:  # a note
        pen.stroke(pts_d([(x + r * 0.02, y + r * 0.45), (x + r * 0.02, y - r * 0.8), (x + r * 0.55, y - r * 0.5)]),
                   r * 0.16)
        pen.ellipse(x - r * 0.3, y + r * 0.5, r * 0.35, r * 0.26, rotate=-20)
    elif i == 18:  # a spiral
        pts = [(x + r * 0.85 * t / 30 * math.cos(t * 0.42), y + r * 0.85 * t / 30 * math.sin(t * 0.42))
               for t in range(1, 31)]
        pen.stroke(smooth(pts, closed=False), r * 0.16)
    elif i == 19:
        pen.path(poly(regular(x, y, r, 4)))
    elif i == 20:  # a plus
        pen.path(poly([(x - r * 0.25, y - r * 0.85), (x + r * 0.25, y - r * 0.85), (x + r * 0.25, y - r * 0.25),
                       (x + r * 0.85, y - r * 0.25), (x + r * 0.85, y + r * 0.25), (x + r * 0.25, y + r * 0.25),
                       (x + r * 0.25, y + r * 0.85), (x - r * 0.25, y + r * 0.85), (x - r * 0.25, y + r * 0.25),
                       (x - r * 0.85, y + r * 0.25), (x - r * 0.85, y - r * 0.25), (x - r * 0.25, y - r * 0.25)]))
    elif i == 21:  # a sun
        for k in range(10):
            a = math.radians(36 * k)
            pen.stroke(pts_d([(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62),
                              (x + math.cos(a) * r * 0.92, y + math.sin(a) * r * 0.92)]), r * 0.14)
        pen.circle(x, y, r * 0.5)
    elif i == 22:  # bubbles
        for px, py, pr in ((-0.4, 0.3, 0.42), (0.35, 0.25, 0.3), (0.1, -0.45, 0.35)):
            pen.stroke("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0" % tuple(fmt(float(v)) for v in (
                x + px * r - pr * r, y + py * r, pr * r, pr * r, 2 * pr * r, pr * r, pr * r, -2 * pr * r)), r * 0.12)
    elif i == 23:  # grass
        for k in range(5):
            bx = x + (k - 2) * r * 0.35
            lean = (k - 2) * r * 0.12
            pen.path(poly([(bx - r * 0.13, y + r * 0.8), (bx + lean, y - r * (0.5 + 0.3 * (k % 2))),
                           (bx + r * 0.13, y + r * 0.8)]))
    else:  # a hexagon of dots
        for px, py in regular(x, y, r * 0.65, 6) + [(x, y)]:
            pen.circle(px, py, r * 0.2)


@sheet("brush_strip25.png", shown=0.6)
def brushes(c, i, n):
    brush_shape(c, i)


@picture("btnColorBrush.png", shown=0.4)
def colour_brush(c):
    """A round paint pot of the brush colour (the game tints it) with a brush in it."""
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.42
    circle(c, cx, cy, r, c.shaded("light_grey", light=0.4, shade=0.15))
    blob(c, cx, cy + r * 0.1, r * 0.55, WHITE, wobble=0.15, seed=4)
    line(c, [(cx + r * 0.1, cy + r * 0.05), (cx + r * 0.65, cy - r * 0.6)], width=c.line * 2.4)
    line(c, [(cx + r * 0.1, cy + r * 0.05), (cx + r * 0.65, cy - r * 0.6)], width=c.line * 1.2, colour="wood")


@picture("btnColorRamka.png", shown=0.4)
def shape_frame(c):
    """A rounded frame on which the brush shape shows."""
    m = c.w * 0.08
    rect(c, m, m, c.w - 2 * m, c.h - 2 * m, c.shaded("purple", light=0.4, shade=0.2), r=c.w * 0.18)
    rect(c, m * 2.4, m * 2.4, c.w - 4.8 * m, c.h - 4.8 * m, darker(col("purple"), 0.35), r=c.w * 0.12,
         stroke_width=c.line * 0.6)


@picture("btnList.png", shown=0.4)
def page_button(c):
    """A sheet of paper with a folded corner, drawn white so that the page colour tints it."""
    x0, y0, x1, y1 = c.w * 0.22, c.h * 0.12, c.w * 0.78, c.h * 0.88
    f = c.w * 0.16
    path(c, poly([(x0, y0), (x1 - f, y0), (x1, y0 + f), (x1, y1), (x0, y1)]), fill=c.shaded(WHITE, shade=0.12))
    path(c, poly([(x1 - f, y0), (x1 - f, y0 + f), (x1, y0 + f)]), fill="light_grey", stroke_width=c.line * 0.7)


@picture("btnRezinka.png", shown=0.4)
def rubber(c):
    """An eraser, tilted, half pink and half blue."""
    s = Sub(c)
    w, h = c.w * 0.7, c.h * 0.38
    x, y = (c.w - w) / 2, (c.h - h) / 2
    rect(c, x, y, w * 0.55, h, c.shaded("pink"), r=h * 0.2)
    rect(c, x + w * 0.5, y, w * 0.5, h, c.shaded("blue"), r=h * 0.2)
    line(c, [(x + w * 0.52, y), (x + w * 0.52, y + h)], width=c.line * 0.8)
    s.wrap("rotate(-25 %s %s)" % (fmt(c.w / 2), fmt(c.h / 2)))


# Flat swatches, so that a finger picks exactly the colour it sees.
SWATCHES = [
    ["#f0432f", "#ff9a1f", "#ffd92e", "#5ccf3a", "#38c3f0", "#3f6fe8"],
    ["#9b59d6", "#ff7fb0", "#b9773e", "#7fe0c3", "#1d7a3a", "#1d2452"],
    ["#ffffff", "#e8ebef", "#b4bac4", "#7d8592", "#2b2233", "#fff4dc"],
]


@picture("palitra.png", shown=1.0)
def palette(c):
    """A painter's board of round blobs of colour."""
    rows, cols = len(SWATCHES), len(SWATCHES[0])
    rect(c, 6, 6, c.w - 12, c.h - 12, c.shaded("wood_light", light=0.3, shade=0.15), r=28)
    cell_w, cell_h = (c.w - 36) / cols, (c.h - 36) / rows
    for ry, row in enumerate(SWATCHES):
        for cx_, colour in enumerate(row):
            x = 18 + cell_w * (cx_ + 0.5)
            y = 18 + cell_h * (ry + 0.5)
            circle(c, x, y, min(cell_w, cell_h) * 0.43, colour, stroke_width=c.line * 0.7)

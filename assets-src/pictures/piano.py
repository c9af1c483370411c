"""The piano: seven round melody buttons, each with its own little tune drawn as notes on a staff,
and the effects that rise from a lit key (white and greys: the game tints them)."""
import math

from style import *

# The button faces follow the keys' rainbow from DO to SI.
FACES = ["red", "orange", "yellow", "green", "cyan", "blue", "purple"]


def note_head(c, x, y, r, fill=INK):
    ellipse(c, x, y, r * 1.25, r, fill, rotate=-20, stroke_width=c.line * 0.6)


def small_note(c, x, y, r, stem=2.6, colour="#ffffff"):
    """One note with its stem and flag, head at (x, y)."""
    line(c, [(x + r * 1.05, y - r * 0.3), (x + r * 1.05, y - r * stem)], width=c.line * 1.6)
    line(c, [(x + r * 1.05, y - r * 0.3), (x + r * 1.05, y - r * stem)], width=c.line * 0.7, colour=colour)
    note_head(c, x, y, r, colour)


@sheet("PianoMusic_strip7.png", shown=0.6)
def melody_button(c, i, n):
    cx, cy, r = c.w / 2, c.h / 2, c.w * 0.42
    face = FACES[i]
    circle(c, cx, cy + r * 0.07, r, darker(col(face), 0.35))
    circle(c, cx, cy, r, c.shaded(face, light=0.45, shade=0.2))
    ellipse(c, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.18, "#ffffff", outline=False, opacity=0.45, rotate=-30)
    # A short staff with a little tune of its own on it, and below it one dot for each of the
    # button's number, so the seven tell apart at a glance.
    for k in range(3):
        y = cy - r * 0.35 + k * r * 0.22
        line(c, [(cx - r * 0.62, y), (cx + r * 0.62, y)], width=c.line * 0.45, colour=lighter(col(face), 0.6))
    shapes = [(0,), (0, 1), (0, 1, 2), (2, 1, 0), (0, 2, 1), (1, 0, 2), (2, 0, 1)]
    notes = shapes[i]
    for k, step in enumerate(notes):
        x = cx - r * 0.38 + k * r * 0.62 / max(1, len(notes) - 1) if len(notes) > 1 else cx - r * 0.08
        small_note(c, x, cy + r * 0.05 - step * r * 0.2, r * 0.17)
    for k in range(i + 1):
        x = cx + (k - i / 2) * r * 0.2
        circle(c, x, cy + r * 0.62, r * 0.065, "#ffffff", stroke_width=c.line * 0.4)


@picture("star.png", shown=0.7)
def star_effect(c):
    # Warm white, not grey: the clock's night shows it as it is and the piano tints it, and a light
    # gold edge keeps its form under any tint.
    gid = c.uid("r")
    c.defs.append('<radialGradient id="%s" cx="0.38" cy="0.35" r="0.7"><stop offset="0" stop-color="#ffffff"/>'
                  '<stop offset="0.55" stop-color="#fff5d6"/><stop offset="1" stop-color="#ffd98a"/></radialGradient>' % gid)
    circle(c, c.w / 2, c.h * 0.53, c.w * 0.47, c.glow("#fff3c0", 0.45), outline=False)
    pts = []
    for k in range(10):
        a = math.pi * k / 5 - math.pi / 2
        rr = c.w * 0.42 if k % 2 == 0 else c.w * 0.42 * 0.48
        pts.append((c.w / 2 + rr * math.cos(a), c.h * 0.54 + rr * math.sin(a)))
    path(c, poly(pts), fill="url(#%s)" % gid, stroke="#8a5a2b", stroke_width=c.line * 0.8)
    circle(c, c.w * 0.4, c.h * 0.42, c.w * 0.05, "#ffffff", outline=False, opacity=0.8)


@picture("balloon.png", shown=0.7)
def balloon(c):
    cx, r = c.w / 2, c.w * 0.42
    cy = r + c.w * 0.06
    # The string first, waving down from the knot.
    knot = cy + r * 1.15
    path(c, smooth([(cx, knot), (cx + r * 0.25, knot + r * 0.5), (cx - r * 0.2, knot + r * 1.0),
                    (cx + r * 0.1, c.h - c.line)], closed=False), stroke_width=c.line * 0.7)
    path(c, poly([(cx - r * 0.14, knot + r * 0.06), (cx + r * 0.14, knot + r * 0.06), (cx, knot - r * 0.1)]),
         fill="light_grey", stroke_width=c.line * 0.6)
    path(c, smooth([(cx, cy - r), (cx + r * 0.95, cy - r * 0.2), (cx + r * 0.45, cy + r * 0.9), (cx, knot - r * 0.05),
                    (cx - r * 0.45, cy + r * 0.9), (cx - r * 0.95, cy - r * 0.2)]),
         fill=c.shaded("#ffffff", light=0.0, shade=0.25))
    ellipse(c, cx - r * 0.38, cy - r * 0.4, r * 0.16, r * 0.3, "#ffffff", outline=False, rotate=25)


@picture("hart.png", shown=0.7)
def heart(c):
    cx, cy, s = c.w / 2, c.h * 0.5, c.w * 0.46
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx, cy + s * 0.85,
        cx - s * 1.25, cy + s * 0.05, cx - s * 0.75, cy - s * 0.95, cx, cy - s * 0.4,
        cx + s * 0.75, cy - s * 0.95, cx + s * 1.25, cy + s * 0.05, cx, cy + s * 0.85)))
    path(c, d, fill=c.shaded("#ffffff", light=0.0, shade=0.25))
    ellipse(c, cx - s * 0.45, cy - s * 0.35, s * 0.16, s * 0.1, "#ffffff", outline=False, rotate=-35)


@picture("nota.png", shown=0.7)
def note_effect(c):
    # Two notes joined by a beam.
    r = c.w * 0.12
    heads = [(c.w * 0.3, c.h * 0.75), (c.w * 0.7, c.h * 0.65)]
    top = [(x + r * 1.05, y - c.h * 0.5) for x, y in heads]
    for (x, y), (tx, ty) in zip(heads, top):
        line(c, [(x + r * 1.05, y), (tx, ty)], width=c.line * 2.2)
    path(c, poly([top[0], top[1], (top[1][0], top[1][1] + r * 0.9), (top[0][0], top[0][1] + r * 0.9)]),
         fill="light_grey")
    for (x, y), (tx, ty) in zip(heads, top):
        line(c, [(x + r * 1.05, y), (tx, ty + r * 0.5)], width=c.line * 0.8, colour="#ffffff")
    for x, y in heads:
        note_head(c, x, y, r, c.shaded("#ffffff", light=0.0, shade=0.25))

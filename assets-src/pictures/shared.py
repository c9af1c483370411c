"""Pictures every scene shares: the button sheet."""
import math

from style import *

# Frame order of the sheet: each button's face colour and the icon drawn on it.
BUTTONS = [
    ("btnPlay", "green"), ("btnSoundOn", "cyan"), ("btnSoundOff", "mid_grey"), ("btnMusicOn", "purple"),
    ("btnMusicOff", "mid_grey"), ("btnExit", "red"), ("btnMenu", "orange"), ("btnOk", "green"),
    ("btnBack", "blue"), ("btnHelp", "cyan"), ("btnRate", "yellow"),
]


def icon(c, d, fill="#ffffff"):
    path(c, d, fill=fill, stroke_width=c.line * 0.8)


def speaker(c, cx, cy, r):
    icon(c, poly([(cx - r * 0.55, cy - r * 0.2), (cx - r * 0.3, cy - r * 0.2), (cx, cy - r * 0.5),
                  (cx, cy + r * 0.5), (cx - r * 0.3, cy + r * 0.2), (cx - r * 0.55, cy + r * 0.2)]))


def note(c, cx, cy, r):
    line(c, [(cx - r * 0.2, cy + r * 0.35), (cx - r * 0.2, cy - r * 0.5), (cx + r * 0.35, cy - r * 0.35),
             (cx + r * 0.35, cy + r * 0.2)], width=c.line * 2.6)
    line(c, [(cx - r * 0.2, cy + r * 0.35), (cx - r * 0.2, cy - r * 0.5), (cx + r * 0.35, cy - r * 0.35),
             (cx + r * 0.35, cy + r * 0.2)], width=c.line * 1.1, colour="#ffffff")
    for x, y in ((cx - r * 0.33, cy + r * 0.38), (cx + r * 0.22, cy + r * 0.23)):
        ellipse(c, x, y, r * 0.17, r * 0.13, "#ffffff", rotate=-20, stroke_width=c.line * 0.8)


def cross_out(c, cx, cy, r):
    line(c, [(cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy + r * 0.55)], width=c.line * 2.8)
    line(c, [(cx - r * 0.55, cy - r * 0.55), (cx + r * 0.55, cy + r * 0.55)], width=c.line * 1.2, colour="red")


@sheet("buttons_strip11.png", shown=0.6)
def buttons(c, i, n):
    name, colour = BUTTONS[i]
    cx, cy, r = round_button(c, colour)
    s = r * 0.78
    if name == "btnPlay":
        icon(c, smooth([(cx - s * 0.38, cy - s * 0.62), (cx - s * 0.2, cy - s * 0.5), (cx + s * 0.55, cy - s * 0.08),
                        (cx + s * 0.55, cy + s * 0.08), (cx - s * 0.2, cy + s * 0.5), (cx - s * 0.38, cy + s * 0.62),
                        (cx - s * 0.42, cy)]))
    elif name in ("btnSoundOn", "btnSoundOff"):
        speaker(c, cx - s * 0.1, cy, s)
        if name == "btnSoundOn":
            thick(c, [arc_pts(cx + s * 0.05, cy, s * k, -50, 50) for k in (0.3, 0.58)], w=1.3)
        else:
            cross_out(c, cx, cy, s)
    elif name in ("btnMusicOn", "btnMusicOff"):
        note(c, cx, cy, s)
        if name == "btnMusicOff":
            cross_out(c, cx, cy, s)
    elif name == "btnExit":
        thick(c, [[(cx - s * 0.42, cy - s * 0.42), (cx + s * 0.42, cy + s * 0.42)],
                  [(cx + s * 0.42, cy - s * 0.42), (cx - s * 0.42, cy + s * 0.42)]])
    elif name == "btnMenu":
        # The chooser's board with a game tile in each corner: the way back to the games. Its middle
        # stays plain white, a large even patch (a photo's compression keeps it as it is).
        rect(c, cx - s * 0.74, cy - s * 0.74, s * 1.48, s * 1.48, "#ffffff", r=s * 0.32, stroke_width=c.line * 0.9)
        q = s * 0.48
        for k, tint in enumerate(("red", "yellow", "cyan", "green")):
            tx, ty = cx + (k % 2 - 0.5) * s * 0.8, cy + (k // 2 - 0.5) * s * 0.8
            rect(c, tx - q / 2, ty - q / 2, q, q, tint, r=q * 0.28, stroke_width=c.line * 0.6)
    elif name == "btnOk":
        thick(c, [[(cx - s * 0.5, cy + s * 0.02), (cx - s * 0.12, cy + s * 0.42), (cx + s * 0.55, cy - s * 0.4)]])
    elif name == "btnBack":
        icon(c, poly([(cx - s * 0.6, cy), (cx - s * 0.02, cy - s * 0.55), (cx - s * 0.02, cy - s * 0.22),
                      (cx + s * 0.55, cy - s * 0.22), (cx + s * 0.55, cy + s * 0.22), (cx - s * 0.02, cy + s * 0.22),
                      (cx - s * 0.02, cy + s * 0.55)]))
    elif name == "btnHelp":
        # A question mark as a shape: a hook and a dot.
        thick(c, [arc_pts(cx, cy - s * 0.25, s * 0.3, 180, 390) + [(cx, cy + s * 0.12), (cx, cy + s * 0.22)]],
              w=2.0)
        circle(c, cx, cy + s * 0.52, s * 0.13, "#ffffff", stroke_width=c.line * 0.8)
    elif name == "btnRate":
        star(c, cx, cy + s * 0.05, s * 0.7, fill="#ffffff", inner=0.48)

"""The mosaic game: a cube dark or lit, and the sign between the grids, open or solved."""
from style import *


@sheet("mzkCube_strip2.png", shown=0.36)
def cube(c, i, n):
    # Frame 1 dark, frame 2 lit: a rounded, raised tile.
    colour = "#5b5f86" if i == 0 else "yellow"
    # a lighter outline than usual: ninety of them stand close together
    rect(c, 8, 12, 84, 84, darker(col(colour), 0.35), r=18, stroke_width=c.line * 0.5)
    rect(c, 8, 6, 84, 84, c.shaded(colour, light=0.5 if i else 0.25, shade=0.2), r=18, stroke_width=c.line * 0.5)
    ellipse(c, 34, 26, 16, 8, "#ffffff", outline=False, opacity=0.55 if i else 0.2, rotate=-25)


@sheet("mzkRavno_strip2.png", shown=0.3)
def sign(c, i, n):
    # Frame 1 solved (a green tick), frame 2 not yet (the two grids alike: an equals sign).
    colour = "green" if i == 0 else "orange"
    cx, cy = c.w / 2, c.h / 2
    rect(c, 12, 22, c.w - 24, c.h - 36, darker(col(colour), 0.3), r=34)
    rect(c, 12, 14, c.w - 24, c.h - 36, c.shaded(colour), r=34)
    if i == 0:
        line(c, [(cx - 42, cy - 4), (cx - 12, cy + 28), (cx + 44, cy - 36)], width=c.line * 3.2)
        line(c, [(cx - 42, cy - 4), (cx - 12, cy + 28), (cx + 44, cy - 36)], width=c.line * 1.8, colour="#ffffff")
    else:
        for dy in (-22, 18):
            rect(c, cx - 46, cy + dy - 12, 92, 24, "#ffffff", r=12)

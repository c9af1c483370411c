"""The mosaic game: a cube dark or lit, and the sign between the grids, solved or not yet."""
from style import *


@sheet("mzkCube_strip2.png", shown=0.36)
def cube(c, i, n):
    # Frame 1 dark, frame 2 lit: a rounded, raised tile in the house outline, with its glint.
    colour = "#5b5f86" if i == 0 else "yellow"
    rect(c, 10, 14, 80, 78, darker(col(colour), 0.35), r=18, stroke_width=c.line * 0.85)
    rect(c, 10, 8, 80, 78, c.shaded(colour, light=0.5 if i else 0.25, shade=0.2), r=18, stroke_width=c.line * 0.85)
    ellipse(c, 34, 27, 15, 7, "#ffffff", outline=False, opacity=0.7 if i else 0.25, rotate=-25)


@sheet("mzkRavno_strip2.png", shown=0.3)
def sign(c, i, n):
    # Frame 1 solved: a green disc with a white tick. Frame 2 not yet: a fat sky-blue arrow from the
    # pattern on the left to the grid on the right, "make this one like that one"; no round plate,
    # so it is never taken for the orange menu button.
    cx, cy = c.w / 2, c.h / 2
    if i == 0:
        r = c.w * 0.4
        circle(c, cx, cy + 6, r, darker(col("green"), 0.3))
        circle(c, cx, cy, r, c.shaded("green"))
        line(c, [(cx - 38, cy - 2), (cx - 10, cy + 26), (cx + 40, cy - 30)], width=c.line * 3.0)
        line(c, [(cx - 38, cy - 2), (cx - 10, cy + 26), (cx + 40, cy - 30)], width=c.line * 1.7, colour="#ffffff")
        ellipse(c, cx - r * 0.42, cy - r * 0.5, r * 0.3, r * 0.14, "#ffffff", outline=False, opacity=0.5, rotate=-30)
    else:
        x0, x1 = 16, c.w - 18
        pts = [(x0, cy - 20), (x1 - 52, cy - 20), (x1 - 52, cy - 52), (x1, cy), (x1 - 52, cy + 52),
               (x1 - 52, cy + 20), (x0, cy + 20)]
        path(c, poly([(x + 0, y + 8) for x, y in pts]), fill=darker(col("cyan"), 0.35), stroke_linejoin="round")
        path(c, poly(pts), fill=c.shaded("cyan", light=0.5), stroke_linejoin="round")
        ellipse(c, x0 + 34, cy - 9, 22, 5, "#ffffff", outline=False, opacity=0.6)

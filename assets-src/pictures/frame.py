"""What every game's frame shows beyond the button sheet: the photo button of the pause panel."""
from style import *


@picture("btnFoto.png", shown=0.6)
def photo(c):
    cx, cy, r = round_button(c, "purple")
    s = r * 0.78
    rect(c, cx - s * 0.62, cy - s * 0.34, s * 1.24, s * 0.84, "#ffffff", r=s * 0.14, stroke_width=c.line * 0.8)
    rect(c, cx - s * 0.22, cy - s * 0.5, s * 0.44, s * 0.2, "#ffffff", r=s * 0.06, stroke_width=c.line * 0.8)
    circle(c, cx, cy + s * 0.08, s * 0.27, c.shaded("cyan"), stroke_width=c.line * 0.8)
    circle(c, cx - s * 0.08, cy, s * 0.07, "#ffffff", outline=False)

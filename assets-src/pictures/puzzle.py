"""The food puzzle game: a kitchen table cloth and the ten foods, drawn in full colour (the game
darkens them itself to make the silhouettes)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from style import *  # noqa: E402
import _learning as food  # noqa: E402

FOODS = {
    "ananas.png": food.pineapple,
    "apple.png": food.apple,
    "baklajan.png": food.eggplant,
    "banana.png": food.banana,
    "grusha.png": food.pear,
    "klubnika.png": food.strawberry,
    "lemon.png": lambda c, x, y, s: food.citrus(c, x, y, s, "yellow", lemon=True),
    "morkov.png": food.carrot,
    "mushroom.png": food.mushroom,
    "pepper.png": food.pepper,
}


def food_picture(draw):
    def fn(c):
        # small enough that leaves and stalks above the fruit stay inside the picture
        s = c.w * 0.78
        draw(c, c.w / 2, c.h / 2 + s * 0.06, s)
    return fn


for _file, _draw in FOODS.items():
    picture(_file, shown=0.6)(food_picture(_draw))


@picture("fonPuzzle.jpg")
def background(c):
    rect(c, 0, 0, c.w, c.h, "#fff1d6", outline=False)
    for i in range(0, 24):
        x = i * 40
        rect(c, x, 0, 20, c.h, "#ffd7c2", outline=False, opacity=0.6)
    for j in range(0, 16):
        rect(c, 0, j * 40, c.w, 20, "#ffd7c2", outline=False, opacity=0.45)
    ellipse(c, c.w / 2, c.h / 2, c.w * 0.4, c.h * 0.44, "#ffffff", outline=False, opacity=0.55)
    ellipse(c, c.w / 2, c.h / 2, 90, 90, c.shaded("cream"), stroke=col("wood_light"), stroke_width=6)

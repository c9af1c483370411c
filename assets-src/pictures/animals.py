"""The animals game: a sunny clearing where forest meets zoo, and ten round, friendly animals sitting
face on. Each sheet is one call: the animal rests (frame 1), lifts with its mouth open, does its own
move (the owl spreads its wings, the elephant raises its trunk, the frog puffs its throat, the monkey
throws up its arms) and settles back to the same rest (frame 12)."""
import math
import random

from style import *

# name: fur, belly and muzzle, inner ear, the scale the scene shows it at
ANIMALS = {
    "volf": dict(fur="#8e99a6", belly="#dfe4ea", ear="#f2b6c0", shown=0.3),
    "kaban": dict(fur="#a06a48", belly="#d09a72", ear="#e6a88a", shown=0.3),
    "koza": dict(fur="#f4f1ea", belly="#ffffff", ear="#f5c2c8", shown=0.3),
    "bear": dict(fur="#a0683a", belly="#e0b07d", ear="#e7b48a", shown=0.5),
    "monkey": dict(fur="#8a5a35", belly="#f0cfa5", ear="#f0cfa5", shown=0.3),
    "osel": dict(fur="#9d9aa6", belly="#e4e2ea", ear="#f2c0c8", shown=0.5),
    "sova": dict(fur="#a87446", belly="#f1d7a8", ear="#a87446", shown=0.3),
    "tiger": dict(fur="#f39a2b", belly="#fff4e2", ear="#ffd1a8", shown=0.5),
    "slon": dict(fur="#9fb0c4", belly="#c9d5e2", ear="#f2c0cc", shown=0.6),
    "frog": dict(fur="#6cc24a", belly="#d5f0a8", ear="#6cc24a", shown=0.3),
}


def _pt(*v):
    return tuple(fmt(float(x)) for x in v)


def ear(c, x, y, r, fur, inner, kind, side):
    if kind == "pointy":
        tip = (x + side * r * 0.35, y - r * 1.5)
        path(c, poly([(x - r * 0.75, y + r * 0.2), tip, (x + r * 0.75, y + r * 0.2)]), fill=c.shaded(fur))
        path(c, poly([(x - r * 0.38, y), (tip[0], tip[1] + r * 0.55), (x + r * 0.38, y)]), fill=inner, outline=False)
    elif kind == "long":
        # Set wide apart and leaning out, as a donkey's do.
        ellipse(c, x + side * r * 0.9, y - r * 0.9, r * 0.42, r * 1.2, c.shaded(fur), rotate=side * 38)
        ellipse(c, x + side * r * 0.9, y - r * 0.85, r * 0.2, r * 0.8, inner, outline=False, rotate=side * 38)
    elif kind == "floppy":
        ellipse(c, x + side * r * 0.7, y + r * 0.1, r * 0.85, r * 0.4, c.shaded(fur), rotate=side * 25)
        ellipse(c, x + side * r * 0.7, y + r * 0.12, r * 0.5, r * 0.2, inner, outline=False, rotate=side * 25)
    elif kind == "round":
        circle(c, x, y, r, c.shaded(fur))
        circle(c, x, y, r * 0.55, inner, outline=False)
    elif kind == "big":  # the elephant's
        ellipse(c, x + side * r * 0.6, y + r * 0.6, r * 1.15, r * 1.35, c.shaded(fur), rotate=side * -10)
        ellipse(c, x + side * r * 0.65, y + r * 0.65, r * 0.7, r * 0.9, inner, outline=False, rotate=side * -10)


def mouth(c, x, y, w, p):
    """A smile at rest, an open calling mouth as p grows."""
    if p < 0.15:
        path(c, "M%s %s Q%s %s %s %s" % _pt(x - w, y, x, y + w * 0.8, x + w, y), stroke_width=c.line * 0.8)
        return
    ellipse(c, x, y + w * 0.35 * p, w * (0.6 + 0.3 * p), w * 0.95 * p, "#8a2f3b", stroke_width=c.line * 0.8)
    ellipse(c, x, y + w * 0.75 * p, w * 0.45, w * 0.35 * p, "#f07d8f", outline=False)


def animal(c, name, i, n):
    a = ANIMALS[name]
    fur, belly, inner = a["fur"], a["belly"], a["ear"]
    w, h = c.w, c.h
    t = i / (n - 1)
    p = math.sin(math.pi * ease_in_out(t))  # 0 at rest (first and last frame), 1 at the height of the call
    lift = -h * 0.045 * p
    cx = w / 2
    hr = min(w * 0.3, h * 0.24)                     # head radius
    hy = h * 0.4 + lift                              # head centre
    by = h * 0.74 + lift * 0.6                       # body centre
    brx, bry = min(w * 0.3, hr * 1.05), h * 0.2

    # A soft shadow on the ground that shrinks as the animal lifts.
    ellipse(c, cx, h * 0.95, brx * (1.1 - 0.25 * p), h * 0.025, "#000000", outline=False, opacity=0.15)

    # Behind the body: the monkey's tail, the elephant's ears, the owl's wings.
    if name == "monkey":
        path(c, "M%s %s C%s %s %s %s %s %s" % _pt(cx + brx * 0.8, by + bry * 0.5, cx + brx * 1.6, by, cx + brx * 1.3,
                                                   by - bry * 1.4, cx + brx * 0.9, by - bry * 1.1),
             stroke=INK, stroke_width=hr * 0.22 + c.line * 1.2, stroke_linecap="round")
        path(c, "M%s %s C%s %s %s %s %s %s" % _pt(cx + brx * 0.8, by + bry * 0.5, cx + brx * 1.6, by, cx + brx * 1.3,
                                                   by - bry * 1.4, cx + brx * 0.9, by - bry * 1.1),
             stroke=col(fur), stroke_width=hr * 0.22, stroke_linecap="round")
    if name == "volf":
        # A big bushy tail with a pale tip, the wolf's mark even when small.
        tail = smooth([(cx + brx * 0.6, by + bry * 0.6), (cx + brx * 1.25, by + bry * 0.2), (cx + brx * 1.55, by - bry * 0.7),
                       (cx + brx * 1.35, by - bry * 1.15), (cx + brx * 1.05, by - bry * 0.5), (cx + brx * 0.7, by)])
        path(c, tail, fill=c.shaded(darker(fur, 0.08)))
        path(c, smooth([(cx + brx * 1.5, by - bry * 0.7), (cx + brx * 1.35, by - bry * 1.15), (cx + brx * 1.12, by - bry * 0.75),
                        (cx + brx * 1.32, by - bry * 0.6)]), fill=belly, outline=False)
    if name == "slon":
        for s in (-1, 1):
            ear(c, cx + s * hr * 0.85, hy - hr * 0.35, hr * 0.62, fur, inner, "big", s)
    if name == "sova":
        for s in (-1, 1):
            ang = s * (20 + 60 * p)
            ellipse(c, cx + s * (brx * 0.9 + hr * 0.2 * p), by - bry * 0.2, hr * 0.3, bry * 0.95, c.shaded(darker(fur, 0.1)),
                    rotate=ang)
    if name == "tiger":
        path(c, "M%s %s C%s %s %s %s %s %s" % _pt(cx + brx * 0.7, by + bry * 0.7, cx + brx * 1.5, by + bry * 0.6,
                                                   cx + brx * 1.4, by - bry * 0.6, cx + brx * 1.1, by - bry * 0.9),
             stroke=col(fur), stroke_width=hr * 0.14, stroke_linecap="round")

    # The body with its light belly, and two feet.
    for s in (-1, 1):
        ellipse(c, cx + s * brx * 0.45, h * 0.9 + lift * 0.3, brx * 0.32, h * 0.05, c.shaded(darker(fur, 0.05)))
    ellipse(c, cx, by, brx, bry, c.shaded(fur))
    ellipse(c, cx, by + bry * 0.15, brx * 0.62, bry * 0.7, belly, outline=False)
    if name == "tiger":
        for k in (-1, 0, 1):
            path(c, "M%s %s Q%s %s %s %s" % _pt(cx - brx * 0.95, by + k * bry * 0.4, cx - brx * 0.7,
                                                 by + k * bry * 0.4 + bry * 0.05, cx - brx * 0.55, by + k * bry * 0.45),
                 stroke=INK, stroke_width=c.line * 0.9)
            path(c, "M%s %s Q%s %s %s %s" % _pt(cx + brx * 0.95, by + k * bry * 0.4, cx + brx * 0.7,
                                                 by + k * bry * 0.4 + bry * 0.05, cx + brx * 0.55, by + k * bry * 0.45),
                 stroke=INK, stroke_width=c.line * 0.9)

    # Arms: up in the air for the monkey's call, resting on the belly for the others.
    if name not in ("sova", "frog"):
        for s in (-1, 1):
            up = p if name == "monkey" else 0.25 * p
            ax, ay = cx + s * brx * 0.85, by - bry * 0.35
            ex = ax + s * brx * (0.25 + 0.35 * up)
            ey = ay + bry * 0.5 - bry * 1.6 * up
            line(c, [(ax, ay), (ex, ey)], width=hr * 0.3, colour=INK)
            line(c, [(ax, ay), (ex, ey)], width=hr * 0.3 - c.line * 1.6, colour=darker(fur, 0.05))

    # Ears behind the head.
    # The small ones (shown at 0.3) each carry one big mark: the wolf tall ears, the boar a bristly
    # crest and tusks, the monkey big ears at its sides, the goat horns and a beard.
    kinds = {"volf": "pointy", "kaban": "pointy", "koza": "floppy", "bear": "round", "monkey": "round",
             "osel": "long", "tiger": "round"}
    if name == "kaban":
        for k in range(-2, 3):
            bx_ = cx + k * hr * 0.22
            path(c, poly([(bx_ - hr * 0.16, hy - hr * 0.8), (bx_ + k * hr * 0.06, hy - hr * (1.25 - 0.08 * abs(k))),
                          (bx_ + hr * 0.16, hy - hr * 0.8)]), fill=c.shaded(darker(fur, 0.35)))
    if name in kinds:
        for s in (-1, 1):
            kind = kinds[name]
            ex = cx + s * hr * (0.95 if kind in ("round", "floppy") else 0.62)
            ey = hy - hr * (0.15 if kind == "floppy" else 0.7)
            r = hr * (0.36 if kind == "round" else 0.4)
            if name == "volf":
                ex, ey, r = cx + s * hr * 0.55, hy - hr * 0.62, hr * 0.42
            elif name == "kaban":
                ex, ey, r = cx + s * hr * 0.85, hy - hr * 0.45, hr * 0.3
            elif name == "monkey":
                ex, ey, r = cx + s * hr * 1.08, hy - hr * 0.05, hr * 0.46
            elif name == "koza":
                ex, r = cx + s * hr * 0.8, hr * 0.36
            elif name == "osel":
                ey = hy - hr * 0.5
            ear(c, ex, ey, r, fur, inner, kind, s)
    if name == "koza":
        for s in (-1, 1):
            horn = "M%s %s Q%s %s %s %s" % _pt(cx + s * hr * 0.3, hy - hr * 0.75, cx + s * hr * 0.5, hy - hr * 1.35,
                                               cx + s * hr * 1.05, hy - hr * 1.15)
            path(c, horn, stroke=INK, stroke_width=hr * 0.26 + c.line * 1.2, stroke_linecap="round")
            path(c, horn, stroke=col("#c9a46a"), stroke_width=hr * 0.26, stroke_linecap="round")

    # The head: the owl's is part of its round body, the frog's is wide and low.
    if name == "frog":
        ellipse(c, cx, hy + hr * 0.25, hr * 1.25, hr * 0.85, c.shaded(fur))
        for s in (-1, 1):
            circle(c, cx + s * hr * 0.6, hy - hr * 0.45, hr * 0.42, c.shaded(fur))
        # The throat puffs out with the croak.
        ellipse(c, cx, hy + hr * 0.95, hr * (0.45 + 0.35 * p), hr * (0.2 + 0.35 * p), c.shaded(belly), stroke_width=c.line * 0.7)
        for s in (-1, 1):
            ellipse(c, cx + s * hr * 0.6, hy - hr * 0.45, hr * 0.22, hr * 0.24, "#ffffff", stroke_width=c.line * 0.6)
            circle(c, cx + s * hr * 0.6, hy - hr * 0.42, hr * 0.13, INK, outline=False)
            circle(c, cx + s * hr * 0.6 - hr * 0.05, hy - hr * 0.48, hr * 0.05, "#ffffff", outline=False)
        for s in (-1, 1):
            ellipse(c, cx + s * hr * 0.85, hy + hr * 0.3, hr * 0.14, hr * 0.08, "cheek", outline=False, opacity=0.75)
        mouth(c, cx, hy + hr * 0.3, hr * 0.55, p)
        return
    if name == "sova":
        circle(c, cx, hy + hr * 0.1, hr * 1.05, c.shaded(fur))
        for s in (-1, 1):
            path(c, poly([(cx + s * hr * 0.45, hy - hr * 0.75), (cx + s * hr * 0.85, hy - hr * 1.25),
                          (cx + s * hr * 0.9, hy - hr * 0.5)]), fill=c.shaded(fur))
            circle(c, cx + s * hr * 0.42, hy, hr * 0.42, belly, stroke_width=c.line * 0.6)
        face(c, cx, hy, hr * 1.7, eye_gap=0.5, smile=False, cheeks=False, blink=p > 0.9)
        path(c, poly([(cx - hr * 0.14, hy + hr * 0.3), (cx + hr * 0.14, hy + hr * 0.3), (cx, hy + hr * (0.55 + 0.1 * p))]),
             fill="orange", stroke_width=c.line * 0.6)
        return

    head = Sub(c)
    circle(c, cx, hy, hr, c.shaded(fur))
    if name == "tiger":
        for s in (-1, 1):
            for k in range(2):
                line(c, [(cx + s * hr * 0.98, hy - hr * 0.2 + k * hr * 0.3), (cx + s * hr * 0.7, hy - hr * 0.1 + k * hr * 0.3)],
                     width=c.line * 0.9)
        line(c, [(cx, hy - hr), (cx, hy - hr * 0.7)], width=c.line * 0.9)
        line(c, [(cx - hr * 0.2, hy - hr * 0.95), (cx - hr * 0.15, hy - hr * 0.72)], width=c.line * 0.9)
        line(c, [(cx + hr * 0.2, hy - hr * 0.95), (cx + hr * 0.15, hy - hr * 0.72)], width=c.line * 0.9)
    if name == "monkey":
        # A pale heart-shaped face: two rounds about the eyes over a wide muzzle.
        for s_ in (-1, 1):
            circle(c, cx + s_ * hr * 0.3, hy - hr * 0.12, hr * 0.42, belly, outline=False)
        ellipse(c, cx, hy + hr * 0.38, hr * 0.6, hr * 0.45, belly, outline=False)
    if name == "osel":
        # A tuft of mane between the ears and a long pale muzzle.
        for k in (-1, 0, 1):
            ellipse(c, cx + k * hr * 0.16, hy - hr * 0.95, hr * 0.12, hr * 0.22, darker(fur, 0.35), rotate=k * 20,
                    stroke_width=c.line * 0.5)
        ellipse(c, cx, hy + hr * 0.5, hr * 0.62, hr * 0.45, belly, stroke_width=c.line * 0.6)
        for s_ in (-1, 1):
            ellipse(c, cx + s_ * hr * 0.2, hy + hr * 0.45, hr * 0.06, hr * 0.09, INK, outline=False)
    if name == "bear" or name == "tiger":
        ellipse(c, cx, hy + hr * 0.42, hr * 0.5, hr * 0.36, belly, stroke_width=c.line * 0.6)
    if name == "volf":
        # A long pale snout.
        ellipse(c, cx, hy + hr * 0.5, hr * 0.4, hr * 0.5, c.shaded(belly), stroke_width=c.line * 0.6)
    if name == "koza":
        path(c, smooth([(cx - hr * 0.3, hy + hr * 0.8), (cx + hr * 0.3, hy + hr * 0.8), (cx + hr * 0.12, hy + hr * 1.3),
                        (cx, hy + hr * 1.55), (cx - hr * 0.12, hy + hr * 1.3)]), fill="#d9cdb6", stroke_width=c.line * 0.6)
    # Eyes and cheeks from the face kit; the mouth opens with the call.
    face(c, cx, hy - hr * 0.12, hr * 1.25, smile=False, look=(0, -0.3 * p))
    if name == "kaban":
        # A wide flat snout with a big curved tusk on each side of it.
        ellipse(c, cx, hy + hr * 0.45, hr * 0.46, hr * 0.32, c.shaded("#d69a86"), stroke_width=c.line * 0.7)
        for s in (-1, 1):
            ellipse(c, cx + s * hr * 0.16, hy + hr * 0.45, hr * 0.08, hr * 0.12, INK, outline=False)
            path(c, "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _pt(
                cx + s * hr * 0.34, hy + hr * 0.74, cx + s * hr * 0.9, hy + hr * 0.76, cx + s * hr * 0.86, hy - hr * 0.1,
                cx + s * hr * 0.66, hy + hr * 0.5, cx + s * hr * 0.38, hy + hr * 0.5), fill="#fffaf0",
                 stroke_width=c.line * 0.6)
        mouth(c, cx, hy + hr * 0.82, hr * 0.2, p)
    elif name == "slon":
        # The trunk hangs down at rest and swings up beside the head to trumpet.
        def lerp(r, u):
            return (r[0] + (u[0] - r[0]) * p, r[1] + (u[1] - r[1]) * p)
        pts = [lerp(r, u) for r, u in (((0, 0.15), (0, 0.15)), ((-0.05, 0.7), (0.05, 0.9)),
                                        ((0.05, 1.1), (1.0, 0.95)), ((0.25, 1.2), (1.2, -0.05)))]
        d = "M%s %s C%s %s %s %s %s %s" % _pt(*[v for x, y in pts for v in (cx + x * hr, hy + y * hr)])
        path(c, d, stroke=INK, stroke_width=hr * 0.36 + c.line * 1.6, stroke_linecap="round")
        path(c, d, stroke=col(fur), stroke_width=hr * 0.36, stroke_linecap="round")
        mouth(c, cx - hr * 0.3, hy + hr * 0.55, hr * 0.16, p)
    else:
        nose_y = hy + hr * (0.3 if name in ("bear", "osel", "tiger", "volf") else 0.25)
        if name == "osel":
            nose_y += hr * 0.22
        elif name == "volf":
            nose_y += hr * 0.12
            ellipse(c, cx, nose_y, hr * 0.2, hr * 0.14, INK, outline=False)
        else:
            ellipse(c, cx, nose_y, hr * 0.14, hr * 0.1, INK, outline=False)
        mouth(c, cx, nose_y + hr * 0.2, hr * 0.2, p)
    head.wrap(transform="rotate(%s %s %s)" % _pt(-12 * p if name == "volf" else 0, cx, hy))


def _register(name):
    shown = ANIMALS[name]["shown"]
    # The small ones stay within 0.4 x SCALE even while held.
    @sheet("%s_strip12.png" % name, shown=shown, density=1 if shown <= 0.3 else None)
    def draw(c, i, n):
        animal(c, name, i, n)
    return draw


for _name in ANIMALS:
    _register(_name)


# Where the animals that are not on the open grass sit, in the background's units (its middle is the
# screen's middle and they are placed from it): the goat's feet near (540, 215), the monkey's near
# (860, 187), the owl's near (290, 252).
GOAT_FEET = (540, 215)
MONKEY_FEET = (860, 187)
OWL_FEET = (290, 252)


def soft_blob(c, x, y, r, colour, seed):
    """Background foliage: a pale fill and a light, thin edge, calmer than the animals' outline."""
    blob(c, x, y, r, mix(colour, "grass_light", 0.25), wobble=0.14, seed=seed, outline=False)
    c.items[-1] = c.items[-1].replace("/>", ' stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        darker(col(colour), 0.2), fmt(c.line * 0.45)), 1)


def branch(c, x0, x1, y, thick):
    edge = dict(stroke=col("wood_dark"), stroke_width=c.line * 0.55)
    path(c, smooth([(x0, y - thick * 0.3), ((x0 + x1) / 2, y - thick * 0.55), (x1, y - thick * 0.25), (x1 + 4, y + thick * 0.1),
                    (x1, y + thick * 0.45), ((x0 + x1) / 2, y + thick * 0.5), (x0, y + thick * 0.7)]),
         fill=c.shaded("wood", light=0.35), **edge)
    leaf(c, x1 - 10, y - thick * 0.3, 26, 50, "grass", outline=False)
    leaf(c, (x0 + x1) / 2, y - thick * 0.4, 22, -35, "grass", outline=False)


@picture("fonAnimals.jpg")
def clearing(c):
    # Sky and far hills, a forest edge on the left with the owl's branch, a rocky knoll in the middle
    # for the goat, a tree on the right with the monkey's branch over the zoo fence, and open grass
    # in front where the others stand.
    rnd = random.Random(21)
    sky(c)
    sun(c, c.w * 0.36, c.h * 0.1, c.h * 0.07)
    for fx, fy, fw in ((0.14, 0.14, 0.16), (0.66, 0.09, 0.18)):
        cloud(c, c.w * fx, c.h * fy, c.w * fw)
    hills(c, c.h * 0.4, c.h * 0.03, "grass_light", seed=3, waves=2)
    # the goat's knoll: grass over rock, its top flat where the goat stands
    gx, gy = GOAT_FEET
    path(c, smooth([(gx - 190, c.h * 0.56), (gx - 120, gy + 40), (gx - 50, gy + 2), (gx + 40, gy - 2), (gx + 110, gy + 30),
                    (gx + 200, c.h * 0.56)], closed=False) + " Z",
         fill=c.vertical([(0, mix("stone", "grass_light", 0.55)), (1, mix("stone", "grass", 0.45))]), stroke=darker(col("stone"), 0.2),
         stroke_width=c.line * 0.5)
    path(c, smooth([(gx - 150, gy + 52), (gx - 95, gy + 18), (gx - 40, gy - 1), (gx + 40, gy - 4), (gx + 100, gy + 22),
                    (gx + 150, gy + 46), (gx + 60, gy + 30), (gx, gy + 26), (gx - 80, gy + 40)]),
         fill=c.vertical([(0, "grass_light"), (1, "grass")]), stroke=darker(col("grass"), 0.2), stroke_width=c.line * 0.45)
    for dx, dy, r in ((-70, 70, 16), (40, 85, 20), (110, 70, 12), (-20, 110, 14)):
        ellipse(c, gx + dx, gy + dy, r * 1.4, r, c.shaded(lighter("stone", 0.2)), outline=False, opacity=0.8)
    # the forest edge, pale, with the owl's branch
    for k in range(7):
        x = rnd.uniform(-20, 300)
        y = c.h * rnd.uniform(0.32, 0.44)
        rect(c, x - 7, y + 10, 14, 90, c.shaded("wood", light=0.3), stroke=col("wood_dark"), stroke_width=c.line * 0.45)
        soft_blob(c, x, y, rnd.uniform(50, 70), "grass_dark", seed=k)
    ox, oy = OWL_FEET
    rect(c, ox + 40, oy - 40, 18, 190, c.shaded("wood", light=0.3), stroke=col("wood_dark"), stroke_width=c.line * 0.5)
    soft_blob(c, ox + 45, oy - 90, 62, "grass_dark", seed=40)
    branch(c, ox - 55, ox + 55, oy + 6, 16)
    # the zoo fence on the right
    for k in range(6):
        x = c.w - 300 + k * 60
        rect(c, x, c.h * 0.38, 14, 110, c.shaded("wood_light"), r=5, stroke=col("wood"), stroke_width=2.5)
    for y in (c.h * 0.42, c.h * 0.5):
        rect(c, c.w - 310, y, 320, 12, c.shaded("wood"), r=5, stroke=col("wood_dark"), stroke_width=2.5)
    # the monkey's tree: a trunk at the right edge and a long branch reaching out under the monkey
    mx, my = MONKEY_FEET
    path(c, poly([(c.w - 58, c.h * 0.62), (c.w - 48, my - 60), (c.w - 10, my - 60), (c.w + 4, c.h * 0.62)]),
         fill=c.shaded("wood", light=0.3), stroke=col("wood_dark"), stroke_width=c.line * 0.55)
    for x, y, r in ((c.w - 40, my - 110, 70), (c.w - 120, my - 135, 55), (c.w + 10, my - 30, 50)):
        soft_blob(c, x, y, r, "grass_dark", seed=int(x + y))
    branch(c, mx - 70, c.w - 30, my + 8, 18)
    hills(c, c.h * 0.55, c.h * 0.02, "grass", seed=5, waves=3)
    for k in range(80):
        grass(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.62, c.h), c.h * 0.035, blades=4, seed=k,
              colour=mix("grass_dark", "grass", 0.25))
    for k in range(26):
        flower(c, rnd.uniform(0, c.w), rnd.uniform(c.h * 0.64, c.h * 0.98), c.h * 0.012 * rnd.uniform(0.8, 1.3),
               petals=rnd.choice(("white", "yellow", "pink")), outline=False, rotate=rnd.uniform(0, 72))

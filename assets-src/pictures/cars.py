"""The turned-tiles game: a road under a sky, and seven vehicles, each one picture cut into six tiles."""
import math

from style import *

W, H = 540, 360  # one whole picture: three tiles across, two down


def tiles_of(draw):
    """A sheet function that shows tile i of one whole picture: the picture moved so that the tile's
    part of it falls into the frame."""
    def frame(c, i, n):
        s = Sub(c)
        draw(c)
        s.wrap("translate(%d %d)" % (-(i % 3) * 180, -(i // 3) * 180))
    return frame


def backdrop(c, top, bottom, ground=None, ground_y=292):
    rect(c, 0, 0, W, H, c.vertical([(0, top), (1, bottom)]), outline=False)
    for x, y, w in ((90, 70, 120), (430, 55, 90)):
        cloud(c, x, y, w)
    if ground:
        # the ground's edge rolls a little, so the picture has no ruler-straight horizon
        pts = [(-10 + (W + 20) * k / 8, ground_y + 4 * math.sin(k * 1.3)) for k in range(9)]
        path(c, smooth(pts, closed=False) + " L%s %s L-10 %s Z" % (W + 10, H + 10, H + 10),
             fill=c.vertical([(0, lighter(col(ground), 0.2)), (1, ground)]), outline=False)


def wheel(c, x, y, r):
    circle(c, x, y, r, c.shaded("#4a4452", light=0.3))
    circle(c, x, y, r * 0.45, c.shaded("light_grey"), stroke_width=c.line * 0.6)


def window(c, x, y, w, h, r=10):
    rect(c, x, y, w, h, c.shaded("water_light", light=0.6), r=r)
    line(c, [(x + w * 0.2, y + h * 0.75), (x + w * 0.45, y + h * 0.2)], width=c.line * 0.9, colour="#ffffff",
         opacity=0.8)


def body(c, d, colour):
    path(c, d, fill=c.shaded(colour, light=0.4, shade=0.2, r=0.9))


def road(c):
    backdrop(c, "sky_high", "sky_low")
    hills(c, 262, 8, "grass_light", seed=4, waves=2, outline=False)
    rect(c, -10, 284, W + 20, 12, "grass", outline=False)
    pts = [(-10 + (W + 20) * k / 8, 292 + 3 * math.sin(k * 1.1)) for k in range(9)]
    path(c, smooth(pts, closed=False) + " L%s %s L-10 %s Z" % (W + 10, H + 10, H + 10),
         fill=c.vertical([(0, "#9aa1ab"), (1, "#7d8592")]), stroke=darker(col("grass"), 0.2), stroke_width=c.line * 0.5)
    for x in range(10, W, 110):
        rect(c, x, 322, 60, 10, "#ffffff", r=5, outline=False, opacity=0.8)


@sheet("firecar.png", shown=0.8)
def firecar(c, i, n):
    def draw(c):
        road(c)
        body(c, "M40 285 L40 170 Q40 150 60 150 L330 150 L330 285 Z", "red")
        body(c, "M330 285 L330 120 Q330 100 350 100 L430 100 Q455 100 470 130 L500 200 Q505 215 505 230 L505 285 Z",
             "red")
        window(c, 350, 118, 80, 70)
        # the ladder on the roof, and a rolled hose
        line(c, [(60, 128), (320, 102)], width=c.line * 2.2, colour="light_grey")
        line(c, [(60, 144), (320, 118)], width=c.line * 2.2, colour="light_grey")
        for k in range(9):
            x = 75 + k * 30
            y = 128 - (x - 60) * 26 / 260
            line(c, [(x, y), (x, y + 16)], width=c.line * 1.2, colour="light_grey")
        circle(c, 190, 215, 42, c.shaded("yellow"))
        circle(c, 190, 215, 22, c.shaded("orange"))
        rect(c, 395, 75, 34, 24, c.shaded("cyan", light=0.7), r=8)
        rect(c, 30, 262, 485, 22, c.shaded("light_grey"), r=8)
        for x in (110, 260, 440):
            wheel(c, x, 290, 38)
    tiles_of(draw)(c, i, n)


@sheet("medcar.png", shown=0.8)
def medcar(c, i, n):
    def draw(c):
        road(c)
        body(c, "M40 285 L40 120 Q40 100 60 100 L350 100 Q380 100 400 125 L470 200 Q490 210 495 235 L495 285 Z",
             "white")
        window(c, 345, 120, 70, 70)
        window(c, 240, 125, 80, 60)
        rect(c, 95, 150, 90, 30, "red", r=6)
        rect(c, 125, 120, 30, 90, "red", r=6)
        rect(c, 36, 222, 462, 16, "red", outline=False)
        rect(c, 180, 78, 50, 24, c.shaded("cyan", light=0.7), r=8)
        for x in (120, 410):
            wheel(c, x, 290, 40)
    tiles_of(draw)(c, i, n)


@sheet("policecar.png", shown=0.8)
def policecar(c, i, n):
    def draw(c):
        road(c)
        body(c, "M40 280 L40 210 Q40 185 70 180 L150 170 L200 110 Q212 98 230 98 L360 98 Q380 98 392 112 "
                "L440 172 L480 180 Q505 188 505 215 L505 280 Z", "blue")
        body(c, "M150 170 L200 110 Q212 98 230 98 L360 98 Q380 98 392 112 L440 172 Z", "white")
        window(c, 205, 115, 80, 52, r=8)
        window(c, 300, 115, 85, 52, r=8)
        rect(c, 250, 72, 36, 24, c.shaded("red", light=0.6), r=8)
        rect(c, 290, 72, 36, 24, c.shaded("blue", light=0.6), r=8)
        rect(c, 40, 212, 465, 20, "#ffffff", outline=False)
        for x in (130, 415):
            wheel(c, x, 282, 42)
    tiles_of(draw)(c, i, n)


@sheet("tank.png", shown=0.8)
def tank(c, i, n):
    def draw(c):
        backdrop(c, "sky_high", "sky_low", "grass", 290)
        # a friendly toy tank: a round turret with a face and a flower in its barrel
        path(c, smooth([(50, 230), (95, 205), (445, 205), (490, 230), (460, 300), (80, 300)]), fill=c.shaded("grass"))
        for x in range(110, 450, 58):
            wheel(c, x, 272, 24)
        body(c, "M60 215 L480 215 L460 185 L80 185 Z", "grass_dark")
        circle(c, 270, 150, 78, c.shaded("green", light=0.45))
        rect(c, 335, 118, 150, 30, c.shaded("green"), r=12)
        flower(c, 497, 133, 34, petals="pink", centre="yellow")
        face(c, 250, 145, 90, look=(0.4, 0))
    tiles_of(draw)(c, i, n)


@sheet("ship.png", shown=0.8)
def ship(c, i, n):
    def draw(c):
        backdrop(c, "sky_high", "sky_low", "water", 270)
        body(c, "M30 210 L510 210 L455 300 L85 300 Z", "red")
        rect(c, 60, 230, 420, 14, "#ffffff", outline=False)
        body(c, "M140 210 L140 140 Q140 125 155 125 L380 125 Q395 125 395 140 L395 210 Z", "white")
        for x in (165, 230, 295):
            circle(c, x + 20, 168, 20, c.shaded("water_light", light=0.6))
        rect(c, 320, 55, 50, 72, c.shaded("yellow"), r=8)
        rect(c, 320, 55, 50, 18, "ink", r=6, outline=False)
        for k in range(7):
            x = 20 + k * 80
            path(c, "M%d 320 Q%d 305 %d 320 T%d 320" % (x, x + 20, x + 40, x + 80), stroke="#ffffff",
                 stroke_width=c.line * 1.2)
    tiles_of(draw)(c, i, n)


@sheet("helicopter.png", shown=0.8)
def helicopter(c, i, n):
    def draw(c):
        backdrop(c, "sky_high", "sky_low", "grass", 315)
        line(c, [(60, 60), (480, 60)], width=c.line * 3.4)
        line(c, [(60, 60), (480, 60)], width=c.line * 1.8, colour="mid_grey")
        rect(c, 258, 60, 24, 40, "mid_grey")
        body(c, "M330 170 L500 140 L510 120 L525 120 L520 185 L340 215 Z", "orange")
        circle(c, 515, 150, 30, c.shaded("light_grey"), opacity=0.9)
        ellipse(c, 250, 180, 140, 85, c.shaded("orange", light=0.45))
        path(c, "M150 150 Q170 110 230 105 L230 185 L140 185 Q140 165 150 150 Z", fill=c.shaded("water_light", 0.6))
        face(c, 300, 175, 90, look=(-0.3, 0))
        for x in (170, 330):
            line(c, [(x, 255), (x, 290)], width=c.line * 1.6)
        line(c, [(120, 292), (380, 292)], width=c.line * 2.4)
        line(c, [(120, 292), (380, 292)], width=c.line * 1.1, colour="mid_grey")
    tiles_of(draw)(c, i, n)


@sheet("ufo.png", shown=0.8)
def ufo(c, i, n):
    def draw(c):
        rect(c, 0, 0, W, H, c.vertical([(0, "night_high"), (1, "night_low")]), outline=False)
        for k, (x, y) in enumerate(((40, 40), (110, 95), (480, 40), (505, 150), (60, 230), (430, 300), (250, 30))):
            star(c, x, y, 12 + k % 3 * 4, fill="yellow", rotate=k * 13)
        path(c, poly([(220, 210), (320, 210), (380, 340), (160, 340)]), fill=c.glow("sun_glow", 0.6), outline=False)
        ellipse(c, 270, 120, 95, 80, c.shaded("water_light", light=0.7), opacity=0.95)
        blob(c, 270, 112, 46, "green", wobble=0.04, seed=2)
        face(c, 270, 104, 66)
        ellipse(c, 270, 190, 230, 58, c.shaded("mid_grey", light=0.6))
        for k in range(6):
            circle(c, 110 + k * 64, 195, 13, c.shaded(["yellow", "pink", "cyan"][k % 3], light=0.6))
    tiles_of(draw)(c, i, n)


@picture("fonCars.jpg")
def background(c):
    rect(c, 0, 0, c.w, c.h, c.vertical([(0, "sky_high"), (1, "sky_low")]), outline=False)
    for x, y, w in ((130, 90, 150), (820, 70, 120), (520, 140, 90)):
        cloud(c, x, y, w)
    hills(c, 420, 18, "grass_light", seed=2, waves=2)
    hills(c, 480, 12, "grass", seed=3, waves=3)
    # A country road winding gently along the foot of the hills, its verge soft, not a ruler line.
    def edge(y0, amp, k):
        return [(-20 + (c.w + 40) * t / 12, y0 + amp * math.sin(t / 12 * math.pi * 2.2 + k)) for t in range(13)]
    top = edge(530, 10, 0.6)
    d = smooth(top, closed=False) + " L%s %s L-20 %s Z" % (fmt(float(c.w + 20)), fmt(float(c.h + 20)), fmt(float(c.h + 20)))
    path(c, d, fill=c.vertical([(0, "#b3b8bf"), (1, "#8d949e")]), stroke=darker(col("grass"), 0.2),
         stroke_width=c.line * 0.6)
    for k in range(0, 13, 2):
        t = k / 12
        x0 = -20 + (c.w + 40) * t
        y0 = 570 + 8 * math.sin(t * math.pi * 2.2 + 0.75)
        x1 = x0 + 58
        y1 = 570 + 8 * math.sin((x1 + 20) / (c.w + 40) * math.pi * 2.2 + 0.75)
        line(c, [(x0, y0), (x1, y1)], width=9, colour="#ffffff", opacity=0.75)
    for k in range(14):
        grass(c, 30 + k * 70, 530 + 10 * math.sin((30 + k * 70 + 20) / (c.w + 40) * math.pi * 2.2 + 0.6) + 2, 16,
              blades=4, seed=k, colour=mix("grass_dark", "grass", 0.3))
    rnd_flowers = [(60, 498), (240, 510), (700, 502), (900, 512), (400, 492)]
    for k, (x, y) in enumerate(rnd_flowers):
        flower(c, x, y, 10, petals=["pink", "yellow", "white"][k % 3], outline=False)

"""The 32 shared effects (start-up loads them all) and the calm music loop of the outdoor games."""
import numpy as np

from make_sounds import loop, sound
from synth import *


def blip(f0, f1, seconds, decay, curve=1.0):
    x = sine(sweep(f0, f1, seconds, curve), seconds)
    return x * expdecay(len(x), decay)


def tone(f, seconds, partials=((1, 1.0),), decay=0.3, attack=0.004):
    n = int(seconds * RATE)
    x = sum(a * sine(f * k, seconds) for k, a in partials)
    return x * env(n, attack=attack, decay=seconds, sustain=0, release=0.02) * expdecay(n, decay)


@sound("sndButton.ogg")
def button():
    # A soft wooden pop: a falling sine with a touch of filtered noise at the start.
    x = blip(900, 420, 0.09, 0.025, curve=0.6)
    n = noise(0.09, seed=2) * expdecay(int(0.09 * RATE), 0.004)
    return mixdown(x, 0.25 * lowpass(n, 3000))


@sound("bubble.ogg")
def bubble():
    return blip(380, 1500, 0.11, 0.04, curve=2.0)


@sound("sndBubbles.ogg")
def bubbles():
    rng = np.random.default_rng(4)
    total = 1.1
    parts = [at(blip(rng.uniform(300, 600), rng.uniform(1000, 1900), 0.09, 0.03, curve=2) * rng.uniform(0.5, 1),
                rng.uniform(0, total - 0.12), total) for _ in range(14)]
    return mixdown(*parts)


def rip(seed, f0, f1, seconds):
    n = int(seconds * RATE)
    x = noise(seconds, seed) * env(n, attack=0.02, decay=seconds * 0.8, release=0.03)
    x = lowpass(highpass(x, 300), sweep(f0, f1, seconds))
    return x + 0.3 * blip(f0 * 0.4, f1 * 0.2, seconds, seconds * 0.4)


@sound("otriv1_ogg.ogg")
def tear1():
    return rip(5, 800, 4000, 0.22)


@sound("otriv2_ogg.ogg")
def tear2():
    return rip(6, 1200, 3000, 0.28)


@sound("fart.ogg")
def fart():
    s = 0.55
    f = 85 + 25 * sine(7, s) + np.linspace(20, -15, int(s * RATE))
    ph = np.cumsum(f) / RATE
    saw = 2 * (ph % 1) - 1
    x = lowpass(saw, 700) * env(int(s * RATE), attack=0.03, decay=s, sustain=0.5, release=0.15)
    # The lowest rumble eased: a small speaker cannot play it, a big one would make it boom.
    return highpass(x + 0.1 * lowpass(noise(s, 7), 400), 90)


@sound("sndCoin.ogg")
def coin():
    partials = ((1, 1.0), (2, 0.3), (3, 0.12))
    a = tone(freq("B5"), 0.12, partials, decay=0.08)
    b = tone(freq("E6"), 0.45, partials, decay=0.18)
    return cat(a, b)


@sound("sndComplete.ogg")
def complete():
    # "Well done": a rising arpeggio on the vibraphone, round and warm (a glockenspiel was shrill),
    # its highs eased further so that it never rings in the ear.
    notes = [(0, 0.5, "C5", 84), (0.5, 0.5, "E5", 84), (1, 0.5, "G5", 88), (1.5, 1.5, "C6", 90),
             (1.5, 1.5, "E5", 70), (1.5, 1.5, "G5", 70)]
    return lowpass(fluid([(11, 0, notes)], 2.2, bpm=150), 3500)


@sound("sndVertolet.ogg", seamless=True)
def helicopter():
    # Played round and round while the helicopter flies: steady, with whole rotor beats (20 in
    # 1.6 s) and a hum of whole cycles, so the beat runs on through the seam.
    s = 1.6
    beat = 20 / s
    thump = (0.5 + 0.5 * np.sin(2 * np.pi * beat * t(s))) ** 3
    whoosh = loop_noise(s, 180, 1400, seed=8) * (0.25 + 0.75 * thump)
    hum = sum(a * sine(k * 110, s) for k, a in ((1, 0.5), (2, 0.25), (3, 0.12))) * (0.4 + 0.6 * thump)
    return 0.7 * whoosh + 0.5 * hum + 0.25 * sine(55, s) * thump


@sound("sndExplode.ogg")
def explode():
    # A soft boom: a crunchy burst that a small speaker can play over a falling low thud.
    s = 0.9
    n = int(s * RATE)
    crunch = lowpass(highpass(noise(s, 9), 150), sweep(2200, 200, s, 0.5)) * env(n, attack=0.006, decay=0.5)
    return crunch + 0.3 * blip(110, 55, s, 0.2) + 0.3 * blip(220, 100, s, 0.12)


@sound("sndGudok.ogg")
def honk():
    # A friendly low "bwoo-oop": not a scolding buzz.
    def horn(f, s):
        n = int(s * RATE)
        x = sum(a * sine(f * k, s) for k, a in ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.1)))
        return lowpass(x, 2200) * env(n, attack=0.03, decay=s, sustain=0.8, release=0.08)
    return cat(horn(freq("E3"), 0.22), silence(0.04), horn(freq("C3"), 0.35))


@sound("sndRocketStart.ogg")
def rocket():
    s = 0.9
    n = int(s * RATE)
    x = highpass(lowpass(noise(s, 10), sweep(400, 5000, s, 1.5)), 200)
    return x * env(n, attack=0.25, decay=s, sustain=0.7, release=0.25) + 0.15 * blip(200, 900, s, 0.6)


@sound("sndSalutBoom.ogg")
def firework():
    # A soft thump as the rocket opens, then a sparkle of small bright pings that thin out.
    s = 1.4
    n = int(s * RATE)
    thump = (lowpass(noise(s, 11), sweep(900, 120, s, 0.4)) * env(n, attack=0.012, decay=0.35)
             + 0.35 * blip(140, 70, s, 0.15) * env(n, attack=0.01, decay=s, sustain=1))
    rng = np.random.default_rng(12)
    sparkle = np.zeros(n)
    for _ in range(40):
        start = rng.uniform(0.12, 1.2)
        m = 0.12
        ping = sine(rng.uniform(1800, 4200), m) * env(int(m * RATE), attack=0.004, decay=m) * expdecay(int(m * RATE), 0.03)
        sparkle += at(ping * rng.uniform(0.3, 1.0) * np.exp(-(start - 0.12) / 0.5), start, s)
    return thump + 0.35 * sparkle


@sound("sndPig.ogg")
def oink():
    def grunt(s, f0, f1):
        n = int(s * RATE)
        f = sweep(f0, f1, s)
        ph = np.cumsum(f) / RATE
        pulse = (ph % 1 < 0.25).astype(float) - 0.25
        x = lowpass(pulse, 900) + 0.6 * lowpass(highpass(pulse, 600), 1400)
        return x * env(n, attack=0.015, decay=s, sustain=0.6, release=0.05)
    return cat(grunt(0.16, 200, 260), silence(0.05), grunt(0.2, 240, 180))


def buzz(f, s, seed):
    n = int(s * RATE)
    fm = f * (1 + 0.04 * sine(9, s) + 0.02 * sine(2.3, s))
    ph = np.cumsum(fm) / RATE
    saw = 2 * (ph % 1) - 1
    x = lowpass(saw, 1800) * env(n, attack=0.06, decay=s, sustain=0.8, release=0.15)
    return x * (0.8 + 0.2 * sine(3, s))


@sound("sndBee1.ogg")
def bee1():
    return buzz(210, 0.8, 1)


@sound("sndBee2.ogg")
def bee2():
    return buzz(290, 0.6, 2)


def piano(note):
    return fluid([(0, 0, [(0, 1.5, note, 100)])], 1.6, bpm=60)


for _file, _note in (("sndDo.ogg", "C4"), ("sndRe.ogg", "D4"), ("sndMi.ogg", "E4"), ("sndFa.ogg", "F4"),
                     ("sndSol.ogg", "G4"), ("sndLa.ogg", "A4"), ("sndSi.ogg", "B4")):
    sound(_file)(lambda _note=_note: piano(_note))


@sound("sndTic.ogg")
def tick():
    s = 0.06
    n = int(s * RATE)
    x = sine(2300, s) * expdecay(n, 0.008) + 0.4 * sine(1200, s) * expdecay(n, 0.012)
    return x + 0.2 * highpass(noise(s, 13), 2000) * expdecay(n, 0.002)


@sound("sndDuck.ogg")
def quack():
    def q(s, f0, f1):
        n = int(s * RATE)
        ph = np.cumsum(sweep(f0, f1, s)) / RATE
        saw = 2 * (ph % 1) - 1
        x = lowpass(saw, sweep(2600, 900, s)) + 0.5 * lowpass(highpass(saw, 900), 1800)
        return x * env(n, attack=0.01, decay=s, sustain=0.5, release=0.05)
    return cat(q(0.15, 420, 300), silence(0.06), q(0.18, 400, 270))


@sound("sndFishing.ogg")
def cast():
    s = 0.7
    n = int(s * RATE)
    whoosh = lowpass(highpass(noise(s, 14), 400), sweep(800, 3000, s)) * env(n, attack=0.2, decay=0.4, release=0.1)
    plop = at(blip(700, 250, 0.14, 0.05) + 0.3 * lowpass(noise(0.14, 15), 1200) * expdecay(int(0.14 * RATE), 0.02),
              0.52, s)
    return whoosh * 0.6 + plop


@sound("sndKlev.ogg")
def bite():
    b = blip(300, 900, 0.08, 0.03, curve=2)
    return cat(b, silence(0.07), 0.8 * b, silence(0.05))


def bell(program, note, s=2.0):
    return fluid([(program, 0, [(0, s * 0.8, note, 100)])], s, bpm=60)


@sound("sndBell.ogg")
def bell1():
    return bell(14, "G5")  # tubular bells


@sound("sndBell2.ogg")
def bell2():
    return lowpass(bell(8, "E5", 1.4), 4000)  # celesta, an octave down: round, not piercing


@sound("sndBell3.ogg")
def jingle():
    # Sleigh bells: clusters of high inharmonic rings, shaken three times.
    s = 1.0
    rng = np.random.default_rng(16)
    out = np.zeros(int(s * RATE))
    for shake in (0.0, 0.25, 0.5):
        for _ in range(7):
            f = rng.uniform(2500, 5200)
            m = 0.35
            ring = (sine(f, m) + 0.5 * sine(f * 1.47, m)) * expdecay(int(m * RATE), 0.07)
            out += at(ring * rng.uniform(0.3, 0.8), shake + rng.uniform(0, 0.04), s)
    return out


@sound("sndDeer.ogg")
def deer():
    # A friendly reindeer's snort-and-hum: breathy, low, short.
    s = 0.6
    n = int(s * RATE)
    snort = lowpass(highpass(noise(s, 17), 300), 1500) * env(n, attack=0.03, decay=0.18, release=0.05)
    hum = sum(a * sine(sweep(150 * k, 120 * k, s), s) for k, a in ((1, 1), (2, 0.5), (3, 0.2)))
    hum = lowpass(hum, 800) * env(n, attack=0.12, decay=s, sustain=0.6, release=0.15)
    return 0.6 * snort + at(hum, 0.12, s)


@sound("sndJump.ogg")
def boing():
    s = 0.35
    f = sweep(180, 620, s, 0.6) * (1 + 0.06 * sine(24, s))
    return sine(f, s) * env(int(s * RATE), attack=0.005, decay=s, sustain=0.2, release=0.08)


# ---------------------------------------------------------------- music
BPM_FON = 100
BAR_FON = 4 * 60 / BPM_FON


def pattern(chords, beats_per=4, velocity=70, octave_notes=None):
    out = []
    for i, ch in enumerate(chords):
        for k in range(beats_per):
            out.append((i * beats_per + k, 0.9, ch[k % len(ch)], velocity - (0 if k == 0 else 12)))
    return out


@loop("fon_ogg.ogg")
def outdoors():
    # Eight bars in G major, a flute over plucked strings and a soft bass: calm, for playing in.
    chords = [("G3", "B3", "D4"), ("C4", "E4", "G4"), ("D4", "F#4", "A4"), ("G3", "B3", "D4"),
              ("E3", "G3", "B3"), ("C4", "E4", "G4"), ("A3", "C4", "E4"), ("D4", "F#4", "A4")]
    bass = ["G2", "C3", "D3", "G2", "E2", "C3", "A2", "D3"]
    tune = [("D5", 1), ("B4", 1), ("G4", 2), ("E5", 1.5), ("D5", 0.5), ("C5", 2), ("A4", 1), ("B4", 1), ("C5", 1),
            ("A4", 1), ("B4", 3), ("D5", 1), ("B4", 1), ("G4", 1), ("E4", 2), ("G4", 1), ("C5", 1), ("E5", 1),
            ("D5", 1), ("C5", 1), ("A4", 1), ("C5", 1), ("B4", 1), ("A4", 2), ("F#4", 2)]
    mel, beat = [], 0.0
    for note, length in tune:
        mel.append((beat, length * 0.92, note, 88))
        beat += length
    plucks = []
    for i, ch in enumerate(chords):
        for k, b in enumerate((0, 1, 2, 3)):
            plucks.append((i * 4 + b + 0.5 * (k % 2 == 1), 0.45, ch[(k + 1) % 3], 58))
    low = [(i * 4 + b, 1.8, n, 72) for i, n in enumerate(bass) for b in (0, 2)]
    x = fluid([(73, 0, mel), (45, 1, plucks), (32, 2, low)], BAR_FON * 10, bpm=BPM_FON)
    return fold_loop(x, BAR_FON, 8)

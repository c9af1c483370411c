"""The ten calls of the animals game: short, soft and friendly, each recognisable by its shape
(a howl that rises and falls, a bleat that trembles, a hee-haw that swings between two pitches)."""
import numpy as np

from make_sounds import sound
from synth import *


def voice(f, seconds, partials=((1, 1.0), (2, 0.45), (3, 0.2)), vibrato=0.0, rate=5.5):
    """A warm voiced tone on a pitch curve f (Hz, a number or an array), with optional vibrato."""
    n = int(seconds * RATE)
    f = np.broadcast_to(np.asarray(f, dtype=float), (n,)).copy()
    if vibrato:
        f *= 1 + vibrato * np.sin(2 * np.pi * rate * t(seconds))
    return sum(a * sine(f * k, seconds) for k, a in partials)


def shaped(x, attack=0.04, release=0.12):
    return x * env(len(x), attack=attack, decay=len(x) / RATE, sustain=1.0, release=release)


def pitch(points, seconds):
    """A pitch curve through (time share, Hz) points."""
    ts = np.linspace(0, 1, int(seconds * RATE))
    xs, fs = zip(*points)
    return np.interp(ts, xs, fs)


@sound("Volk.ogg")
def wolf():
    # A howl: it rises, holds with a little waver, and falls away.
    s = 1.5
    f = pitch([(0, 330), (0.25, 520), (0.7, 560), (1, 380)], s)
    return lowpass(shaped(voice(f, s, vibrato=0.012), attack=0.12, release=0.4), 2200)


@sound("Kaban.ogg")
def boar():
    # Two snuffly grunts: a low buzz with breathy noise.
    def grunt(seed):
        s = 0.22
        f = pitch([(0, 120), (0.5, 150), (1, 100)], s)
        buzz = voice(f, s, partials=((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3)))
        breath = lowpass(noise(s, seed=seed), 900) * 0.6
        return shaped(buzz + breath, attack=0.02, release=0.08)
    return mixdown(at(grunt(1), 0.0, 0.7), at(grunt(2), 0.32, 0.7))


@sound("Koza.ogg")
def goat():
    # A bleat: "meh-eh-eh", trembling quickly.
    s = 0.8
    f = pitch([(0, 480), (0.2, 520), (1, 440)], s)
    x = voice(f, s, partials=((1, 1.0), (2, 0.6), (3, 0.35), (4, 0.15)))
    tremble = 0.6 + 0.4 * np.sin(2 * np.pi * 11 * t(s))
    return lowpass(shaped(x * tremble, attack=0.03, release=0.2), 2600)


@sound("Medved.ogg")
def bear():
    # A deep, friendly rumble that swells and settles.
    s = 1.0
    f = pitch([(0, 95), (0.4, 120), (1, 85)], s)
    x = voice(f, s, partials=((1, 1.0), (2, 0.8), (3, 0.5), (5, 0.2)), vibrato=0.03, rate=9)
    x += lowpass(noise(s, seed=5), 500) * 0.5
    return lowpass(shaped(x, attack=0.15, release=0.3), 1200)


@sound("Obezyana.ogg")
def monkey():
    # Quick excited hoots, each sliding up.
    total = 1.0
    parts = []
    for k in range(5):
        s = 0.14
        f = sweep(420 + 40 * k, 820 + 60 * k, s, curve=0.7)
        parts.append(at(shaped(voice(f, s), attack=0.01, release=0.05), 0.05 + k * 0.18, total))
    return lowpass(mixdown(*parts), 3000)


@sound("Osel.ogg")
def donkey():
    # Hee-haw, twice: a high breathy note and a low one.
    total = 1.6
    parts = []
    for k in range(2):
        hee = shaped(voice(pitch([(0, 620), (1, 700)], 0.3), 0.3, partials=((1, 1.0), (2, 0.5), (3, 0.4))),
                     attack=0.03, release=0.06)
        haw = shaped(voice(pitch([(0, 330), (1, 260)], 0.4), 0.4, partials=((1, 1.0), (2, 0.7), (3, 0.5))),
                     attack=0.03, release=0.12)
        parts.append(at(hee, k * 0.78, total))
        parts.append(at(haw, k * 0.78 + 0.32, total))
    return lowpass(mixdown(*parts), 2400)


@sound("Sova.ogg")
def owl():
    # Two soft hoots, the second a little longer.
    total = 1.2
    def hoot(s):
        return shaped(voice(pitch([(0, 400), (0.3, 420), (1, 360)], s), s, partials=((1, 1.0), (2, 0.1))),
                      attack=0.05, release=0.15)
    return mixdown(at(hoot(0.3), 0.0, total), at(hoot(0.5), 0.45, total))


@sound("Tigr.ogg")
def tiger():
    # A short roar, kept gentle: a growling tone under filtered breath.
    s = 0.9
    f = pitch([(0, 160), (0.3, 210), (1, 120)], s)
    x = voice(f, s, partials=((1, 1.0), (2, 0.8), (3, 0.6), (4, 0.4)), vibrato=0.04, rate=25)
    x += lowpass(noise(s, seed=9), 1400) * 0.7
    return lowpass(shaped(x, attack=0.06, release=0.35), 1800)


@sound("Slon.ogg")
def elephant():
    # A trumpet call: a bright, brassy note that rises and wavers.
    s = 1.0
    f = pitch([(0, 380), (0.2, 560), (0.8, 600), (1, 520)], s)
    x = voice(f, s, partials=tuple((k, 1.0 / k) for k in range(1, 8)), vibrato=0.02, rate=7)
    return lowpass(shaped(x, attack=0.06, release=0.25), 3200)


@sound("Zhaba.ogg")
def frog():
    # Ribbit: two short throaty croaks.
    total = 0.6
    def croak(s):
        f = pitch([(0, 240), (1, 200)], s)
        x = voice(f, s, partials=((1, 1.0), (2, 0.8), (3, 0.6), (4, 0.5)))
        pulses = 0.5 + 0.5 * np.sign(np.sin(2 * np.pi * 35 * t(s)))
        return shaped(x * pulses, attack=0.005, release=0.04)
    return lowpass(mixdown(at(croak(0.12), 0.0, total), at(croak(0.18), 0.2, total)), 2500)

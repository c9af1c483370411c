"""Sound recipes' toolkit (numpy): oscillators, envelopes, noise, simple filters, note tables
rendered with fluidsynth and the General MIDI soundfont, levelling and Ogg Vorbis output.

Every recipe returns a float array at RATE (mono, or shape (n, 2) for stereo) in -1..1;
make_sounds.py levels it and writes the .ogg.
"""
import math
import os
import struct
import subprocess
import tempfile

import numpy as np

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK_DB = -1.0          # no file peaks above this

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    """"C4" -> 60, "F#3" -> 54, "Bb5" -> 82; a number is returned as it is."""
    if isinstance(note, int):
        return note
    n = NOTE_NAMES[note[0].upper()]
    rest = note[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + n


def freq(note):
    return 440.0 * 2 ** ((midi(note) - 69) / 12)


def t(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def sine(f, seconds, phase=0.0):
    """f may be a number or an array (a sweep) of the same length."""
    n = int(seconds * RATE)
    f = np.broadcast_to(np.asarray(f, dtype=float), (n,))
    return np.sin(2 * np.pi * np.cumsum(f) / RATE + phase)


def sweep(f0, f1, seconds, curve=1.0):
    x = np.linspace(0, 1, int(seconds * RATE)) ** curve
    return f0 * (f1 / f0) ** x


def tri(f, seconds):
    s = sine(f, seconds)
    return 2 / np.pi * np.arcsin(s)


def noise(seconds, seed=1):
    return np.random.default_rng(seed).uniform(-1, 1, int(seconds * RATE))


def loop_noise(seconds, low, high, seed=1):
    """Noise between low and high Hz whose end joins its start (made in the frequency domain, so it
    repeats without a seam); peaks near 1."""
    n = int(seconds * RATE)
    f = np.fft.rfftfreq(n, 1 / RATE)
    rng = np.random.default_rng(seed)
    band = 1 / np.sqrt(1 + (low / np.maximum(f, 1e-9)) ** 4) / np.sqrt(1 + (f / high) ** 4)
    x = np.fft.irfft(band * np.exp(2j * np.pi * rng.uniform(0, 1, len(f))), n)
    return x / (np.abs(x).max() or 1)


def env(n, attack=0.005, decay=0.3, sustain=0.0, release=0.05, hold=0.0):
    """An attack-decay-sustain-release envelope of n samples (times in seconds)."""
    a, d, r, h = (int(v * RATE) for v in (attack, decay, release, hold))
    e = np.full(n, sustain, dtype=float)
    a = min(a, n)
    e[:a] = np.linspace(0, 1, a, endpoint=False) if a else e[:a]
    if a < n:
        e[a:a + h] = 1.0
        k = min(d, n - a - h)
        if k > 0:
            e[a + h:a + h + k] = sustain + (1 - sustain) * np.exp(-5 * np.linspace(0, 1, k))
    if r:
        r = min(r, n)
        e[n - r:] *= np.linspace(1, 0, r)
    return e


def expdecay(n, seconds):
    return np.exp(-np.arange(n) / (seconds * RATE))


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff in Hz (a number or an array)."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    a = 1 - np.exp(-2 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def highpass(x, cutoff):
    return x - lowpass(x, cutoff)


def fade(x, inn=0.003, out=0.01):
    x = np.array(x, dtype=float)
    a, b = int(inn * RATE), int(out * RATE)
    if a:
        x[:a] *= np.linspace(0, 1, a)[:, None] if x.ndim == 2 else np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)[:, None] if x.ndim == 2 else np.linspace(1, 0, b)
    return x


def silence(seconds):
    return np.zeros(int(seconds * RATE))


def cat(*parts):
    return np.concatenate(parts)


def mixdown(*parts):
    n = max(len(p) for p in parts)
    out = np.zeros(n)
    for p in parts:
        out[:len(p)] += p
    return out


def at(x, seconds, total):
    out = np.zeros(int(total * RATE))
    s = int(seconds * RATE)
    k = min(len(x), len(out) - s)
    out[s:s + k] += x[:k]
    return out


# ---------------------------------------------------------------- notes through fluidsynth
def _vlq(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.insert(0, (v & 0x7F) | 0x80)
        v >>= 7
    return bytes(out)


def write_midi(path, tracks, bpm=120, tpq=480):
    """tracks: list of (program, channel, [(start_beats, length_beats, note, velocity), ...])."""
    chunks = []
    tempo = int(60_000_000 / bpm)
    for k, (program, channel, notes) in enumerate(tracks):
        ev = []
        for start, length, note, vel in notes:
            ev.append((int(start * tpq), 1, 0x90 | channel, midi(note), vel))
            ev.append((int((start + length) * tpq), 0, 0x80 | channel, midi(note), 0))
        ev.sort()
        data = bytearray()
        if k == 0:
            data += b"\x00\xff\x51\x03" + tempo.to_bytes(3, "big")
        data += bytes([0, 0xC0 | channel, program])
        now = 0
        for tick, _, status, n, v in ev:
            data += _vlq(tick - now) + bytes([status, n, v])
            now = tick
        data += b"\x00\xff\x2f\x00"
        chunks.append(b"MTrk" + struct.pack(">I", len(data)) + bytes(data))
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), tpq) + b"".join(chunks))


def fluid(tracks, seconds, bpm=120, gain=0.6):
    """Renders note tracks (see write_midi) with the soundfont; returns stereo (n, 2) of `seconds`."""
    with tempfile.TemporaryDirectory() as d:
        mid, wav = os.path.join(d, "n.mid"), os.path.join(d, "n.raw")
        write_midi(mid, tracks, bpm)
        subprocess.run(["fluidsynth", "-ni", "-g", str(gain), "-r", str(RATE), "-T", "raw", "-O", "s16",
                        "-F", wav, SOUNDFONT, mid], check=True, capture_output=True)
        raw = np.fromfile(wav, dtype="<i2").astype(float) / 32768.0
    x = raw.reshape(-1, 2)
    n = int(seconds * RATE)
    if len(x) < n:
        x = np.vstack([x, np.zeros((n - len(x), 2))])
    return x[:n]


def fold_loop(x, bar_seconds, bars):
    """A loop of whole bars: what rings on past the end is folded onto the start, so the seam joins."""
    n = int(round(bar_seconds * bars * RATE))
    body = np.array(x[:n], dtype=float)
    tail = x[n:2 * n]
    body[:len(tail)] += tail
    return body


# ---------------------------------------------------------------- levelling and output
# Loudness as a small speaker plays it to a listener: the hearing weighting of broadcast loudness
# meters (a shelf that lifts the presence range, a high-pass under the lowest bass) after the roll-off
# of a tablet's speaker (a second-order high-pass at SPEAKER_HZ), so that a low sound is not levelled
# by bass that the speaker cannot play. An effect is as loud as its loudest WINDOW seconds (a chime
# that rings out is not quieter than a pop); a loop by its mean. The contract test measures the same.
EFFECT_LOUDNESS = -15.0   # LUFS, the loudest WINDOW of every effect
LOOP_LOUDNESS = -18.5     # LUFS, the mean of every music loop: a little under the effects
SPEAKER_HZ = 150.0
WINDOW = 0.4


def _biquad_coeffs(kind, fc, q, gain_db=0.0, rate=RATE):
    w0 = 2 * math.pi * fc / rate
    al, c = math.sin(w0) / (2 * q), math.cos(w0)
    if kind == "shelf":
        a = 10 ** (gain_db / 40)
        r = 2 * math.sqrt(a) * al
        b = [a * ((a + 1) + (a - 1) * c + r), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - r)]
        d = [(a + 1) - (a - 1) * c + r, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - r]
    else:  # high-pass
        b = [(1 + c) / 2, -(1 + c), (1 + c) / 2]
        d = [1 + al, -2 * c, 1 - al]
    return [v / d[0] for v in b], [v / d[0] for v in d]


# The weighting as biquads: (kind, corner Hz, Q, gain dB).
WEIGHTING = (("hp", SPEAKER_HZ, 0.7071, 0.0), ("shelf", 1681.9744509555319, 0.7071752369554193, 3.99984385397),
             ("hp", 38.13547087613982, 0.5003270373253953, 0.0))


def _weighting_response(taps=16384):
    """The weighting's impulse response (it has died away well inside `taps`)."""
    h = np.zeros(taps)
    h[0] = 1.0
    for kind, fc, q, g in WEIGHTING:
        b, a = _biquad_coeffs(kind, fc, q, g)
        y = np.zeros(taps)
        x1 = x2 = y1 = y2 = 0.0
        for i in range(taps):
            xi = h[i]
            yi = b[0] * xi + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
            x2, x1, y2, y1 = x1, xi, y1, yi
            y[i] = yi
        h = y
    return h


_RESPONSE = None


def weighted_power(x, loop=False):
    """Per-sample weighted power summed over the two speakers (a mono sound plays on both)."""
    global _RESPONSE
    if _RESPONSE is None:
        _RESPONSE = _weighting_response()
    x = np.asarray(x, dtype=float)
    chans = [x, x] if x.ndim == 1 else [x[:, k] for k in range(x.shape[1])]
    n = len(chans[0])
    h = _RESPONSE
    total = np.zeros(n)
    for ch in chans:
        if loop:  # the loop repeats: the filter runs round the seam
            hf = np.zeros(n)
            np.add.at(hf, np.arange(len(h)) % n, h)
            y = np.fft.irfft(np.fft.rfft(ch) * np.fft.rfft(hf), n)
        else:
            m = n + len(h)
            y = np.fft.irfft(np.fft.rfft(ch, m) * np.fft.rfft(h, m), m)[:n]
        total += y ** 2
    return total


def loudness(x, loop=False):
    """LUFS: a loop's mean, an effect's loudest WINDOW (its whole length when shorter)."""
    p = weighted_power(x, loop)
    if loop:
        ms = float(np.mean(p))
    else:
        w = max(1, min(len(p), int(WINDOW * RATE)))
        c = np.concatenate([[0.0], np.cumsum(p)])
        ms = float(np.max(c[w:] - c[:-w]) / w)
    return -0.691 + 10 * math.log10(max(ms, 1e-12))


def limit(x, ceiling, loop=False, hold=0.008):
    """A look-ahead peak limiter: the gain dips smoothly around each peak over the ceiling, so the
    level is kept without clipping; a loop's gain runs round its seam."""
    x = np.asarray(x, dtype=float)
    a = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(a, 1e-9))
    if need.min() >= 1.0:
        return x
    w = max(1, int(hold * RATE))
    pad = (lambda v: np.concatenate([v[-w:], v, v[:w]])) if loop else (lambda v: np.pad(v, w, mode="edge"))
    lo = np.lib.stride_tricks.sliding_window_view(pad(need), 2 * w + 1).min(axis=1)
    c = np.concatenate([[0.0], np.cumsum(pad(lo))])
    g = (c[2 * w + 1:] - c[:-2 * w - 1]) / (2 * w + 1)
    return x * (g if x.ndim == 1 else g[:, None])


def level(x, loop=False, effect=True, seamless=False):
    """Levels a recipe's samples to its loudness (an effect's or a loop's) under PEAK_DB; an effect
    that is not played round and round gets a short fade at both ends."""
    x = np.asarray(x, dtype=float)
    target = EFFECT_LOUDNESS if effect else LOOP_LOUDNESS
    ceiling = 10 ** (PEAK_DB / 20)
    round_ = loop or seamless
    if not round_:
        x = fade(x, 0.002, 0.008)
    for _ in range(4):  # the limiter takes a little loudness away: measure again
        x = x * 10 ** ((target - loudness(x, round_)) / 20)
        x = limit(x, ceiling * 0.98, round_)
        if abs(loudness(x, round_) - target) < 0.1:
            break
    return x


def write_ogg(path, x, quality=5):
    x = np.asarray(x, dtype=float)
    pcm = (np.clip(x, -1, 1) * 32767).astype("<i2")
    channels = 1 if pcm.ndim == 1 else pcm.shape[1]
    with tempfile.NamedTemporaryFile(suffix=".raw", delete=False) as f:
        f.write(pcm.tobytes())
        raw = f.name
    try:
        subprocess.run(["oggenc", "-Q", "-r", "-B", "16", "-C", str(channels), "-R", str(RATE), "-q", str(quality),
                        "-o", path, raw], check=True)
    finally:
        os.remove(raw)

"""The Christmas tree game's music, which starts once the tree is fully decorated."""
from make_sounds import loop
from synth import *

BPM = 108
BAR = 4 * 60 / BPM


@loop("christmas.ogg")
def christmas_music():
    # Eight bars in G major: a celesta tune over soft strings and a walking pizzicato bass, with sleigh-like
    # glockenspiel sparkles on the off-beats.
    prog = [("G3", "B3", "D4"), ("E3", "G3", "B3"), ("C4", "E4", "G4"), ("D4", "F#4", "A4")] * 2
    bass = ["G2", "E2", "C3", "D3"] * 2
    tune = [("D5", 1), ("G5", 0.5), ("F#5", 0.5), ("E5", 1), ("D5", 1),
            ("B4", 0.5), ("D5", 0.5), ("E5", 1), ("G5", 2),
            ("A5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("E5", 1),
            ("D5", 0.5), ("C5", 0.5), ("B4", 0.5), ("C5", 0.5), ("A4", 2),
            ("D5", 1), ("G5", 0.5), ("F#5", 0.5), ("E5", 1), ("D5", 1),
            ("B4", 0.5), ("D5", 0.5), ("G5", 1), ("B5", 2),
            ("A5", 0.5), ("B5", 0.5), ("G5", 1), ("E5", 1), ("C5", 1),
            ("A4", 0.5), ("C5", 0.5), ("F#5", 1), ("G5", 1), ("B4", 0.5), ("C5", 0.5)]  # up into the first D5
    mel, beat = [], 0.0
    for note, length in tune:
        mel.append((beat, length * 0.9, note, 92))
        beat += length
    # Pads held into the next bar and a bass that walks through the last one: no gap at the seam.
    pads = [(i * 4, 4.3, n, 40) for i, ch in enumerate(prog) for n in ch]
    low = [(i * 4 + b, 0.9, n, 78) for i, n in enumerate(bass) for b in (0, 2)] + [(29, 0.9, "A2", 70), (31, 0.9, "F#2", 70)]
    bells = [(i * 4 + b, 0.3, ch[2].replace("4", "6"), 38) for i, ch in enumerate(prog) for b in (1.5, 3.5)]
    x = fluid([(8, 0, mel), (48, 1, pads), (45, 2, low), (9, 3, bells)], BAR * 10, bpm=BPM)
    return fold_loop(x, BAR, 8)

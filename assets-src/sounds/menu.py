"""The menu's music, which plays on into the chooser."""
from make_sounds import loop
from synth import *

BPM = 116
BAR = 4 * 60 / BPM


@loop("music.ogg")
def menu_music():
    # Eight bars in C major: marimba tune, bouncy pizzicato bass, light chords; cheerful, not busy.
    prog = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 2
    bass = ["C3", "A2", "F2", "G2"] * 2
    tune = [("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C5", 0.5), ("D5", 1), ("E5", 1),
            ("C5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1), ("E5", 1),
            ("F5", 0.5), ("E5", 0.5), ("D5", 0.5), ("C5", 0.5), ("A4", 1), ("C5", 1),
            ("B4", 0.5), ("C5", 0.5), ("D5", 1), ("G4", 2),
            ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C5", 0.5), ("D5", 1), ("E5", 1),
            ("C5", 0.5), ("E5", 0.5), ("A5", 1), ("G5", 1), ("C6", 1),
            ("A5", 0.5), ("G5", 0.5), ("F5", 0.5), ("E5", 0.5), ("D5", 1), ("F5", 1),
            ("E5", 0.5), ("D5", 0.5), ("B4", 1), ("C5", 1), ("G4", 0.5), ("C5", 0.5)]  # up into the first E5
    mel, beat = [], 0.0
    for note, length in tune:
        mel.append((beat, length * 0.9, note, 96))
        beat += length
    # The last bar plays up to the seam: its chords and bass ring across it (folded onto the start).
    chords_end = [(31.5, 0.6, n, 44) for n in prog[-1]]
    chords = [(i * 4 + b, 0.4, n, 50) for i, ch in enumerate(prog) for b in (1, 3) for n in ch]
    low = [(i * 4 + b, 0.5, n if b % 2 == 0 else n.replace("2", "3"), 80) for i, n in enumerate(bass)
           for b in (0, 1, 2, 3)]
    low = [(b, l + (0.4 if b >= 28 else 0), n, v) for b, l, n, v in low] + [(31.5, 0.5, "B2", 72)]
    x = fluid([(12, 0, mel), (0, 1, chords + chords_end), (45, 2, low)], BAR * 10, bpm=BPM)
    return fold_loop(x, BAR, 8)

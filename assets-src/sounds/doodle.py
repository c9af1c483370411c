"""The doodle crowd's music: a light, rolling ride along, in G major."""
from make_sounds import loop
from synth import *

BPM = 132
BAR = 4 * 60 / BPM


@loop("musBikeRides.ogg")
def bike_rides():
    # Eight bars: a whistled-sounding flute tune over a bouncing bass and off-beat guitar chords.
    prog = [("G3", "B3", "D4"), ("E3", "G3", "B3"), ("C3", "E3", "G3"), ("D3", "F#3", "A3")] * 2
    bass = ["G2", "E2", "C2", "D2"] * 2
    tune = [("D5", 0.5), ("B4", 0.5), ("G4", 0.5), ("B4", 0.5), ("D5", 1), ("G5", 1),
            ("E5", 0.5), ("D5", 0.5), ("B4", 0.5), ("G4", 0.5), ("E4", 2),
            ("C5", 0.5), ("E5", 0.5), ("G5", 0.5), ("E5", 0.5), ("C5", 1), ("E5", 1),
            ("D5", 0.5), ("C5", 0.5), ("A4", 0.5), ("F#4", 0.5), ("A4", 2),
            ("D5", 0.5), ("B4", 0.5), ("G4", 0.5), ("B4", 0.5), ("D5", 1), ("B5", 1),
            ("A5", 0.5), ("G5", 0.5), ("E5", 0.5), ("D5", 0.5), ("E5", 2),
            ("C5", 0.5), ("D5", 0.5), ("E5", 0.5), ("G5", 0.5), ("F#5", 1), ("A5", 1),
            ("G5", 1), ("D5", 1), ("G4", 2)]
    mel, beat = [], 0.0
    for note, length in tune:
        mel.append((beat, length * 0.85, note, 92))
        beat += length
    chords = [(i * 4 + b + 0.5, 0.35, n, 48) for i, ch in enumerate(prog) for b in (0, 1, 2, 3) for n in ch]
    low = [(i * 4 + b, 0.45, n if b % 2 == 0 else n.replace("2", "3"), 82) for i, n in enumerate(bass)
           for b in (0, 1, 2, 3)]
    x = fluid([(73, 0, mel), (25, 1, chords), (33, 2, low)], BAR * 10, bpm=BPM)
    return fold_loop(x, BAR, 8)

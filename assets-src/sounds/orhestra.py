"""The orchestra's twenty sounds: two short phrases for each instrument, in C major so that any two
heard one after the other sound well together; each as long as the instrument's animation."""
from make_sounds import sound
from synth import *

BPM = 120

# Each instrument: its General MIDI program and channel (9 is the drum kit), and two phrases of
# (beat, length, note, velocity).
INSTRUMENTS = {
    "Skripka": (40, 0, [(0, 1, "E5", 90), (1, 1, "G5", 92), (2, 2, "C6", 96)],
                [(0, 0.5, "G5", 90), (0.5, 0.5, "F5", 88), (1, 0.5, "E5", 88), (1.5, 0.5, "D5", 86),
                 (2, 2, "C5", 94)]),
    "Garmon": (21, 0, [(0, 0.5, "C4", 90), (0, 0.5, "E4", 80), (1, 0.5, "G4", 90), (1, 0.5, "E4", 80),
                       (2, 0.5, "C4", 90), (2, 1, "E4", 80)],
               [(0, 0.5, "F4", 90), (0, 0.5, "A4", 80), (1, 0.5, "G4", 90), (1, 0.5, "B4", 80),
                (2, 1, "C5", 92), (2, 1, "E4", 80)]),
    # The tambourine's jingles over a soft hand-drum beat on the strong hits, for a rounder sound.
    "Buben": (0, 9, [(b * 0.5, 0.2, "F#3", 84 - (b % 2) * 20) for b in range(8)]
              + [(b, 0.2, "E4", 70) for b in range(4)],
              [(0, 0.2, "F#3", 90), (0.75, 0.2, "F#3", 66), (1, 0.2, "F#3", 90), (1.5, 0.2, "F#3", 66),
               (2, 0.2, "F#3", 90), (2.25, 0.2, "F#3", 66), (2.5, 0.2, "F#3", 66), (3, 0.4, "F#3", 94)]
              + [(b, 0.2, "E4", 70) for b in (0, 1, 2, 3)]),
    "Arfa": (46, 0, [(k * 0.25, 2, n, 88) for k, n in enumerate(["C4", "E4", "G4", "C5", "E5", "G5", "C6"])],
             [(k * 0.25, 2, n, 88) for k, n in enumerate(["C6", "A5", "F5", "C5", "A4", "F4", "C4"])]),
    "Gitara": (24, 0, [(k * 0.3, 2, n, 90) for k, n in enumerate(["C3", "G3", "C4", "E4", "G4"])],
               [(k * 0.3, 2, n, 90) for k, n in enumerate(["G2", "D3", "G3", "B3", "D4"])]),
    "Xylophone": (13, 0, [(k * 0.25, 0.3, n, 96) for k, n in enumerate(["C5", "D5", "E5", "G5", "A5", "G5", "E5", "C6"])],
                  [(k * 0.25, 0.3, n, 96) for k, n in enumerate(["G5", "E5", "C5", "E5", "D5", "B4", "G4", "C5"])]),
    "Sax": (65, 0, [(0, 0.75, "G4", 92), (0.75, 0.25, "A4", 88), (1, 0.5, "C5", 94), (1.5, 1.5, "E5", 96)],
            [(0, 0.5, "E5", 92), (0.5, 0.5, "D5", 90), (1, 0.5, "C5", 90), (1.5, 1.5, "A4", 94)]),
    "Baraban": (0, 9, [(0, 0.3, "C2", 112), (0.5, 0.3, "D2", 100), (1, 0.3, "C2", 112), (1.5, 0.3, "D2", 100),
                       (1.75, 0.3, "D2", 90)],
                [(0, 0.3, "C2", 112), (0.5, 0.2, "D2", 90), (0.75, 0.2, "D2", 90), (1, 0.3, "B1", 112),
                 (1.5, 0.3, "A1", 105)]),
    "Truba": (56, 0, [(0, 0.5, "C5", 96), (0.5, 0.5, "E5", 96), (1, 0.5, "G5", 100), (1.5, 1.5, "C6", 104)],
              [(0, 0.33, "G4", 96), (0.33, 0.33, "G4", 96), (0.66, 0.34, "G4", 96), (1, 2, "C5", 102)]),
    "Piano": (0, 0, [(0, 0.5, "C5", 90), (0.5, 0.5, "E5", 90), (1, 0.5, "G5", 92), (1.5, 1, "C6", 94),
                     (1.5, 1, "C4", 70)],
              [(0, 0.5, "G5", 90), (0.5, 0.5, "F5", 88), (1, 0.5, "D5", 88), (1.5, 1, "C5", 92),
               (1.5, 1, "C3", 70)]),
}


# Eased above this (Hz) where an instrument's highs would be shrill for small ears.
SOFTEN = {"Buben": 3000}


def phrase(program, channel, notes, soften=None):
    end = max(b + l for b, l, _, _ in notes) * 60 / BPM
    x = fluid([(program, channel, notes)], end + 0.8, bpm=BPM)
    return lowpass(lowpass(x, soften), soften) if soften else x


def register(name, k):
    program, channel, one, two = INSTRUMENTS[name]
    notes = one if k == 1 else two

    @sound("%s%d.ogg" % (name, k))
    def recipe():
        return phrase(program, channel, notes, SOFTEN.get(name))
    recipe.__name__ = "%s%d" % (name.lower(), k)


for _name in INSTRUMENTS:
    register(_name, 1)
    register(_name, 2)

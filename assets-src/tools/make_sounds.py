#!/usr/bin/python3
"""Renders every sound recipe (sounds/<scene>.py) into sounds/ogg/<file>.ogg, the files the build
copies into the app's asset folder. Run through `make sounds`; the results are committed.

    make_sounds.py --src assets-src [--only bugs,shared] [--file sndCoin.ogg]
"""
import argparse
import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import contract  # noqa: E402
import synth  # noqa: E402

RECIPES = {}  # file -> (function, is_loop, seamless)


def sound(file, seamless=False):
    """Registers an effect recipe: fn() -> samples; levelled to the effects' loudness. A seamless
    effect is one the game plays round and round (an engine's hum): its end joins its start, so it
    gets no fades and is measured round its seam."""
    def deco(fn):
        RECIPES[file] = (fn, False, seamless)
        return fn
    return deco


def loop(file):
    """Registers a music loop recipe: fn() -> samples of whole bars that join end to start."""
    def deco(fn):
        RECIPES[file] = (fn, True, True)
        return fn
    return deco


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--only", default="")
    ap.add_argument("--file", default="")
    a = ap.parse_args()
    folder = os.path.join(a.src, "sounds")
    sys.modules["make_sounds"] = sys.modules[__name__]
    owner = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        before = set(RECIPES)
        found = importlib.util.spec_from_file_location("sounds_" + name[:-3], os.path.join(folder, name))
        mod = importlib.util.module_from_spec(found)
        found.loader.exec_module(mod)
        for f in set(RECIPES) - before:
            owner[f] = name[:-3]
    rows = {r.file: r for r in contract.load(a.src) if not r.is_picture}
    only = set(filter(None, a.only.split(",")))
    out_dir = os.path.join(folder, "ogg")
    os.makedirs(out_dir, exist_ok=True)
    problems = []
    for f, row in sorted(rows.items()):
        if f not in RECIPES:
            problems.append("%s (%s) has no recipe in sounds/" % (f, row.where))
            continue
        if (only and owner[f] not in only) or (a.file and f != a.file):
            continue
        fn, is_loop, seamless = RECIPES[f]
        if is_loop != (row.kind == "loop"):
            problems.append("%s: the table says %s" % (f, row.kind))
            continue
        x = synth.level(fn(), loop=is_loop, effect=not is_loop, seamless=seamless)
        synth.write_ogg(os.path.join(out_dir, f), x)
        print("%-24s %5.2f s %6.1f LUFS, peak %5.1f dBFS" % (f, len(x) / synth.RATE, synth.loudness(x, seamless),
                                                          20 * math.log10(max(float(abs(x).max()), 1e-9))))
    for f in sorted(set(RECIPES) - set(rows)):
        problems.append("%s has a recipe but no table lists it" % f)
    for p in problems:
        print("warning: " + p, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

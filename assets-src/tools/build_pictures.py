#!/usr/bin/env python3
"""Builds the asset folder the app reads: every picture of the tables drawn by its scene's generator
(pictures/<scene>.py) as SVG, rasterised with rsvg-convert at DENSITY times its base size, JPEG for
the .jpg names; the committed sounds copied beside them. Only what changed is redone.

    build_pictures.py --src assets-src --out build/assets --jpeg build/wobble_jpeg [--jobs 8]
"""
import argparse
import concurrent.futures
import importlib.util
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import contract  # noqa: E402
import style  # noqa: E402

DENSITY = 2


def load_generators(src):
    folder = os.path.join(src, "pictures")
    owners = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".py") or name.startswith("_"):
            continue
        before = set(style.REGISTRY)
        found = importlib.util.spec_from_file_location("pictures_" + name[:-3], os.path.join(folder, name))
        mod = importlib.util.module_from_spec(found)
        found.loader.exec_module(mod)
        style.MODULES[name[:-3]] = mod
        for f in set(style.REGISTRY) - before:
            owners[f] = name
    return owners


def render_svg(row):
    kind, fn, opt = style.REGISTRY[row.file]
    if row.kind == "sheet":
        if kind != "sheet":
            raise ValueError("%s is a sheet in %s but drawn as a single picture" % (row.file, row.where))
        return style.pack(row.w, row.h, row.fw, row.fh, row.frames, lambda c, i: fn(c, i, row.frames),
                          opt["shown"], row.file)
    if kind != "picture":
        raise ValueError("%s is a single picture in %s but drawn as a sheet" % (row.file, row.where))
    c = style.Canvas(row.w, row.h, opt["shown"], row.file)
    fn(c)
    return c.svg()


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return True


def newer(a, b):
    return not os.path.exists(b) or os.path.getmtime(a) > os.path.getmtime(b)


def rasterise(svg, png, w, h):
    tmp = png + ".tmp"
    r = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", tmp, svg],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return "%s: rsvg-convert failed: %s" % (os.path.basename(svg), r.stderr.strip())
    os.replace(tmp, png)
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jpeg", required=True, help="the PNG to JPEG converter built with the app")
    ap.add_argument("--jobs", type=int, default=8)
    ap.add_argument("--only", default="", help="comma-separated scenes (for quick looks)")
    a = ap.parse_args()

    rows = contract.load(a.src)
    owners = load_generators(a.src)
    only = set(filter(None, a.only.split(",")))
    svg_dir = os.path.join(os.path.dirname(os.path.abspath(a.out)), "assets-svg")
    os.makedirs(svg_dir, exist_ok=True)
    os.makedirs(a.out, exist_ok=True)
    problems = []
    listed = {r.file for r in rows}
    for f, gen in sorted(owners.items()):
        if f not in listed:
            problems.append("%s draws %s, which no table lists" % (gen, f))

    work = []  # (svg, png, out, w, h)
    # file -> its factor, where it is not DENSITY; of every table, also when only some are drawn
    own_density = {r.file: style.REGISTRY[r.file][2]["density"] for r in rows
                   if r.is_picture and r.file in style.REGISTRY and style.REGISTRY[r.file][2].get("density")
                   not in (None, DENSITY)}
    for row in rows:
        if not row.is_picture or (only and row.scene not in only):
            continue
        if row.file not in style.REGISTRY:
            problems.append("%s (%s) has no drawing in pictures/" % (row.file, row.where))
            continue
        svg = os.path.join(svg_dir, row.file + ".svg")
        d = own_density.get(row.file, DENSITY)
        try:
            # The factor is in the drawing, so that changing it rasterises the picture again.
            write_if_changed(svg, render_svg(row) + ("<!-- %d pixels per unit -->\n" % d if d != DENSITY else ""))
        except Exception as e:  # one broken drawing must not hide the others
            problems.append("%s: %s: %s" % (row.file, type(e).__name__, e))
            continue
        out = os.path.join(a.out, row.file)
        if newer(svg, out):
            png = out if row.file.endswith(".png") else os.path.join(svg_dir, row.file + ".png")
            work.append((svg, png, out, row.w * d, row.h * d))

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for err in pool.map(lambda w: rasterise(*w[:2], *w[3:]), work):
            if err:
                problems.append(err)
    jpegs = [(png, out) for svg, png, out, w, h in work if png != out and os.path.exists(png)]
    if jpegs:
        r = subprocess.run([a.jpeg] + [p for pair in jpegs for p in pair], capture_output=True, text=True)
        if r.returncode != 0:
            problems.append("JPEG conversion failed: " + (r.stderr or r.stdout).strip())

    # The committed sounds, and the notes the app and the credits need.
    snd = os.path.join(a.src, "sounds", "ogg")
    for name in sorted(os.listdir(snd)) if os.path.isdir(snd) else []:
        if name.endswith(".ogg") and newer(os.path.join(snd, name), os.path.join(a.out, name)):
            shutil.copy2(os.path.join(snd, name), os.path.join(a.out, name))
    write_if_changed(os.path.join(a.out, "density.txt"),
                     "%d\n" % DENSITY + "".join("%s %d\n" % f for f in sorted(own_density.items())))
    credits = os.path.join(a.src, "CREDITS")
    if os.path.exists(credits):
        write_if_changed(os.path.join(a.out, "CREDITS"), open(credits, encoding="utf-8").read())

    print("pictures: %d rasterised, %d up to date" % (len(work), sum(r.is_picture for r in rows) - len(work)))
    for p in problems:
        print("warning: " + p, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""A contact sheet of one scene's pictures (or of every scene), to look at them side by side:
each picture on a checkerboard (so transparent parts show), labelled with its file and size.

    contact_sheet.py --src assets-src --scene bugs --out /tmp/bugs-sheet.png
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import build_pictures  # noqa: E402
import contract  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--src", required=True)
    ap.add_argument("--scene", default="", help="a table's name; all tables when empty")
    ap.add_argument("--out", required=True)
    ap.add_argument("--width", type=int, default=1600)
    a = ap.parse_args()
    build_pictures.load_generators(a.src)
    rows = [r for r in contract.load(a.src) if r.is_picture and (not a.scene or r.scene == a.scene)]
    if not rows:
        print("no pictures in table %r" % a.scene, file=sys.stderr)
        return 1
    pad, label, cell = 16, 22, 300  # each picture fits a cell of 300 x 300
    cols = max(1, (a.width - pad) // (cell + pad))
    items, x, y = [], pad, pad
    for i, row in enumerate(rows):
        if i and i % cols == 0:
            x, y = pad, y + cell + label + pad
        k = min(cell / row.w, cell / row.h)
        w, h = row.w * k, row.h * k
        body = build_pictures.render_svg(row) if row.file in build_pictures.style.REGISTRY else None
        items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#chk)"/>' % (x, y, cell, cell))
        if body:
            inner = body[body.index(">") + 1:body.rindex("</svg>")]
            items.append('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="0 0 %d %d">%s</svg>'
                         % (x + (cell - w) / 2, y + (cell - h) / 2, w, h, row.w, row.h, inner))
            if row.kind == "sheet":
                cols_ = row.w // row.fw
                for f in range(row.frames):
                    fx, fy = (f % cols_) * row.fw * k, (f // cols_) * row.fh * k
                    items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="#e0307080" '
                                 'stroke-width="1"/>' % (x + (cell - w) / 2 + fx, y + (cell - h) / 2 + fy,
                                                         row.fw * k, row.fh * k))
        else:
            items.append('<text x="%d" y="%d" font-size="20" fill="#c00">no drawing</text>' % (x + 10, y + 30))
        what = "%dx%d" % (row.w, row.h) + (" / %d of %dx%d" % (row.frames, row.fw, row.fh) if row.kind == "sheet" else "")
        items.append('<text x="%d" y="%d" font-family="sans-serif" font-size="13" fill="#222">%s  %s</text>'
                     % (x, y + cell + 16, row.file, what))
        x += cell + pad
    H = y + cell + label + pad
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><defs><pattern id="chk" width="20" '
           'height="20" patternUnits="userSpaceOnUse"><rect width="20" height="20" fill="#ddd"/><rect width="10" '
           'height="10" fill="#bbb"/><rect x="10" y="10" width="10" height="10" fill="#bbb"/></pattern></defs>'
           '<rect width="100%%" height="100%%" fill="#fff"/>%s</svg>' % (a.width, H, "".join(items)))
    tmp = a.out + ".svg"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", a.out, tmp], check=True)
    os.remove(tmp)
    print(a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

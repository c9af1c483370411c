"""Reads the asset tables: contract/<scene>.tsv, one row per file the scene loads.

Columns, tab-separated (blank lines and lines starting with # are skipped):
    file  kind  width  height  frame_width  frame_height  frames  [full-bleed]
kind is "picture" (width x height), "sheet" (a sheet of width x height holding `frames` frames of
frame_width x frame_height, read row by row), "sound" (an effect) or "loop" (music that repeats).
A picture or sheet ends inside its edges (its outermost rows and columns clear), unless marked
"full-bleed": drawn to its edges on purpose, as a background or a stretched stripe is.
"""
import os

KINDS = ("picture", "sheet", "sound", "loop")
MARKS = ("full-bleed",)


class Row:
    def __init__(self, scene, fields, where):
        self.scene = scene
        self.where = where
        self.file = fields[0]
        self.kind = fields[1] if len(fields) > 1 else ""
        if self.kind not in KINDS:
            raise ValueError("%s: kind must be one of %s" % (where, ", ".join(KINDS)))
        marks = [v for v in fields[2:] if not v.lstrip("-").isdigit()]
        for m in marks:
            if m not in MARKS or self.kind not in ("picture", "sheet"):
                raise ValueError("%s: %s is no mark of a %s row" % (where, m, self.kind))
        self.full_bleed = "full-bleed" in marks
        nums = [int(v) for v in fields[2:] if v not in marks]
        need = {"picture": 2, "sheet": 5, "sound": 0, "loop": 0}[self.kind]
        if len(nums) != need:
            raise ValueError("%s: a %s row has %d numbers" % (where, self.kind, need))
        self.w, self.h = (nums + [0, 0])[:2]
        self.fw, self.fh, self.frames = (nums[2:] + [0, 0, 0])[:3]
        if self.kind == "sheet" and (self.fw <= 0 or self.fh <= 0 or self.frames <= 0):
            raise ValueError("%s: frame size and count must be positive" % where)

    @property
    def is_picture(self):
        return self.kind in ("picture", "sheet")


def load(src):
    """All rows of every table, in scene then file order; a file listed twice is an error."""
    folder = os.path.join(src, "contract")
    rows, seen = [], {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".tsv"):
            continue
        scene = name[:-4]
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                text = raw.rstrip("\n")
                if not text.strip() or text.lstrip().startswith("#"):
                    continue
                where = "%s:%d" % (name, n)
                row = Row(scene, [v.strip() for v in text.split("\t") if v.strip() != ""], where)
                if row.file in seen:
                    raise ValueError("%s: %s is already listed at %s" % (where, row.file, seen[row.file]))
                seen[row.file] = where
                rows.append(row)
    return rows

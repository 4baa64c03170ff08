#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the exported sample drawings with readers we did not write.

Usage: check_dxf_exports.py WRITER FOLDER

Runs WRITER FOLDER, which writes <name>.dxf and <name>.json (what the record holds) for every
sample drawing, then for each drawing:
- ezdxf.recover reads the file with no error and no fix;
- the header says R2000, code page 936, millimetres, metric, and the extents hold everything;
- the entities are the record's, in order, one per operation (a polyline run is one
  LWPOLYLINE, closed when it ends where it starts), with coordinates within 1e-6 mm, texts
  identical, true colour and nearest index colour, line type, line weight and line type scale
  as the canvas draws the pen;
- each line type's dashes are the canvas's pattern in millimetres;
- GDAL's ogrinfo counts one feature per entity.
"""
import json
import math
import re
import subprocess
import sys
from pathlib import Path

import ezdxf
from ezdxf import recover
from ezdxf.colors import DXF_DEFAULT_COLORS

TOL = 1e-6
PX = 25.4 / 96
# Qt's dash patterns in pen widths: dash, dot, dash-dot, dash-dot-dot.
PATTERNS = {
    "MOYAN_SOLID": [],
    "MOYAN_DASH": [4, -2],
    "MOYAN_DOT": [1, -2],
    "MOYAN_DASHDOT": [4, -2, 1, -2],
    "MOYAN_DASHDOTDOT": [4, -2, 1, -2, 1, -2],
    "MOYAN_INSIDESOLID": [],
}
STYLE_NAMES = {0: "MOYAN_SOLID", 1: "MOYAN_DASH", 2: "MOYAN_DOT", 3: "MOYAN_DASHDOT",
               4: "MOYAN_DASHDOTDOT", 6: "MOYAN_INSIDESOLID"}
LINEWEIGHTS = [0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120,
               140, 158, 200, 211]

failures = []


def fail(name, what):
    failures.append(f"{name}: {what}")


def near(a, b):
    return abs(a - b) <= TOL


def rgb_of(color):  # 0x00BBGGRR
    return color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF


def nearest_aci(color):
    r, g, b = rgb_of(color)
    best, best_d = None, None
    for i in range(1, 256):
        v = DXF_DEFAULT_COLORS[i]
        d = (((v >> 16) & 0xFF) - r) ** 2 + (((v >> 8) & 0xFF) - g) ** 2 + ((v & 0xFF) - b) ** 2
        if best_d is None or d < best_d:
            best, best_d = i, d
    return best_d, best


def decode_escapes(text):
    """\\U+XXXX escapes, surrogate pairs joined, as DXF writes what a code page cannot hold;
    "%%%" is one percent sign, "^ " one caret and ^@.. ^_ the control characters."""
    text = re.sub(r"\^([ @-_])", lambda m: "^" if m.group(1) == " " else chr(ord(m.group(1)) - 64),
                  text.replace("%%%", "%"))
    units = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), text)
    return units.encode("utf-16", "surrogatepass").decode("utf-16")


def check_pen(name, i, e, pen, with_linetype=True):
    r, g, b = rgb_of(pen["color"])
    if e.dxf.get("true_color") != (r << 16 | g << 8 | b):
        fail(name, f"entity {i}: true colour {e.dxf.get('true_color')} for pen {pen}")
    best_d, _ = nearest_aci(pen["color"])
    v = DXF_DEFAULT_COLORS[e.dxf.color] if 1 <= e.dxf.color <= 255 else None
    if v is None:
        fail(name, f"entity {i}: index colour {e.dxf.color}")
    else:
        d = (((v >> 16) & 0xFF) - r) ** 2 + (((v >> 8) & 0xFF) - g) ** 2 + ((v & 0xFF) - b) ** 2
        if d != best_d:
            fail(name, f"entity {i}: index colour {e.dxf.color} is not the nearest to {pen}")
    if not with_linetype:
        return
    if e.dxf.linetype != STYLE_NAMES[pen["style"]]:
        fail(name, f"entity {i}: line type {e.dxf.linetype} for style {pen['style']}")
    want = min(LINEWEIGHTS, key=lambda w: abs(w - pen["width"] * PX * 100))
    if e.dxf.lineweight != want:
        fail(name, f"entity {i}: line weight {e.dxf.lineweight}, want {want}")
    if not near(e.dxf.ltscale, max(1, pen["width"])):
        fail(name, f"entity {i}: line type scale {e.dxf.ltscale} for width {pen['width']}")


def check_entity(name, i, e, want):
    t = want["type"]
    if t == "POLYLINE_RUN":
        pts = [tuple(p) for p in want["points"]]
        closed = len(pts) >= 4 and pts[0] == pts[-1]
        if closed:
            pts = pts[:-1]
        if e.dxftype() != "LWPOLYLINE":
            return fail(name, f"entity {i}: {e.dxftype()} for a polyline run")
        if e.closed != closed:
            fail(name, f"entity {i}: closed is {e.closed}, want {closed}")
        got = [(p[0], p[1]) for p in e.get_points("xy")]
        if len(got) != len(pts) or not all(near(a[0], b[0]) and near(a[1], b[1])
                                           for a, b in zip(got, pts)):
            fail(name, f"entity {i}: vertices {got[:4]}... want {pts[:4]}...")
        check_pen(name, i, e, want)
        return
    if e.dxftype() != t:
        return fail(name, f"entity {i}: {e.dxftype()}, want {t}")
    v = want["values"]
    if t == "LINE":
        got = [e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y]
    elif t == "CIRCLE":
        got = [e.dxf.center.x, e.dxf.center.y, e.dxf.radius]
        v = [v[0], v[1], abs(v[2])]
    elif t == "POINT":
        got = [e.dxf.location.x, e.dxf.location.y]
    else:  # TEXT: the record's point is the top-left alignment point
        got = [e.dxf.align_point.x, e.dxf.align_point.y]
        if e.dxf.halign != 0 or e.dxf.valign != 3:
            fail(name, f"entity {i}: alignment {e.dxf.halign}/{e.dxf.valign}, want top left")
        if decode_escapes(e.dxf.text) != want["text"]:
            fail(name, f"entity {i}: text {e.dxf.text!r}, want {want['text']!r}")
        if not near(e.dxf.height, want["points"] * 25.4 / 72):
            fail(name, f"entity {i}: height {e.dxf.height} for {want['points']} points")
        style = e.doc.styles.get(e.dxf.style)
        if style is None or style.dxf.font != want["font"]:
            fail(name, f"entity {i}: style {e.dxf.style} does not name font {want['font']}")
    if len(got) != len(v) or not all(near(a, b) for a, b in zip(got, v)):
        fail(name, f"entity {i}: {t} at {got}, want {v}")
    check_pen(name, i, e, want, t != "TEXT")


def check_header(name, doc, wants):
    h = doc.header
    for var, want in (("$ACADVER", "AC1015"), ("$DWGCODEPAGE", "ANSI_936"), ("$INSUNITS", 4),
                      ("$MEASUREMENT", 1), ("$PDMODE", 0)):
        if h.get(var) != want:
            fail(name, f"{var} is {h.get(var)!r}, want {want!r}")
    if doc.encoding != "gbk" and doc.encoding != "cp936":
        fail(name, f"read as {doc.encoding}")
    lo, hi = h.get("$EXTMIN"), h.get("$EXTMAX")
    for w in wants:
        pts = w.get("points") or []
        v = w.get("values") or []
        if w["type"] == "CIRCLE":
            r = abs(v[2])
            pts = [(v[0] - r, v[1] - r), (v[0] + r, v[1] + r)]
        elif v:
            pts = [(v[k], v[k + 1]) for k in range(0, len(v) - 1, 2)]
        for x, y in pts:
            if not (lo[0] - TOL <= x <= hi[0] + TOL and lo[1] - TOL <= y <= hi[1] + TOL):
                fail(name, f"({x}, {y}) lies outside the extents {lo} {hi}")
                return


def check_linetypes(name, doc):
    for ltname, units in PATTERNS.items():
        lt = doc.linetypes.get(ltname)
        if lt is None:
            fail(name, f"no line type {ltname}")
            continue
        want = [u * PX for u in units]
        got = [t.value for t in lt.pattern_tags.tags if t.code == 49]
        if len(got) != len(want) or not all(near(a, b) for a, b in zip(got, want)):
            fail(name, f"line type {ltname}: {got}, want {want}")


def ogr_feature_count(path):
    out = subprocess.run(["ogrinfo", "-ro", "-al", "-so", str(path)], capture_output=True,
                         text=True, check=True).stdout
    m = re.search(r"Feature Count: (\d+)", out)
    return int(m.group(1)) if m else None


def main():
    writer, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    subprocess.run([writer, str(folder)], check=True)
    samples = sorted(folder.glob("*.json"))
    if not samples:
        print("no samples written")
        return 1
    for js in samples:
        name = js.stem
        wants = json.loads(js.read_text(encoding="utf-8"))["entities"]
        doc, auditor = recover.readfile(str(js.with_suffix(".dxf")))
        if auditor.has_errors or auditor.has_fixes:
            fail(name, f"ezdxf.recover: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes: "
                 + "; ".join(str(x.message) for x in auditor.errors + auditor.fixes))
        check_header(name, doc, wants)
        check_linetypes(name, doc)
        got = list(doc.modelspace())
        counts = {}
        for w in wants:
            t = "LWPOLYLINE" if w["type"] == "POLYLINE_RUN" else w["type"]
            counts[t] = counts.get(t, 0) + 1
        got_counts = {}
        for e in got:
            got_counts[e.dxftype()] = got_counts.get(e.dxftype(), 0) + 1
        if got_counts != counts:
            fail(name, f"entities {got_counts}, the record has {counts}")
        for i, (e, w) in enumerate(zip(got, wants)):
            check_entity(name, i, e, w)
        features = ogr_feature_count(js.with_suffix(".dxf"))
        if features != len(wants):
            fail(name, f"ogrinfo counts {features} features, the record has {len(wants)}")
        print(f"{name}: {len(wants)} entities {counts}")
    for f in failures:
        print("FAIL", f)
    print(f"{len(samples) - len({f.split(':')[0] for f in failures})} passed, "
          f"{len({f.split(':')[0] for f in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

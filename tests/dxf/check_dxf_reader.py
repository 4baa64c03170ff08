#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the program's DXF reader on files written by ezdxf, a writer we did not write.

Usage: check_dxf_reader.py DUMP FOLDER

For each entity kind the reader takes (LINE, LWPOLYLINE and 2D POLYLINE with bulges, CIRCLE,
ARC, ELLIPSE, POINT, TEXT, MTEXT, SPLINE, INSERT) ezdxf writes a file in R12, R2000 and R2018
where the version has the entity, and DUMP (the reader) says what it drew. Curves must start
and end where ezdxf says, every drawn vertex must lie on ezdxf's own flattening of the curve and
the drawn length must match; exact entities must match to 1e-6 mm. Further files check units,
layer and block colours and line types, text encodings and what is counted as not read.
"""
import json
import math
import subprocess
import sys
from pathlib import Path

import ezdxf
from ezdxf import path as ezpath

VERSIONS = ["R12", "R2000", "R2018"]
failures = []
checked = 0


def fail(name, what):
    failures.append(f"{name}: {what}")


def dump(exe, file):
    out = subprocess.run([exe, str(file)], capture_output=True, check=True).stdout
    return json.loads(out.decode("utf-8"))


def runs_points(entities):
    """Every drawn chain as a list of points."""
    chains = []
    for e in entities:
        if e["type"] == "POLYLINE_RUN":
            chains.append([tuple(p) for p in e["points"]])
        elif e["type"] == "LINE":
            v = e["values"]
            chains.append([(v[0], v[1]), (v[2], v[3])])
    return chains


def dist_to_chain(p, chain):
    best = math.inf
    for (ax, ay), (bx, by) in zip(chain, chain[1:]):
        dx, dy = bx - ax, by - ay
        L = dx * dx + dy * dy
        t = 0 if L == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / L))
        best = min(best, math.hypot(p[0] - ax - t * dx, p[1] - ay - t * dy))
    return best


def length(chain):
    return sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(chain, chain[1:]))


def check_curve(name, entity, got, scale=1.0):
    """The reader's chain against ezdxf's own flattening of the entity."""
    if entity.dxftype() == "SPLINE":
        # ezdxf's path of a rational spline is itself an approximation; its B-spline is exact.
        curve = entity.construction_tool().approximate(20000)
    else:
        curve = ezpath.make_path(entity).flattening(0.0001)
    want = [(v.x * scale, v.y * scale) for v in curve]
    chains = runs_points(got)
    if len(chains) != 1:
        return fail(name, f"{len(chains)} chains drawn, want 1")
    chain = chains[0]
    for end, w in ((chain[0], want[0]), (chain[-1], want[-1])):
        if math.hypot(end[0] - w[0], end[1] - w[1]) > 1e-4:
            fail(name, f"ends at {end}, ezdxf says {w}")
    far = max(dist_to_chain(p, want) for p in chain)
    if far > 0.01:
        fail(name, f"a vertex lies {far} mm off the curve")
    if abs(length(chain) - length(want)) > 0.001 * max(1.0, length(want)):
        fail(name, f"length {length(chain)}, ezdxf's curve {length(want)}")


def near(a, b, tol=1e-6):
    return len(a) == len(b) and all(abs(x - y) <= tol for x, y in zip(a, b))


def new_doc(version, units=4):
    doc = ezdxf.new(version, setup=True)
    doc.header["$INSUNITS"] = units
    return doc


def entity_files(folder):
    """(name, version, builder) where builder(msp, doc) adds one entity and returns it."""
    def line(m, d):
        return m.add_line((1.5, -2.25), (30.125, 40.5))

    def lwpolyline(m, d):
        return m.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0, 0, 0, 0), (10, 10, 0, 0, -1),
                                 (0, 10, 0, 0, 0)], format="xyseb", close=True)

    def polyline2d(m, d):
        p = m.add_polyline2d([(0, 0), (20, 0), (20, 15)], close=False)
        p.vertices[0].dxf.bulge = 0.4142135623730951
        p.vertices[1].dxf.bulge = -2.0
        return p

    def circle(m, d):
        return m.add_circle((3.5, -4.25), 12.75)

    def arc(m, d):
        return m.add_arc((5, 5), 20, 30, 300)

    def ellipse(m, d):
        return m.add_ellipse((2, 3), major_axis=(20, 10), ratio=0.4, start_param=0.5,
                             end_param=5.0)

    def spline(m, d):
        return m.add_spline_control_frame([(0, 0), (10, 20), (30, -10), (50, 10), (60, 0)],
                                          degree=3)

    def rational_spline(m, d):
        s = m.add_rational_spline([(0, 0), (10, 20), (30, 20), (40, 0)], [1, 3, 0.5, 1],
                                  degree=3)
        return s

    out = []
    for v in VERSIONS:
        out += [("line", v, line), ("circle", v, circle), ("arc", v, arc),
                ("polyline2d", v, polyline2d)]
        if v != "R12":
            out += [("lwpolyline", v, lwpolyline), ("ellipse", v, ellipse),
                    ("spline", v, spline), ("rational_spline", v, rational_spline)]
    return out


def check_entities(exe, folder):
    global checked
    for kind, version, build in entity_files(folder):
        name = f"{kind}_{version}"
        doc = new_doc(version)
        e = build(doc.modelspace(), doc)
        file = folder / f"{name}.dxf"
        doc.saveas(file)
        got = dump(exe, file)
        checked += 1
        if got["error"]:
            fail(name, got["error"])
            continue
        ents = got["entities"]
        if kind == "line":
            chains = runs_points(ents)
            if len(chains) != 1 or not near([c for p in chains[0] for c in p],
                                            [1.5, -2.25, 30.125, 40.5]):
                fail(name, f"read {ents}")
        elif kind == "circle":
            if len(ents) != 1 or ents[0]["type"] != "CIRCLE" or \
                    not near(ents[0]["values"], [3.5, -4.25, 12.75]):
                fail(name, f"read {ents}")
        else:
            check_curve(name, e, ents)


def check_points_texts(exe, folder):
    global checked
    for version in VERSIONS:
        name = f"point_text_{version}"
        doc = new_doc(version)
        m = doc.modelspace()
        m.add_point((7.25, -8.5))
        m.add_text("Hello 墨砚", dxfattribs={"height": 5.0, "insert": (10, 20)})
        m.add_text("top left", dxfattribs={"height": 2.5}).set_placement(
            (-30, 40), align=ezdxf.enums.TextEntityAlignment.TOP_LEFT)
        if version != "R12":
            m.add_mtext("第一行\\P{\\fArial|b1;第二}行 \\S1^2;", dxfattribs={"char_height": 4.0, "insert": (0, 0),
                                                       "attachment_point": 1})
        file = folder / f"{name}.dxf"
        doc.saveas(file)
        got = dump(exe, file)
        checked += 1
        ents = got["entities"]
        want_texts = [("Hello 墨砚", (10, 25), 5.0), ("top left", (-30, 40), 2.5)]
        if version != "R12":
            want_texts += [("第一行", (0, 0), 4.0), ("第二行 1/2", (0, -4.0 * 5 / 3), 4.0)]
        points = [e for e in ents if e["type"] == "POINT"]
        texts = [e for e in ents if e["type"] == "TEXT"]
        if len(points) != 1 or not near(points[0]["values"], [7.25, -8.5]):
            fail(name, f"points {points}")
        if len(texts) != len(want_texts):
            fail(name, f"texts {texts}")
            continue
        for t, (s, (x, y), h) in zip(texts, want_texts):
            if t["text"] != s or not near(t["values"], [x, y], 1e-5) or \
                    abs(t["points"] - round(h * 72 / 25.4, 2)) > 1e-9:
                fail(name, f"text {t}, want {s!r} at {(x, y)} of {h} mm")


def check_insert(exe, folder):
    """A block of a line, an arc and a circle on layer 0 with BYBLOCK and BYLAYER pens, inserted
    scaled, rotated and moved, on a red layer with a green insert colour."""
    global checked
    for version in VERSIONS:
        name = f"insert_{version}"
        doc = new_doc(version)
        doc.layers.add("RED", color=1)
        if version != "R12":
            doc.layers.add("DASHED_BLUE", color=5, linetype="DASHED")
        b = doc.blocks.new("PART", base_point=(1, 1))
        b.add_line((1, 1), (11, 1), dxfattribs={"color": 0})  # BYBLOCK: the insert's green
        b.add_circle((6, 6), 3, dxfattribs={"color": 256})  # BYLAYER: layer 0 takes RED
        b.add_arc((6, 6), 5, 0, 90, dxfattribs={"color": 6})  # magenta
        ins = doc.modelspace().add_blockref("PART", (100, 50), dxfattribs={
            "xscale": 2, "yscale": 2, "rotation": 30, "layer": "RED", "color": 3})
        if version != "R12":
            doc.modelspace().add_line((0, 0), (5, 5), dxfattribs={"layer": "DASHED_BLUE"})
        file = folder / f"{name}.dxf"
        doc.saveas(file)
        got = dump(exe, file)
        checked += 1
        ents = got["entities"]
        virtual = list(ins.virtual_entities())
        if got["error"] or len(ents) < 3:
            fail(name, f"read {got}")
            continue
        line, circle, arc = ents[0], ents[1], ents[2]
        vl = virtual[0]
        if not near([c for p in runs_points([line])[0] for c in p], [vl.dxf.start.x, vl.dxf.start.y, vl.dxf.end.x, vl.dxf.end.y],
                    1e-4) or line["color"] != 0x00FF00:
            fail(name, f"block line {line}, want {vl.dxf.start} {vl.dxf.end} in green")
        vc = virtual[1]
        if circle["type"] != "CIRCLE" or not near(
                circle["values"], [vc.dxf.center.x, vc.dxf.center.y, vc.dxf.radius], 1e-4) or \
                circle["color"] != 0x0000FF:
            fail(name, f"block circle {circle}, want {vc.dxf.center} r {vc.dxf.radius} in red")
        check_curve(name + " arc", virtual[2], [arc])
        if arc["color"] != 0xFF00FF:
            fail(name, f"arc colour {arc['color']:06x}")
        if version != "R12":
            dashed = ents[3]
            if dashed["color"] != 0xFF0000 or dashed["style"] != 1:
                fail(name, f"a line on a dashed blue layer reads {dashed}")


def check_units(exe, folder):
    global checked
    for units, factor in ((0, 1.0), (1, 25.4), (4, 1.0), (5, 10.0), (6, 1000.0)):
        name = f"units_{units}"
        doc = new_doc("R2000", units)
        doc.modelspace().add_line((0.5, 1), (2, -3))
        doc.modelspace().add_circle((1, 1), 0.25)
        file = folder / f"{name}.dxf"
        doc.saveas(file)
        ents = dump(exe, file)["entities"]
        checked += 1
        if len(ents) != 2 or not near([c for p in runs_points(ents[:1])[0] for c in p], [0.5 * factor, 1 * factor,
                                                          2 * factor, -3 * factor], 1e-4) \
                or not near(ents[1]["values"], [factor, factor, 0.25 * factor], 1e-4):
            fail(name, f"read {ents}, want a factor of {factor}")


def check_encodings(exe, folder):
    global checked
    text = "墨砚画板 Ω"
    doc = new_doc("R2000")
    doc.modelspace().add_text("XXTEXTXX")
    doc.saveas(folder / "gbk.dxf")
    raw = (folder / "gbk.dxf").read_bytes()
    raw = raw.replace(b"ANSI_1252", b"ANSI_936").replace(b"XXTEXTXX", text.encode("gbk"))
    (folder / "gbk.dxf").write_bytes(raw)
    doc = new_doc("R2018")
    doc.modelspace().add_text(text)
    doc.saveas(folder / "utf8.dxf")
    doc = new_doc("R2000")
    doc.modelspace().add_text("\\U+58A8\\U+781A \\U+D83D\\U+DE00")
    doc.saveas(folder / "escapes.dxf")
    for name, want in (("gbk", text), ("utf8", text), ("escapes", "墨砚 😀")):
        ents = dump(exe, folder / f"{name}.dxf")["entities"]
        checked += 1
        if [e.get("text") for e in ents] != [want]:
            fail(name, f"read {[e.get('text') for e in ents]}, want {want!r}")


def check_not_read(exe, folder):
    global checked
    doc = new_doc("R2018")
    m = doc.modelspace()
    m.add_line((0, 0), (1, 1))
    h = m.add_hatch(color=2)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)], is_closed=True)
    m.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    m.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 2)])
    doc.saveas(folder / "not_read.dxf")
    got = dump(exe, folder / "not_read.dxf")
    checked += 1
    if got.get("notRead") != {"HATCH": 1, "3DFACE": 2} or len(got["entities"]) != 1:
        fail("not_read", f"read {got}")


def main():
    exe, folder = sys.argv[1], Path(sys.argv[2])
    folder.mkdir(parents=True, exist_ok=True)
    check_entities(exe, folder)
    check_points_texts(exe, folder)
    check_insert(exe, folder)
    check_units(exe, folder)
    check_encodings(exe, folder)
    check_not_read(exe, folder)
    for f in failures:
        print("FAIL", f)
    bad = len({f.split(":")[0].split(" ")[0] for f in failures})
    print(f"{checked - bad} passed, {bad} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

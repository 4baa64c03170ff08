# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads screenshots (binary PPM) of the program for the end-to-end test, and finds its controls
from the window's layout table."""
import re
import sys

PX_PER_MM = 96 / 25.4
WHITE = (255, 255, 255)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    w, h = int(fields[1]), int(fields[2])
    return w, h, data[pos + 1:]


def pixel(img, x, y):
    w, _, px = img
    i = 3 * (y * w + x)
    return tuple(px[i:i + 3])


def find_canvas(img):
    """Top-left pixel of the 973 x 629 drawing area, found by the grey outer line of its sunken
    border two pixels to its left and its black corners."""
    w, h, _ = img
    grey = (128, 128, 128)
    for y in range(2, h - 628):
        for x in range(2, w - 972):
            if (pixel(img, x - 2, y) == grey and pixel(img, x - 2, y + 300) == grey
                    and all(pixel(img, x + dx, y + dy) == (0, 0, 0)
                            for dx in (0, 1, 972) for dy in (0, 1, 628))):
                return x, y
    raise SystemExit("drawing area not found on the screenshot")


def mm_to_screen(cx, cy, x, y):
    return round(cx + (x + 130) * PX_PER_MM), round(cy + (83 - y) * PX_PER_MM)


def control_centre(layout_header, name):
    """Centre of a button in client-area pixels, from the twips of the layout table."""
    with open(layout_header, encoding="utf-8") as f:
        text = f.read()
    # The caption is marked for translation: QT_TRANSLATE_NOOP("Form1", "...").
    caption = r'(?:"[^"]*"|QT_TRANSLATE_NOOP\("\w+", "[^"]*"\))'
    m = re.search(r'\{"%s", %s, "\w+", (\d+), (\d+), (\d+), (\d+)\}' % (re.escape(name), caption),
                  text)
    if not m:
        raise SystemExit(f"no control {name} in {layout_header}")
    left, top, width, height = (int(v) // 15 for v in m.groups())
    return left + width // 2, top + height // 2


def lit_near(img, x, y, colour):
    return any(pixel(img, x + dx, y + dy) == colour for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def lit_along(img, cx, cy, a, b, colour=WHITE):
    """Share of the points strictly inside the segment a-b (millimetres) with the colour near."""
    (x0, y0), (x1, y1) = mm_to_screen(cx, cy, *a), mm_to_screen(cx, cy, *b)
    steps = max(abs(x1 - x0), abs(y1 - y0))
    inner = range(3, steps - 2)
    hits = sum(lit_near(img, round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps),
                        colour) for i in inner)
    return hits / max(1, len(inner))


def lit_between(img, x0, y0, x1, y1, colour=WHITE):
    """Share of the points strictly inside the segment between two pixels with the colour near."""
    steps = max(abs(x1 - x0), abs(y1 - y0))
    inner = range(3, steps - 2)
    hits = sum(lit_near(img, round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps),
                        colour) for i in inner)
    return hits / max(1, len(inner))


def check_segment(img, x0, y0, x1, y1, lit):
    """The white segment between two pixels is drawn (lit) or nowhere to be seen (not lit)."""
    share = lit_between(img, x0, y0, x1, y1)
    if lit and share < 0.95:
        raise SystemExit(f"segment ({x0}, {y0})-({x1}, {y1}) not drawn ({share:.0%} lit)")
    if not lit and share > 0.05:
        raise SystemExit(f"segment ({x0}, {y0})-({x1}, {y1}) is drawn ({share:.0%} lit)")
    print(f"segment ({x0}, {y0})-({x1}, {y1}): {share:.0%} lit")


def count_colour(img, cx, cy, colour):
    return sum(pixel(img, cx + x, cy + y) == colour for y in range(629) for x in range(973))


# The first drawing of the README: the polygon typed in, its hatch, and the circular array of
# eight copies about (-70, -5).
POLYGON = [(-80, 5), (-60, 5), (-60, 25), (-70, 35), (-80, 25)]


def check_first_drawing(img, cx, cy):
    faults = []
    edges = list(zip(POLYGON, POLYGON[1:] + POLYGON[:1]))
    for a, b in edges:
        if lit_along(img, cx, cy, a, b) < 0.95:
            faults.append(f"edge {a}-{b} not drawn")
    # The 45-degree hatch crosses a row through the square part every few millimetres; the
    # same row just outside the figure (and clear of the copies) stays dark.
    y = mm_to_screen(cx, cy, 0, 15)[1]
    inside = sum(pixel(img, x, y) == WHITE for x in range(mm_to_screen(cx, cy, -79, 0)[0],
                                                          mm_to_screen(cx, cy, -61, 0)[0]))
    if inside < 4:
        faults.append(f"no hatch inside the polygon ({inside} lit pixels on the row)")
    # The copy turned half a circle: the bottom edge lands at y = -15.
    if lit_along(img, cx, cy, (-80, -15), (-60, -15)) < 0.95:
        faults.append("the circular array's half-turn copy is missing")
    quiet = sum(pixel(img, x, mm_to_screen(cx, cy, 0, -70)[1]) == WHITE
                for x in range(mm_to_screen(cx, cy, -120, 0)[0], mm_to_screen(cx, cy, -20, 0)[0]))
    if quiet:
        faults.append(f"{quiet} stray pixels below the array")
    if faults:
        raise SystemExit("first drawing not as drawn: " + "; ".join(faults))
    print("first drawing found: polygon, hatch and array")


def check_polyline(img, cx, cy, points):
    """The white edges between consecutive points (millimetres) are drawn."""
    for a, b in zip(points, points[1:]):
        share = lit_along(img, cx, cy, a, b)
        if share < 0.95:
            raise SystemExit(f"edge {a}-{b} not drawn ({share:.0%} lit)")
    print(f"polyline of {len(points)} points found")


def check_colours(img, cx, cy, colours):
    for hexcolour in colours:
        rgb = tuple(int(hexcolour[i:i + 2], 16) for i in (1, 3, 5))
        n = count_colour(img, cx, cy, rgb)
        if n < 200:
            raise SystemExit(f"only {n} pixels of {hexcolour} on the canvas")
        print(f"{hexcolour}: {n} px")


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "find-canvas":
        print(*find_canvas(read_ppm(sys.argv[2])))
    elif cmd == "mm-to-screen":
        print(*mm_to_screen(int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])))
    elif cmd == "control":
        print(*control_centre(sys.argv[2], sys.argv[3]))
    elif cmd == "check-first-drawing":
        check_first_drawing(read_ppm(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    elif cmd == "check-polyline":
        coords = [float(v) for v in sys.argv[5:]]
        check_polyline(read_ppm(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]),
                       list(zip(coords[::2], coords[1::2])))
    elif cmd in ("check-segment", "check-no-segment"):
        check_segment(read_ppm(sys.argv[2]), *(int(v) for v in sys.argv[3:7]),
                      lit=cmd == "check-segment")
    elif cmd == "check-colours":
        check_colours(read_ppm(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5:])
    else:
        raise SystemExit(f"unknown command {cmd}")

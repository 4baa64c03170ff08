"""Reads screenshots (binary PPM) of the program for the end-to-end test."""
import sys

PX_PER_MM = 96 / 25.4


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
    """Top-left pixel of the 973 x 629 black drawing area, found by the grey outer line of its
    sunken border two pixels to its left."""
    w, h, _ = img
    grey = (128, 128, 128)
    for y in range(2, h - 629):
        for x in range(2, w - 973):
            if (pixel(img, x - 2, y) == grey and pixel(img, x - 2, y + 300) == grey
                    and all(pixel(img, x + dx, y + dy) == (0, 0, 0)
                            for dx in (0, 1, 500, 972) for dy in (0, 1, 300, 628))):
                return x, y
    raise SystemExit("drawing area not found on the screenshot")


def mm_to_screen(cx, cy, x, y):
    return round(cx + (x + 130) * PX_PER_MM), round(cy + (83 - y) * PX_PER_MM)


def check_lines(img, cx, cy):
    white = (255, 255, 255)
    x0, y0 = mm_to_screen(cx, cy, 0, 0)
    x1, _ = mm_to_screen(cx, cy, 20, 0)
    _, y2 = mm_to_screen(cx, cy, 20, 20)

    def lit_near(x, y):
        return any(pixel(img, x + dx, y + dy) == white for dx in (-1, 0, 1) for dy in (-1, 0, 1))

    horizontal = sum(lit_near(x, y0) for x in range(x0 + 3, x1 - 3))
    vertical = sum(lit_near(x1, y) for y in range(y2 + 3, y0 - 3))
    elsewhere = sum(pixel(img, x, y0 + 40) == white for x in range(x0, x1))
    if horizontal < (x1 - x0 - 6) * 0.95 or vertical < (y0 - y2 - 6) * 0.95 or elsewhere:
        raise SystemExit(f"lines not as drawn: horizontal {horizontal}, vertical {vertical}, stray {elsewhere}")
    print(f"lines found: {horizontal} + {vertical} px")


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "find-canvas":
        print(*find_canvas(read_ppm(sys.argv[2])))
    elif cmd == "mm-to-screen":
        print(*mm_to_screen(int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5])))
    elif cmd == "check-lines":
        check_lines(read_ppm(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    else:
        raise SystemExit(f"unknown command {cmd}")

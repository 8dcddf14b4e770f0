#!/usr/bin/env python3
"""Draws the scene library's cursors and its icon into a folder.

    make-resources.py OUTDIR

Each cursor is a 32 x 32 monochrome picture: filled black shapes inside a white edge one pixel
wide, so that it shows on a black scene as well as on a white one. The icon is a lit cube at
24 bits with a transparency mask.
"""
import math
import os
import struct
import sys

N = 32


def inside_polygon(points, x, y):
    """Even-odd test of the pixel centre (x + 0.5, y + 0.5)."""
    px, py = x + 0.5, y + 0.5
    hit = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


class Shape:
    """A set of black pixels made of filled polygons, rings and ellipses."""

    def __init__(self):
        self.black = set()

    def _cover(self, test):
        self.black |= {(x, y) for y in range(N) for x in range(N) if test(x, y)}

    def polygon(self, *points):
        self._cover(lambda x, y: inside_polygon(list(points), x, y))

    def ellipse(self, cx, cy, rx, ry):
        self._cover(lambda x, y: ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1)

    def ring(self, cx, cy, inner, outer, start, end):
        """Angles in degrees, counter-clockwise from the right, as the screen shows them."""

        def test(x, y):
            dx, dy = x + 0.5 - cx, cy - (y + 0.5)
            angle = math.degrees(math.atan2(dy, dx)) % 360
            return inner <= math.hypot(dx, dy) <= outer and start <= angle <= end

        self._cover(test)

    def edge(self):
        """The white pixels around the black ones."""
        around = {(x + dx, y + dy) for (x, y) in self.black for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        return {(x, y) for (x, y) in around if 0 <= x < N and 0 <= y < N} - self.black


def rotate():
    s = Shape()
    s.ring(15.5, 15.5, 8, 10.5, 50, 340)
    # The head at the open end, turning the ring anticlockwise.
    s.polygon((19, 2), (29, 9), (18, 14))
    s.ellipse(15.5, 15.5, 1.6, 1.6)
    return s, (15, 15)


def pan():
    s = Shape()
    s.polygon((14, 6), (17, 6), (17, 25), (14, 25))
    s.polygon((6, 14), (25, 14), (25, 17), (6, 17))
    s.polygon((15.5, 0), (21, 7), (10, 7))
    s.polygon((15.5, 31), (10, 24), (21, 24))
    s.polygon((0, 15.5), (7, 10), (7, 21))
    s.polygon((31, 15.5), (24, 21), (24, 10))
    return s, (15, 15)


def zoom():
    s = Shape()
    s.polygon((14, 7), (17, 7), (17, 24), (14, 24))
    s.polygon((15.5, 0), (23, 8), (8, 8))
    s.polygon((15.5, 31), (8, 23), (23, 23))
    return s, (15, 15)


def fly():
    s = Shape()
    s.polygon((15.5, 1), (18, 5), (18, 27), (13, 27), (13, 5))
    s.polygon((2, 17), (13, 11), (18, 11), (29, 17), (29, 20), (18, 17), (13, 17), (2, 20))
    s.polygon((9, 28), (13, 25), (18, 25), (22, 28), (22, 30), (9, 30))
    return s, (15, 1)


def walk():
    s = Shape()
    s.ellipse(11, 20, 3.5, 6)
    s.ellipse(11, 29, 2.5, 2)
    s.ellipse(21, 9, 3.5, 6)
    s.ellipse(21, 18, 2.5, 2)
    return s, (15, 15)


def pick():
    s = Shape()
    s.polygon((0, 0), (0, 20), (5, 15), (9, 23), (12, 22), (8, 14), (15, 14))
    # A small box: the node under the pointer.
    s.polygon((18, 18), (30, 18), (30, 30), (18, 30), (18, 20), (20, 20), (20, 28), (28, 28), (28, 20),
              (18, 20))
    return s, (0, 0)


CURSORS = {104: pick, 109: fly, 110: walk, 112: rotate, 114: pan, 115: zoom}


def bit_rows(lit):
    """N rows of N one-bit pixels, bottom row first, 4 bytes a row."""
    rows = []
    for y in range(N - 1, -1, -1):
        word = sum(1 << (N - 1 - x) for x in range(N) if lit(x, y))
        rows.append(word.to_bytes(4, "big"))
    return b"".join(rows)


def image_file(kind, hot_or_planes, image, colours_byte):
    """An icon (kind 1) or cursor (kind 2) file holding one 32 x 32 image."""
    a, b = hot_or_planes
    entry = struct.pack("<BBBBHHII", N, N, colours_byte, 0, a, b, len(image), 6 + 16)
    return struct.pack("<HHH", 0, kind, 1) + entry + image


def cursor(shape, hotspot):
    edge = shape.edge()
    head = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 1, 0, 0, 0, 0, 2, 0)
    table = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    # XOR mask white on the edge, AND mask clear wherever the cursor is opaque.
    image = head + table + bit_rows(lambda x, y: (x, y) in edge) + \
        bit_rows(lambda x, y: (x, y) not in edge and (x, y) not in shape.black)
    return image_file(2, hotspot, image, 2)


CUBE_FACES = (
    (((16, 2), (29, 9), (16, 16), (3, 9)), (235, 200, 120)),
    (((3, 9), (16, 16), (16, 30), (3, 23)), (200, 130, 40)),
    (((16, 16), (29, 9), (29, 23), (16, 30)), (120, 70, 20)),
)


def cube(x, y):
    """Colour of the icon's pixel, or None where it is transparent: a cube lit from the top left."""
    for face, colour in CUBE_FACES:
        if inside_polygon(list(face), x, y):
            return colour
    return None


def icon():
    head = struct.pack("<IiiHHIIiiII", 40, N, 2 * N, 1, 24, 0, 0, 0, 0, 0, 0)
    pixels = b""
    for y in range(N - 1, -1, -1):
        for x in range(N):
            r, g, b = cube(x, y) or (0, 0, 0)
            pixels += bytes((b, g, r))
    image = head + pixels + bit_rows(lambda x, y: cube(x, y) is None)
    return image_file(1, (1, 24), image, 0)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for number, draw in CURSORS.items():
        shape, hotspot = draw()
        with open(os.path.join(out, "cursor%d.cur" % number), "wb") as f:
            f.write(cursor(shape, hotspot))
    with open(os.path.join(out, "orvenic101.ico"), "wb") as f:
        f.write(icon())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the 3D style program's cursors, icons and bitmaps into a folder, from the shapes below.

    make-resources.py OUTDIR

Cursors are 32 x 32 monochrome: black strokes with a white edge so they show on any
background. Icons are 32 x 32 at 24 bits with a transparency mask. Bitmaps are BMP files at 24
bits.
"""
import math
import os
import struct
import sys

SIZE = 32


class Canvas:
    def __init__(self):
        self.ink = set()

    def dot(self, x, y):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.ink.add((x, y))

    def line(self, x0, y0, x1, y1, dash=0):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            if dash and (i // dash) % 2:
                continue
            self.dot(round(x0 + (x1 - x0) * i / n), round(y0 + (y1 - y0) * i / n))

    def rect(self, x0, y0, x1, y1):
        self.line(x0, y0, x1, y0)
        self.line(x1, y0, x1, y1)
        self.line(x1, y1, x0, y1)
        self.line(x0, y1, x0, y0)

    def fill(self, x0, y0, x1, y1):
        for y in range(y0, y1 + 1):
            self.line(x0, y, x1, y)

    def arc(self, cx, cy, r, a0=0, a1=360):
        steps = max(int(r * 8), 16)
        for i in range(steps + 1):
            a = math.radians(a0 + (a1 - a0) * i / steps)
            self.dot(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)))

    def arrow(self):
        # The usual pointer, tip at (0, 0).
        for y in range(0, 16):
            self.line(0, y, min(y, 10) if y < 11 else 16 - y, y)
        self.line(5, 13, 8, 19)
        self.line(6, 13, 9, 19)

    def cross(self, cx, cy, r):
        self.line(cx - r, cy, cx - 2, cy)
        self.line(cx + 2, cy, cx + r, cy)
        self.line(cx, cy - r, cx, cy - 2)
        self.line(cx, cy + 2, cx, cy + r)

    def pen(self):
        # A pen whose tip is at (1, 30).
        self.line(1, 30, 4, 23)
        self.line(1, 30, 8, 27)
        for i in range(5):
            self.line(4 + i, 23 + i, 20 + i, 7 + i)
        self.line(20, 7, 24, 11)

    def halo(self):
        edge = set()
        for (x, y) in self.ink:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    p = (x + dx, y + dy)
                    if p not in self.ink and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                        edge.add(p)
        return edge


def grid(c, x0, y0, n, step):
    for i in range(n + 1):
        c.line(x0, y0 + i * step, x0 + n * step, y0 + i * step)
        c.line(x0 + i * step, y0, x0 + i * step, y0 + n * step)


def shapes():
    """Resource number -> (drawing function, hot spot)."""

    def topstitch(c):
        c.pen()
        c.line(10, 31, 31, 10, dash=2)

    def over_point(c):
        c.cross(15, 15, 12)
        c.rect(12, 12, 18, 18)

    def zoom(c):
        c.arc(12, 12, 9)
        c.arc(12, 12, 8)
        c.line(18, 18, 29, 29)
        c.line(19, 18, 30, 29)
        c.line(18, 19, 29, 30)
        c.line(8, 12, 16, 12)
        c.line(12, 8, 12, 16)

    def pick_colour(c):
        c.line(1, 30, 12, 19)
        c.line(2, 30, 13, 19)
        c.fill(14, 10, 21, 17)
        c.line(19, 6, 25, 12)
        c.line(20, 5, 26, 11)

    def rotate(c):
        c.arc(15, 15, 11, 30, 330)
        c.line(24, 9, 25, 3)
        c.line(24, 9, 30, 10)
        c.dot(15, 15)
        c.rect(14, 14, 16, 16)

    def grid_tool(c):
        c.cross(15, 15, 14)
        grid(c, 19, 19, 3, 4)

    def over_outline(c):
        c.arrow()
        c.arc(22, 24, 7, 0, 180)

    def over_topstitch(c):
        c.arrow()
        c.line(14, 28, 31, 18, dash=2)

    def over_handle(c):
        c.arrow()
        c.line(13, 29, 30, 17)
        c.rect(12, 28, 14, 30)
        c.rect(20, 22, 23, 25)
        c.rect(29, 16, 31, 18)

    def draw_outline(c):
        c.pen()
        c.arc(23, 24, 6, 200, 360)

    def over_grid(c):
        c.arrow()
        grid(c, 16, 16, 3, 5)

    def over_edge_grid(c):
        c.arrow()
        grid(c, 16, 16, 3, 5)
        c.rect(15, 15, 32, 32)

    return {
        173: (topstitch, (1, 30)),
        130: (over_point, (15, 15)),
        326: (zoom, (12, 12)),
        178: (pick_colour, (1, 30)),
        184: (rotate, (15, 15)),
        181: (grid_tool, (15, 15)),
        136: (over_outline, (0, 0)),
        176: (over_topstitch, (0, 0)),
        169: (over_handle, (0, 0)),
        170: (draw_outline, (1, 30)),
        104: (over_grid, (0, 0)),
        408: (over_edge_grid, (0, 0)),
    }


def mask_rows(bits):
    """32 rows of 32 one-bit pixels, bottom row first, each row 4 bytes."""
    out = b""
    for y in reversed(range(SIZE)):
        row = 0
        for x in range(SIZE):
            if bits(x, y):
                row |= 1 << (31 - x)
        out += struct.pack(">I", row)
    return out


def cursor_file(draw, hotspot):
    c = Canvas()
    draw(c)
    edge = c.halo()
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    colours = struct.pack("<II", 0x000000, 0xFFFFFF)
    xor = mask_rows(lambda x, y: (x, y) in edge)
    and_ = mask_rows(lambda x, y: (x, y) not in c.ink and (x, y) not in edge)
    image = header + colours + xor + and_
    return struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hotspot[0], hotspot[1],
                                                         len(image), 22) + image


def icon_file(pixel):
    """pixel(x, y) -> (r, g, b) or None for transparent."""
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    rows = b""
    for y in reversed(range(SIZE)):
        for x in range(SIZE):
            p = pixel(x, y) or (0, 0, 0)
            rows += bytes((p[2], p[1], p[0]))
    and_ = mask_rows(lambda x, y: pixel(x, y) is None)
    image = header + rows + and_
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 22) + image


def bitmap_file(pixel):
    """pixel(x, y) -> (r, g, b), y from the top."""
    stride = (SIZE * 3 + 3) & ~3
    rows = b""
    for y in reversed(range(SIZE)):
        row = b"".join(bytes((p[2], p[1], p[0])) for p in (pixel(x, y) for x in range(SIZE)))
        rows += row + b"\0" * (stride - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(rows), 0, 0, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + rows


def light_handle(x, y):
    # A lamp with rays on a white ground: the view draws it multiplied into the scene, so the
    # white leaves the scene as it is and the lamp darkens what lies under it.
    dx, dy = x - 15.5, y - 15.5
    d = math.hypot(dx, dy)
    if d <= 6.5:
        return (40, 30, 0) if d > 5.5 else (250, 190, 20)
    for a in range(0, 360, 45):
        r = math.radians(a)
        along = dx * math.cos(r) + dy * math.sin(r)
        across = -dx * math.sin(r) + dy * math.cos(r)
        if 8.5 <= along <= 14.5 and abs(across) <= 1.0:
            return (200, 120, 0)
    return (255, 255, 255)


def program_icon(x, y):
    # A lit sphere: the program renders lit fabric.
    dx, dy = x - 15.5, y - 15.5
    d = math.hypot(dx, dy)
    if d > 14.5:
        return None
    shade = max(0.0, 1 - math.hypot(x - 10, y - 10) / 24)
    return (int(60 + 180 * shade), int(90 + 140 * shade), int(160 + 95 * shade))


def design_icon(x, y):
    # A sheet with a folded corner and a small sphere: a design file.
    if x < 5 or x > 26 or y < 2 or y > 29:
        return None
    if x + (29 - y) > 48:
        return None
    if x in (5, 26) or y in (2, 29) or x + (29 - y) == 48:
        return (60, 60, 60)
    if math.hypot(x - 15.5, y - 17.5) <= 6:
        return (80, 120, 200)
    return (255, 255, 255)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for number, (draw, hotspot) in shapes().items():
        with open(os.path.join(out, "cursor%d.cur" % number), "wb") as f:
            f.write(cursor_file(draw, hotspot))
    with open(os.path.join(out, "drapeon.ico"), "wb") as f:
        f.write(icon_file(program_icon))
    with open(os.path.join(out, "design.ico"), "wb") as f:
        f.write(icon_file(design_icon))
    with open(os.path.join(out, "light179.bmp"), "wb") as f:
        f.write(bitmap_file(light_handle))


if __name__ == "__main__":
    main()

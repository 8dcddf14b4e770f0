#!/usr/bin/env python3
"""Draws the program's bitmaps, icons and cursors: the two toolbar strips, the toolbox strip
and its list image, the tile of the MDI client's background, the icons, the colour
field's cursor, the dropper of the spectrum strip and the swatch page, and the drawing
tools' cursors.

    make-images.py OUTDIR

Every picture is drawn here from simple shapes, so the build needs nothing but Python.
"""
import math
import os
import struct
import sys

FACE = (192, 192, 192)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
RED = (200, 0, 0)
GREEN = (0, 140, 0)
BLUE = (0, 0, 200)
NAVY = (0, 0, 128)
YELLOW = (240, 220, 0)
BROWN = (140, 80, 20)
TEAL = (0, 128, 128)
PINK = (230, 120, 170)


class Canvas:
    def __init__(self, w, h, bg):
        self.w, self.h = w, h
        self.px = [[bg] * w for _ in range(h)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, c)

    def poly(self, pts, c, closed=True):
        for a, b in zip(pts, pts[1:] + (pts[:1] if closed else [])):
            self.line(a[0], a[1], b[0], b[1], c)

    def rect(self, x0, y0, x1, y1, c):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c)

    def fill(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, solid=False):
        for y in range(self.h):
            for x in range(self.w):
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d <= 1.0 and (solid or d >= (1 - 1.6 / min(rx, ry))):
                    self.px[y][x] = c

    def arc(self, cx, cy, r, a0, a1, c):
        for i in range(64):
            a = math.radians(a0 + (a1 - a0) * i / 63)
            self.dot(cx + r * math.cos(a), cy - r * math.sin(a), c)

    def dashed(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            if x % 2 == 0:
                self.dot(x, y0, c)
                self.dot(x, y1, c)
        for y in range(y0, y1 + 1):
            if y % 2 == 0:
                self.dot(x0, y, c)
                self.dot(x1, y, c)


def strip(icons, w, h, bg):
    """Draws each function into its cell of a strip of w x h images."""
    c = Canvas(w * len(icons), h, bg)
    for i, draw in enumerate(icons):
        cell = Canvas(w, h, bg)
        draw(cell)
        for y in range(h):
            c.px[y][i * w:(i + 1) * w] = cell.px[y]
    return c


def bmp_bytes(c):
    """A 24-bit bottom-up BMP file."""
    stride = (c.w * 3 + 3) & ~3
    rows = b""
    for y in range(c.h - 1, -1, -1):
        row = b"".join(bytes((b, g, r)) for (r, g, b) in c.px[y])
        rows += row + b"\0" * (stride - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, c.w, c.h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(rows), 0, 0, 54) + header + rows


def ico_bytes(c, transparent):
    """A one-image icon file: 24-bit colours, and the mask of the transparent colour."""
    stride = (c.w * 3 + 3) & ~3
    xor = b""
    for y in range(c.h - 1, -1, -1):
        row = b"".join(bytes((b, g, r)) if (r, g, b) != transparent else b"\0\0\0" for (r, g, b) in c.px[y])
        xor += row + b"\0" * (stride - len(row))
    mask_stride = ((c.w + 31) // 32) * 4
    mask = b""
    for y in range(c.h - 1, -1, -1):
        bits = bytearray(mask_stride)
        for x in range(c.w):
            if c.px[y][x] == transparent:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack("<IiiHHIIiiII", 40, c.w, c.h * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + xor + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", c.w, c.h, 0, 0, 1, 24, len(image), 22) + image


# ---------------------------------------------------------------- toolbar 128 (20 x 20)

def page(c, x0=5, y0=2, x1=14, y1=17):
    c.fill(x0, y0, x1, y1, WHITE)
    c.rect(x0, y0, x1, y1, BLACK)


def t_new(c):
    page(c)
    c.line(11, 2, 14, 5, BLACK)
    c.line(11, 2, 11, 5, BLACK)
    c.line(11, 5, 14, 5, BLACK)


def t_open(c):
    c.fill(2, 7, 16, 16, YELLOW)
    c.rect(2, 7, 16, 16, BROWN)
    c.fill(2, 5, 8, 7, YELLOW)
    c.rect(2, 5, 8, 7, BROWN)
    c.line(13, 3, 17, 3, BLACK)
    c.line(17, 3, 17, 6, BLACK)


def t_save(c):
    c.fill(3, 3, 16, 16, NAVY)
    c.fill(6, 3, 13, 8, WHITE)
    c.fill(6, 11, 13, 16, GREY)
    c.fill(10, 12, 11, 15, BLACK)


def t_cut(c):
    c.line(6, 3, 12, 12, BLACK)
    c.line(13, 3, 7, 12, BLACK)
    c.ellipse(6, 14, 2.6, 2.6, NAVY)
    c.ellipse(13, 14, 2.6, 2.6, NAVY)


def t_copy(c):
    page(c, 3, 2, 11, 12)
    page(c, 8, 7, 16, 17)
    for y in (10, 12, 14):
        c.line(10, y, 14, y, GREY)


def t_paste(c):
    c.fill(3, 4, 13, 17, BROWN)
    c.fill(6, 2, 10, 5, GREY)
    page(c, 9, 8, 17, 18)


def t_delete(c):
    c.line(4, 4, 15, 15, RED)
    c.line(5, 4, 16, 15, RED)
    c.line(15, 4, 4, 15, RED)
    c.line(16, 4, 5, 15, RED)


def t_print(c):
    page(c, 6, 2, 13, 8)
    c.fill(2, 8, 17, 14, GREY)
    c.rect(2, 8, 17, 14, BLACK)
    page(c, 5, 12, 14, 17)
    c.dot(15, 10, GREEN)


def t_preview(c):
    page(c, 3, 2, 13, 17)
    c.ellipse(12, 11, 3.5, 3.5, BLUE)
    c.line(14, 14, 17, 17, BLACK)
    c.line(15, 14, 18, 17, BLACK)


def t_undo(c):
    c.arc(10, 11, 5, 180, -60, BLUE)
    c.line(4, 11, 2, 8, BLUE)
    c.line(5, 11, 7, 8, BLUE)


def t_redo(c):
    c.arc(9, 11, 5, 0, 240, BLUE)
    c.line(15, 11, 13, 8, BLUE)
    c.line(14, 11, 17, 8, BLUE)


TOOLBAR = [t_new, t_open, t_save, t_cut, t_copy, t_paste, t_delete, t_print, t_preview, t_undo, t_redo]

# ---------------------------------------------------------------- grid toolbar 250 (16 x 15)


def lattice(c, n=3, col=GREY):
    for i in range(n + 1):
        v = 2 + i * 11 // n
        c.line(2, v, 13, v, col)
        c.line(v, 2, v, 13, col)


def g_outline(c):
    c.poly([(3, 2), (12, 3), (13, 12), (7, 13), (2, 9)], BLUE)


def g_grid(c):
    lattice(c)


def g_glide_vertical(c):
    lattice(c)
    c.line(8, 1, 8, 14, RED)
    c.line(6, 3, 8, 1, RED)
    c.line(10, 3, 8, 1, RED)
    c.line(6, 12, 8, 14, RED)
    c.line(10, 12, 8, 14, RED)


def g_glide_horizontal(c):
    lattice(c)
    c.line(1, 7, 14, 7, RED)
    c.line(3, 5, 1, 7, RED)
    c.line(3, 9, 1, 7, RED)
    c.line(12, 5, 14, 7, RED)
    c.line(12, 9, 14, 7, RED)


def g_adjust_h(c):
    lattice(c)
    c.line(2, 6, 7, 9, RED)
    c.line(7, 9, 13, 6, RED)


def g_adjust_v(c):
    lattice(c)
    c.line(6, 2, 9, 7, RED)
    c.line(9, 7, 6, 13, RED)


def g_adjust_both(c):
    g_adjust_h(c)
    g_adjust_v(c)


def g_insert_h(c):
    lattice(c, 2)
    c.line(2, 5, 13, 5, GREEN)
    c.line(7, 8, 7, 12, GREEN)
    c.line(5, 10, 9, 10, GREEN)


def g_delete_h(c):
    lattice(c, 2)
    c.line(2, 5, 13, 5, RED)
    c.line(5, 10, 9, 10, RED)


def g_insert_v(c):
    lattice(c, 2)
    c.line(5, 2, 5, 13, GREEN)
    c.line(8, 7, 12, 7, GREEN)
    c.line(10, 5, 10, 9, GREEN)


def g_delete_v(c):
    lattice(c, 2)
    c.line(5, 2, 5, 13, RED)
    c.line(8, 7, 12, 7, RED)


GRIDBAR = [g_outline, g_grid, g_glide_vertical, g_glide_horizontal, g_adjust_h, g_adjust_v, g_adjust_both,
           g_insert_h, g_delete_h, g_insert_v, g_delete_v]

# ---------------------------------------------------------------- toolbox 132 (16 x 15), in button order


def b_floating(c):
    c.fill(3, 3, 10, 9, TEAL)
    c.poly([(7, 6), (7, 14), (9, 12), (11, 14), (12, 13), (10, 11), (13, 11)], BLACK)


def b_rect_area(c):
    c.dashed(2, 2, 13, 12, BLACK)


def b_irregular(c):
    pts = [(3, 3), (9, 2), (13, 6), (11, 12), (5, 13), (2, 8)]
    for i, (a, b) in enumerate(zip(pts, pts[1:] + pts[:1])):
        c.line(a[0], a[1], b[0], b[1], BLACK if i % 2 == 0 else GREY)


def b_search_area(c):
    c.dashed(2, 2, 9, 9, BLACK)
    c.ellipse(10, 9, 3, 3, BLUE)
    c.line(12, 11, 14, 13, BLACK)


def b_rubber(c):
    c.poly([(2, 10), (8, 4), (13, 8), (7, 14)], BLACK)
    c.fill(6, 9, 9, 11, PINK)


def b_pencil(c):
    c.line(3, 12, 12, 3, BROWN)
    c.line(4, 13, 13, 4, YELLOW)
    c.line(5, 13, 13, 5, BROWN)
    c.dot(3, 13, BLACK)


def b_paintbrush(c):
    c.line(8, 8, 13, 2, BROWN)
    c.line(9, 8, 14, 3, BROWN)
    c.ellipse(5, 11, 3, 2.5, BLUE, True)


def b_marker(c):
    c.fill(6, 2, 10, 9, RED)
    c.rect(6, 2, 10, 9, BLACK)
    c.poly([(6, 10), (10, 10), (9, 13), (7, 13)], BLACK)


def b_airbrush(c):
    c.fill(8, 6, 13, 12, GREY)
    c.line(5, 8, 8, 8, BLACK)
    for (x, y) in ((2, 5), (3, 8), (1, 9), (2, 11), (4, 6), (3, 3), (1, 7)):
        c.dot(x, y, BLUE)


def b_line(c):
    c.line(2, 12, 13, 2, BLACK)


def b_arc(c):
    c.arc(8, 12, 6, 10, 170, BLACK)


def b_curve(c):
    for i in range(40):
        t = i / 39
        c.dot(2 + 11 * t, 8 - 5 * math.sin(t * 2 * math.pi), BLACK)


def b_rectangle(c):
    c.rect(2, 3, 13, 11, BLACK)


def b_oval(c):
    c.ellipse(7.5, 7, 6, 4.5, BLACK)


def b_dropper(c):
    c.line(3, 12, 10, 5, BLACK)
    c.line(4, 12, 11, 5, BLACK)
    c.fill(10, 2, 13, 5, GREY)
    c.dot(2, 13, BLUE)


def b_smear(c):
    c.line(3, 12, 10, 5, BROWN)
    c.ellipse(11, 4, 2, 2, PINK, True)
    c.line(2, 13, 7, 13, GREY)


def b_stamp(c):
    c.fill(6, 2, 9, 7, BROWN)
    c.fill(3, 8, 12, 10, BROWN)
    c.line(3, 12, 12, 12, RED)


def b_fill(c):
    c.poly([(3, 7), (8, 2), (13, 7), (8, 12)], BLACK)
    c.fill(7, 7, 9, 10, RED)
    c.line(13, 8, 13, 12, RED)


def b_replace(c):
    c.fill(2, 3, 7, 8, RED)
    c.fill(8, 7, 13, 12, BLUE)
    c.line(6, 11, 9, 4, BLACK)


def b_fade_out(c):
    for x in range(2, 14):
        v = 40 + x * 15
        c.line(x, 4, x, 11, (v, v, v))


def b_fade_in(c):
    for x in range(2, 14):
        v = 230 - x * 15
        c.line(x, 4, x, 11, (v, v, v))


def b_modify_edge(c):
    c.poly([(2, 11), (6, 3), (13, 6)], BLACK, closed=False)
    c.fill(5, 2, 7, 4, RED)


def b_select_grid(c):
    lattice(c)
    c.fill(6, 6, 8, 8, RED)


def b_draw_border(c):
    c.poly([(2, 12), (4, 3), (11, 2), (13, 10)], BLUE, closed=False)
    for (x, y) in ((2, 12), (4, 3), (11, 2), (13, 10)):
        c.fill(x - 1, y - 1, x + 1, y + 1, BLACK)


def b_adjust_outline(c):
    c.poly([(3, 2), (12, 3), (13, 12), (2, 11)], BLUE)
    c.fill(11, 2, 13, 4, RED)


def b_unite(c):
    c.poly([(2, 3), (8, 3), (8, 12), (2, 12)], BLUE)
    c.poly([(8, 3), (13, 3), (13, 12), (8, 12)], GREEN)
    c.line(8, 3, 8, 12, RED)


def b_rotate_part(c):
    lattice(c, 2)
    c.arc(8, 8, 5, 30, 150, RED)


def b_rotate_partition(c):
    lattice(c, 2)
    c.line(2, 13, 13, 2, RED)


def b_char(c):
    c.line(4, 13, 8, 2, BLACK)
    c.line(8, 2, 12, 13, BLACK)
    c.line(6, 9, 10, 9, BLACK)


def b_zoom(c):
    c.ellipse(6, 6, 4.5, 4.5, BLACK)
    c.line(9, 9, 13, 13, BLACK)
    c.line(10, 9, 14, 13, BLACK)


TOOLBOX = [b_floating, b_rect_area, b_irregular, b_search_area, b_rubber, b_pencil, b_paintbrush, b_marker,
           b_airbrush, b_line, b_arc, b_curve, b_rectangle, b_oval, b_dropper, b_smear, b_stamp, b_fill,
           b_replace, b_fade_out, b_fade_in, b_modify_edge, b_select_grid, b_draw_border, b_adjust_outline,
           b_unite, b_rotate_part, b_rotate_partition, b_char, b_zoom]


def toolbox_list_image(c):
    c.fill(2, 4, 13, 12, FACE)
    c.rect(2, 4, 13, 12, BLACK)
    c.rect(6, 2, 9, 4, BLACK)
    c.line(2, 7, 13, 7, BLACK)


# ---------------------------------------------------------------- background tile and icons


def background_tile():
    c = Canvas(64, 64, (0, 0, 0))
    for y in range(64):
        for x in range(64):
            wave = math.sin((x + y) * math.pi / 32) * 10 + math.sin((x - y) * math.pi / 16) * 6
            v = int(150 + wave)
            c.px[y][x] = (v - 20, v - 6, v + 24)
    return c


def app_icon():
    c = Canvas(32, 32, WHITE)
    # A dress on a hanger, with a brush.
    c.line(16, 2, 16, 5, BLACK)
    c.line(8, 8, 16, 5, BLACK)
    c.line(24, 8, 16, 5, BLACK)
    dress = [(11, 8), (21, 8), (19, 14), (26, 29), (6, 29), (13, 14)]
    for y in range(8, 30):
        xs = []
        for a, b in zip(dress, dress[1:] + dress[:1]):
            if (a[1] <= y < b[1]) or (b[1] <= y < a[1]):
                xs.append(a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
        xs.sort()
        for i in range(0, len(xs) - 1, 2):
            for x in range(int(xs[i]), int(xs[i + 1]) + 1):
                c.dot(x, y, RED if (x + y) % 6 else PINK)
    c.poly(dress, (120, 0, 0))
    c.line(24, 30, 30, 18, BROWN)
    c.line(25, 30, 31, 18, BROWN)
    c.fill(22, 28, 24, 30, BLUE)
    return c


def style_icon():
    c = Canvas(32, 32, WHITE)
    c.fill(5, 3, 26, 28, WHITE)
    c.rect(5, 3, 26, 28, BLACK)
    for y in range(8, 24, 4):
        c.line(9, y, 22, y, GREY)
    c.ellipse(16, 16, 6, 8, RED)
    return c


# ---------------------------------------------------------------- cursors


def cursor_bytes(ink, cx, cy, size=32):
    """A monochrome cursor: the ink black with a white halo, so that it shows over every
    colour, the hot spot at (cx, cy)."""
    halo = {(x + dx, y + dy) for (x, y) in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - ink

    def rows(bits):
        out = b""
        for y in reversed(range(size)):
            row = 0
            for x in range(size):
                if bits(x, y):
                    row |= 1 << (31 - x)
            out += struct.pack(">I", row)
        return out

    # Colour 0 black, 1 white: ink is black (AND 0, XOR 0), the halo white (AND 0, XOR 1),
    # the rest shows the screen (AND 1, XOR 0).
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 1, 0, 0, 0, 0, 2, 0)
    image = header + struct.pack("<II", 0x000000, 0xFFFFFF) + rows(lambda x, y: (x, y) in halo) + \
        rows(lambda x, y: (x, y) not in ink and (x, y) not in halo)
    return struct.pack("<HHH", 0, 2, 1) + struct.pack("<BBBBHHII", size, size, 0, 0, cx, cy, len(image), 22) + image


def field_cursor_bytes():
    """Cursor 150 of the colour field: a ring with four ticks, the hot spot at its centre."""
    size, cx, cy = 32, 15, 15
    ink = set()
    for y in range(size):
        for x in range(size):
            if abs(math.hypot(x - cx, y - cy) - 5) < 0.7:
                ink.add((x, y))
    for d in range(8, 12):
        ink |= {(cx - d, cy), (cx + d, cy), (cx, cy - d), (cx, cy + d)}
    return cursor_bytes(ink, cx, cy)


def dropper_cursor_bytes():
    """Cursor 154 of the spectrum strip and the swatch page: a dropper whose tip, the hot
    spot, touches the colour it takes."""
    ink = set()
    # The bulb at the top right, the glass tube down to the tip at (2, 29).
    for y in range(32):
        for x in range(32):
            if math.hypot(x - 25, y - 6) <= 4.2:
                ink.add((x, y))
    for t in range(0, 22):
        x, y = 3 + t, 28 - t
        ink |= {(x, y), (x + 1, y), (x, y - 1), (x + 1, y + 1) if t > 2 else (x, y)}
    ink.add((2, 29))
    return cursor_bytes(ink, 2, 29)


def zoom_cursor_bytes(plus):
    """Cursors 170 and 171 of the zoom tool: a magnifier with a plus (zooming in) or a minus
    (zooming out) in its glass, whose centre is the hot spot."""
    cx, cy = 12, 12
    ink = set()
    for y in range(32):
        for x in range(32):
            if abs(math.hypot(x - cx, y - cy) - 8) < 0.8:
                ink.add((x, y))
    for t in range(0, 9):
        for w in (0, 1, 2):
            ink.add((18 + t + w // 2, 18 + t + (w + 1) // 2))
    for d in range(-4, 5):
        ink.add((cx + d, cy))
        if plus:
            ink.add((cx, cy + d))
    return cursor_bytes(ink, cx, cy)


def _stroke(ink, x0, y0, x1, y1, width=1):
    """A line of the given width into the ink set."""
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    r = (width - 1) / 2
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = y0 + (y1 - y0) * i / n
        for dy in range(-int(r + 0.5), int(r + 0.5) + 1):
            for dx in range(-int(r + 0.5), int(r + 0.5) + 1):
                if dx * dx + dy * dy <= r * r + 0.5:
                    px, py = int(round(x + dx)), int(round(y + dy))
                    if 0 <= px < 32 and 0 <= py < 32:
                        ink.add((px, py))


def _disc(ink, cx, cy, radius, ring=False):
    for y in range(32):
        for x in range(32):
            d = math.hypot(x - cx, y - cy)
            if (abs(d - radius) < 0.7) if ring else d <= radius:
                ink.add((x, y))


def tool_cursors():
    """The painting and selecting tools' cursors, by resource number: each a small drawing of
    the tool whose working point is the hot spot."""
    cursors = {}

    def pen(tip_width):
        ink = set()
        _stroke(ink, 3, 28, 24, 7, tip_width)
        _stroke(ink, 24, 7, 28, 3, tip_width + 2)
        return ink

    ink = pen(2)
    cursors[180] = cursor_bytes(ink, 3, 28)                 # pencil, line and shape tools
    ink = pen(3)
    _disc(ink, 4, 27, 3)
    cursors[178] = cursor_bytes(ink, 2, 29)                 # brush
    ink = set()
    _stroke(ink, 5, 26, 22, 9, 5)
    cursors[235] = cursor_bytes(ink, 3, 28)                 # marker
    ink = set()
    for y in range(20, 26):
        _stroke(ink, 6, y, 25, y)
    _stroke(ink, 15, 6, 15, 20, 4)
    _disc(ink, 15, 5, 3)
    cursors[183] = cursor_bytes(ink, 15, 27)                # stamp
    ink = set()
    _stroke(ink, 4, 27, 12, 19, 5)
    _stroke(ink, 12, 19, 26, 5, 3)
    cursors[186] = cursor_bytes(ink, 3, 28)                 # smudge
    for number, glass in ((216, False), (234, True)):
        ink = set()
        _stroke(ink, 0, 10, 20, 10)
        _stroke(ink, 10, 0, 10, 20)
        if glass:
            _disc(ink, 22, 22, 5, ring=True)
            _stroke(ink, 26, 26, 30, 30, 2)
        else:
            for k in range(14, 30, 3):
                ink |= {(k, 14), (k, 29), (14, k), (29, k)}
        cursors[number] = cursor_bytes(ink, 10, 10)         # areas
    ink = set()
    _stroke(ink, 6, 14, 16, 4, 2)
    _stroke(ink, 16, 4, 26, 14, 2)
    _stroke(ink, 26, 14, 16, 24, 2)
    _stroke(ink, 16, 24, 6, 14, 2)
    _stroke(ink, 5, 16, 3, 27, 2)
    cursors[220] = cursor_bytes(ink, 3, 28)                 # replace and fill colours
    ink = set()
    _stroke(ink, 14, 18, 28, 4, 4)
    for x, y in ((3, 6), (6, 3), (2, 11), (9, 8), (5, 14), (11, 2), (8, 12), (12, 6)):
        ink.add((x, y))
    cursors[232] = cursor_bytes(ink, 7, 7)                  # airbrush
    for number, filled in ((273, False), (274, True)):
        ink = set()
        _disc(ink, 15, 15, 7, ring=not filled)
        ink.add((15, 15))
        cursors[number] = cursor_bytes(ink, 15, 15)         # fade out, fade in
    ink = set()
    for t in range(0, 9):
        _stroke(ink, 4 + t, 20 + t // 3, 16 + t, 8 + t // 3)
    cursors[282] = cursor_bytes(ink, 5, 22)                 # rubber
    # The modify-edge handles: a double arrow along the way the handle moves.
    for number, (dx, dy) in ((239, (1, 1)), (241, (1, -1)), (242, (0, 1)), (243, (1, 0))):
        ink = set()
        ax, ay = 15 - 10 * dx, 15 - 10 * dy
        bx, by = 15 + 10 * dx, 15 + 10 * dy
        _stroke(ink, ax, ay, bx, by, 2)
        for (px, py, sx, sy) in ((ax, ay, 1, 1), (bx, by, -1, -1)):
            # The two barbs of each head, turned 45 degrees off the shaft.
            for (rx, ry) in ((dx - dy, dy + dx), (dx + dy, dy - dx)):
                _stroke(ink, px, py, px + sx * 4 * rx, py + sy * 4 * ry, 2)
        cursors[number] = cursor_bytes(ink, 15, 15)
    # The floating object's inside: a cross of four arrows.
    ink = set()
    _stroke(ink, 3, 15, 27, 15, 2)
    _stroke(ink, 15, 3, 15, 27, 2)
    for (px, py, ax, ay, bx, by) in ((3, 15, 7, 11, 7, 19), (27, 15, 23, 11, 23, 19),
                                     (15, 3, 11, 7, 19, 7), (15, 27, 11, 23, 19, 23)):
        _stroke(ink, px, py, ax, ay, 2)
        _stroke(ink, px, py, bx, by, 2)
    cursors[236] = cursor_bytes(ink, 15, 15)
    # A colour stop carried: a small square, crossed out while it is outside the strip.
    for number, crossed in ((276, True), (277, False)):
        ink = set()
        _stroke(ink, 2, 2, 2, 12)
        _stroke(ink, 2, 2, 9, 9)
        for k in range(12, 24):
            ink |= {(k, 12), (k, 23), (12, k), (23, k)}
        if crossed:
            _stroke(ink, 8, 8, 28, 28, 2)
        cursors[number] = cursor_bytes(ink, 2, 2)
    return cursors


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    files = {
        "toolbar.bmp": bmp_bytes(strip(TOOLBAR, 20, 20, FACE)),
        "gridbar.bmp": bmp_bytes(strip(GRIDBAR, 16, 15, FACE)),
        "toolbox.bmp": bmp_bytes(strip(TOOLBOX, 16, 15, FACE)),
        "toolboxlist.bmp": bmp_bytes(strip([toolbox_list_image], 16, 15, WHITE)),
        "background.bmp": bmp_bytes(background_tile()),
        "corvane.ico": ico_bytes(app_icon(), WHITE),
        "style.ico": ico_bytes(style_icon(), (1, 2, 3)),
        "hsvfield.cur": field_cursor_bytes(),
        "dropper.cur": dropper_cursor_bytes(),
        "zoomin.cur": zoom_cursor_bytes(True),
        "zoomout.cur": zoom_cursor_bytes(False),
    }
    for number, data in tool_cursors().items():
        files["tool%d.cur" % number] = data
    for name, data in files.items():
        path = os.path.join(out, name)
        # Unchanged pictures keep their time, so the resources are not compiled again.
        if os.path.exists(path) and open(path, "rb").read() == data:
            continue
        with open(path, "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()

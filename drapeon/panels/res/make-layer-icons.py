#!/usr/bin/env python3
"""Writes the layer manager's icons and button bitmaps into a folder, with a resource script
fragment that names them by number.

    make-layer-icons.py OUTDIR

Icon 158 is an open eye (a shown entry), 157 a struck-out one (a hidden entry), 390 a sheet;
all 32 x 32 at 24 bits with a mask. The buttons are bevelled faces with a sign of their
command (plus, cross, arrow down, arrow up), one colour per look.
"""
import math
import os
import runpy
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The bitmap writer and the button faces of the other panels.
PANEL_BITMAPS = runpy.run_path(os.path.join(HERE, "make-panel-bitmaps.py"))

SIZE = 32


def icon(pixel):
    """pixel(x, y) -> (r, g, b) or None for see-through; y from the top."""
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0, 0, 0, 0, 0, 0)
    rows = bytearray()
    mask = bytearray()
    for y in reversed(range(SIZE)):
        bits = 0
        for x in range(SIZE):
            p = pixel(x, y)
            if p is None:
                bits |= 1 << (31 - x)
                p = (0, 0, 0)
            rows += bytes((p[2], p[1], p[0]))
        mask += struct.pack(">I", bits)
    image = header + bytes(rows) + bytes(mask)
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 22) + image


def eye(struck):
    def px(x, y):
        dx, dy = (x - 15.5) / 13.0, (y - 15.5) / 7.0
        if struck and abs((x - 4) - (y - 4) * 24 / 24.0) <= 1.2 and 3 <= x <= 28:
            return (200, 30, 30)
        if dx * dx + dy * dy > 1.0:
            return None
        d = math.hypot(x - 15.5, y - 15.5)
        if d <= 3:
            return (10, 10, 10)
        if d <= 6:
            return (40, 90, 200) if not struck else (120, 120, 120)
        return (255, 255, 255) if not struck else (200, 200, 200)
    return px


def sheet(x, y):
    if x < 7 or x > 24 or y < 3 or y > 28:
        return None
    if x in (7, 24) or y in (3, 28):
        return (60, 60, 60)
    return (250, 250, 240)


SIGNS = {
    "new": lambda x, y, w, h: abs(x - w // 2) <= 1 and abs(y - h // 2) <= 8 or abs(y - h // 2) <= 1 and abs(x - w // 2) <= 8,
    "del": lambda x, y, w, h: abs(abs(x - w // 2) - abs(y - h // 2)) <= 1 and abs(x - w // 2) <= 7,
    "save": lambda x, y, w, h: abs(x - w // 2) <= 1 and h // 2 - 9 <= y <= h // 2 + 4 or
    abs(x - w // 2) <= h // 2 + 6 - y and h // 2 + 1 <= y <= h // 2 + 6,
    "open": lambda x, y, w, h: abs(x - w // 2) <= 1 and h // 2 - 4 <= y <= h // 2 + 9 or
    abs(x - w // 2) <= y - (h // 2 - 6) and h // 2 - 6 <= y <= h // 2 - 1,
}

# Button bitmaps: number -> (sign, look).
BUTTONS = {
    371: ("new", "normal"), 373: ("new", "selected"),
    370: ("del", "normal"), 368: ("del", "selected"), 369: ("del", "hover"),
    379: ("save", "normal"), 377: ("save", "selected"), 378: ("save", "hover"),
    374: ("open", "normal"), 376: ("open", "selected"), 375: ("open", "hover"),
}
W, H = 40, 34


def button(sign, look):
    face = PANEL_BITMAPS["button"](look, W, H)

    def px(x, y):
        if SIGNS[sign](x, y, W, H):
            return (30, 40, 80)
        return face(x, y)
    return px


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    lines = []
    for number, draw in ((158, eye(False)), (157, eye(True)), (390, sheet)):
        name = "layer%d.ico" % number
        with open(os.path.join(out, name), "wb") as f:
            f.write(icon(draw))
        lines.append('%d ICON "%s"' % (number, name))
    for number, (sign, look) in sorted(BUTTONS.items()):
        name = "layerbutton%d.bmp" % number
        with open(os.path.join(out, name), "wb") as f:
            f.write(PANEL_BITMAPS["bmp"](W, H, button(sign, look)))
        lines.append('%d BITMAP "%s"' % (number, name))
    with open(os.path.join(out, "LayerIcons.rc2"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

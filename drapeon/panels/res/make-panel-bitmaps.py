#!/usr/bin/env python3
"""Writes the bitmaps of the 3D style program's panels into a folder, with a resource script
fragment that names them by number.

    make-panel-bitmaps.py OUTDIR

The skin is a small tile of two blues with a darker corner; each button bitmap is a bevelled
square whose colour tells its look (normal, selected, hover, disabled); the start picture is
a plain gradient with a frame. All are BMP files at 24 bits.
"""
import os
import struct
import sys


def bmp(width, height, pixel):
    """pixel(x, y) -> (r, g, b), y from the top."""
    stride = (width * 3 + 3) & ~3
    rows = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        rows += row
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(rows), 0, 0, 14 + len(header)) + header + rows


# The skin: 32 x 32, a 4 x 4 darker corner at the top left marks where each tile starts.
def skin(x, y):
    if x < 4 and y < 4:
        return (90, 110, 150)
    return (197, 212, 233) if (x // 8 + y // 8) % 2 == 0 else (187, 204, 228)


LOOKS = {
    "normal": (170, 190, 220),
    "selected": (230, 150, 60),
    "hover": (120, 200, 120),
    "disabled": (160, 160, 160),
    "strip": (110, 130, 170),
}

# Button bitmaps: number -> (look, width, height).
BUTTONS = {}


def buttons(look, ids, w=32, h=32):
    for n in ids:
        BUTTONS.setdefault(n, (look, w, h))


# Tool panel, toolbar panel and selection panel (normal / selected / hover / disabled).
buttons("normal", [247, 256, 231, 233, 250, 232, 339, 342, 348, 345, 265, 239, 274, 269, 355, 236, 272,
                   288, 291, 204, 202, 387, 300, 303, 306, 198, 209, 309, 192])
buttons("selected", [248, 257, 254, 263, 251, 260, 340, 343, 349, 346, 266, 322, 324, 245, 356, 359, 361,
                     289, 292, 295, 298, 394, 301, 304, 380, 319, 244, 310, 313])
buttons("hover", [249, 258, 255, 264, 252, 261, 341, 344, 350, 347, 267, 323, 325, 363, 357, 360, 362,
                  290, 293, 296, 299, 395, 302, 305, 308, 320, 317, 311, 314])
buttons("disabled", [351, 352, 354, 353])
buttons("normal", [196, 229, 191, 199, 333, 336], 40, 58)
buttons("selected", [276, 279, 282, 285, 334, 337], 40, 58)
buttons("hover", [277, 280, 283, 286, 335, 338], 40, 58)
# Page banners of the selection panel.
buttons("strip", [195, 327, 328, 329, 331, 332], 241, 58)
# Toolbar decorations, the strips of the side and popup bars, the title bar's buttons.
buttons("strip", [205, 206, 208, 207], 5, 5)
buttons("normal", [241, 365, 243], 20, 20)
buttons("selected", [364, 366], 20, 20)


def button(look, w, h):
    base = LOOKS[look]

    def px(x, y):
        if look == "strip":
            return base
        if x == 0 or y == 0:
            return (255, 255, 255)
        if x == w - 1 or y == h - 1:
            return (64, 64, 64)
        return base
    return px


def splash(x, y):
    if x < 3 or y < 3 or x >= 597 or y >= 424:
        return (60, 70, 110)
    t = y / 427.0
    return (int(200 - 80 * t), int(212 - 70 * t), int(233 - 40 * t))


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    lines = []

    def write(name, data, number):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        lines.append('%d BITMAP "%s"' % (number, name))

    write("skin194.bmp", bmp(32, 32, skin), 194)
    write("splash381.bmp", bmp(600, 427, splash), 381)
    for n in sorted(BUTTONS):
        look, w, h = BUTTONS[n]
        write("button%d.bmp" % n, bmp(w, h, button(look, w, h)), n)
    with open(os.path.join(out, "PanelBitmaps.rc2"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

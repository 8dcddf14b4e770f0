#!/usr/bin/env python3
"""Writes the colour tools' pick cursor (152), drawn like the program's other cursors.

    make-colour-cursor.py APP_RES_SCRIPT OUTDIR
"""
import os
import runpy
import sys


def main():
    cursor_file = runpy.run_path(sys.argv[1])["cursor_file"]
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)

    def pick(c):
        # Cross hairs with a small open square at the hot spot: the pixel under it is taken.
        c.cross(15, 15, 12)
        c.rect(12, 12, 18, 18)

    with open(os.path.join(out, "cursor152.cur"), "wb") as f:
        f.write(cursor_file(pick, (15, 15)))


if __name__ == "__main__":
    main()

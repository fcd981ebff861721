#!/usr/bin/python3
"""Writes the host window's icon (resources/icon/host.ico): 16 x 16 pixels in 16 colours.

Usage: make_host_icon.py OUTPUT.ico       writes the icon
       make_host_icon.py --check FILE.ico  fails unless FILE holds what this generator writes

The picture: seven equaliser bars of different heights, one per filter, on a dark face with a
light frame; the corners are transparent.
"""

import struct
import sys

SIZE = 16

# The standard 16-colour palette, as red, green, blue.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, LIGHT_GREY, DARK_GREY, CYAN, WHITE = 0, 7, 8, 14, 15

# Bar heights in pixels, left to right.
BARS = [5, 8, 10, 7, 9, 6, 4]


def picture():
    """Rows top to bottom of (palette index, opaque) pairs."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            corner = (x in (0, SIZE - 1)) and (y in (0, SIZE - 1))
            if corner:
                row.append((BLACK, False))
            elif x in (0, SIZE - 1) or y in (0, SIZE - 1):
                row.append((LIGHT_GREY, True))
            else:
                row.append((DARK_GREY, True))
        rows.append(row)
    base = SIZE - 3  # the bars stand on the row above the bottom margin
    for i, height in enumerate(BARS):
        x = 2 + 2 * i
        for y in range(base - height + 1, base + 1):
            rows[y][x] = (WHITE if y == base - height + 1 else CYAN, True)
    return rows


def icon_bytes():
    rows = picture()
    colour_rows = b""
    mask_rows = b""
    for row in reversed(rows):  # bitmaps are stored bottom-up
        colour_rows += bytes((row[x][0] << 4) | row[x + 1][0] for x in range(0, SIZE, 2))
        bits = 0
        for x in range(SIZE):
            bits = (bits << 1) | (0 if row[x][1] else 1)
        mask_rows += struct.pack(">H", bits) + b"\0\0"  # rows padded to 32 bits
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                         len(colour_rows) + len(mask_rows), 0, 0, 16, 0)
    image = header + palette + colour_rows + mask_rows
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], "rb") as f:
            if f.read() != icon_bytes():
                print(f"{argv[2]} is not what {argv[0]} writes; run it to regenerate")
                return 1
        return 0
    if len(argv) != 2:
        print(__doc__)
        return 2
    with open(argv[1], "wb") as f:
        f.write(icon_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

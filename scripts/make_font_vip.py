#!/usr/bin/env python3
"""Writes res/Font/font_vip.fnt and res/Font/font_vip.png: the VIP label's bitmap font.

Digits and the letters V, I and P from a 5 x 7 pixel pattern, each pixel drawn as a
3 x 3 block in gold with a one-pixel dark rim. Run from the repository root.
"""
import struct
import zlib

GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
}
SCALE = 3
RIM = 1
CELL_W = 5 * SCALE + 2 * RIM   # 17
CELL_H = 7 * SCALE + 2 * RIM   # 23
ATLAS_W, ATLAS_H = 128, 64
PER_ROW = ATLAS_W // CELL_W
GOLD = (255, 214, 64, 255)
RIM_COLOUR = (90, 40, 0, 255)


def glyph_pixels(pattern):
    """The cell's RGBA rows: gold blocks, then a dark rim around them."""
    on = [[False] * CELL_W for _ in range(CELL_H)]
    for gy, line in enumerate(pattern):
        for gx, bit in enumerate(line):
            if bit == "1":
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        on[RIM + gy * SCALE + dy][RIM + gx * SCALE + dx] = True
    cell = [[(0, 0, 0, 0)] * CELL_W for _ in range(CELL_H)]
    for y in range(CELL_H):
        for x in range(CELL_W):
            if on[y][x]:
                cell[y][x] = GOLD
            elif any(0 <= y + dy < CELL_H and 0 <= x + dx < CELL_W and on[y + dy][x + dx]
                     for dy in (-1, 0, 1) for dx in (-1, 0, 1)):
                cell[y][x] = RIM_COLOUR
    return cell


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    atlas = [[(0, 0, 0, 0)] * ATLAS_W for _ in range(ATLAS_H)]
    chars = []
    for i, (ch, pattern) in enumerate(GLYPHS.items()):
        x0, y0 = (i % PER_ROW) * CELL_W, (i // PER_ROW) * CELL_H
        for y, row in enumerate(glyph_pixels(pattern)):
            atlas[y0 + y][x0:x0 + CELL_W] = row
        chars.append("char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=2 xadvance=%d page=0 chnl=15"
                     % (ord(ch), x0, y0, CELL_W, CELL_H, CELL_W - 1))
    write_png("res/Font/font_vip.png", ATLAS_W, ATLAS_H, atlas)
    lines = ['info face="VipDigits" size=23 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=0 aa=1 '
             'padding=0,0,0,0 spacing=0,0',
             "common lineHeight=26 base=24 scaleW=%d scaleH=%d pages=1 packed=0" % (ATLAS_W, ATLAS_H),
             'page id=0 file="font_vip.png"',
             "chars count=%d" % len(chars)] + chars
    with open("res/Font/font_vip.fnt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()

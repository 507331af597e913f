#!/usr/bin/env python3
"""Writes texture.png: the menu's seamless brown-beige rough background tile
(the program also lays it under the title frame's border strips).

Periodic value noise (every lattice divides the tile size, so opposite edges
meet), several octaves, lit from the top left like a slightly rough card.
Standard library only; the same seed always gives the same picture.

    python3 make_texture.py
"""

import math
import os
import random
import struct
import zlib

SIZE = 200
SEED = 1250

# Warm beige card; the relief and blotches stay a few levels either side of it
# so that navy or maroon lettering over it reads easily.
BASE = (184, 152, 112)
DARK = (150, 116, 80)
LIGHT = (206, 178, 138)

# (lattice cells across the tile, weight); each count divides SIZE.
BLOTCH_OCTAVES = [(4, 0.18), (8, 0.36), (20, 0.32), (40, 0.14)]
GRAIN_OCTAVES = [(20, 0.20), (40, 0.32), (100, 0.30), (200, 0.18)]
BLOTCH_STRENGTH = 0.30   # share of the DARK..LIGHT span the blotches use
RELIEF_STRENGTH = 26.0   # levels of light and shade from the grain's relief
WARP_OCTAVES = [(4, 0.6), (10, 0.4)]
WARP_PIXELS = 14.0        # how far the warp bends the blotches
GRAIN_WARP_PIXELS = 3.0   # and the grain
SPECK_COUNT = 180        # small darker fibres of the card
LIGHT_DIR = (-0.7071, -0.7071)  # towards the top left


def lattice(rng, cells):
    return [[rng.random() for _ in range(cells)] for _ in range(cells)]


def fade(t):
    return t * t * t * (t * (t * 6 - 15) + 10)


def value_noise(grid, cells, x, y):
    """Noise at tile pixel (x, y); the lattice wraps, so the tile is seamless."""
    fx = x * cells / SIZE
    fy = y * cells / SIZE
    ix = math.floor(fx)
    iy = math.floor(fy)
    tx = fade(fx - ix)
    ty = fade(fy - iy)
    x0 = ix % cells
    y0 = iy % cells
    x1 = (ix + 1) % cells
    y1 = (iy + 1) % cells
    a = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * tx
    b = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * tx
    return a + (b - a) * ty


def fbm(rng, octaves, warp=None):
    """Sum of octaves; warp (a pair of offset fields) bends the lattice's
    straight rows so that no axis-aligned pattern shows."""
    grids = [(lattice(rng, cells), cells, w) for cells, w in octaves]
    total = sum(w for _, _, w in grids)
    field = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            sx = x + 0.5
            sy = y + 0.5
            if warp:
                sx += warp[0][y][x]
                sy += warp[1][y][x]
            v = 0.0
            for grid, cells, w in grids:
                v += w * value_noise(grid, cells, sx, sy)
            row.append(v / total)
        field.append(row)
    return field


def warp_fields(rng, amount):
    """Two periodic offset fields of +-amount pixels; they keep the tile seamless."""
    fields = []
    for _ in range(2):
        f = normalise(fbm(rng, WARP_OCTAVES))
        fields.append([[(v - 0.5) * 2 * amount for v in r] for r in f])
    return fields


def normalise(field):
    lo = min(min(r) for r in field)
    hi = max(max(r) for r in field)
    span = hi - lo or 1.0
    return [[(v - lo) / span for v in r] for r in field]


def add_specks(rng, height):
    """Short fibres pressed into the card: shallow dents a few pixels long."""
    for _ in range(SPECK_COUNT):
        cx = rng.random() * SIZE
        cy = rng.random() * SIZE
        angle = rng.random() * math.pi
        length = 1.5 + rng.random() * 4.0
        depth = 0.06 + rng.random() * 0.12
        dx = math.cos(angle)
        dy = math.sin(angle)
        steps = int(length * 2) + 1
        for s in range(steps):
            t = (s / max(1, steps - 1) - 0.5) * length
            px = int(cx + dx * t) % SIZE
            py = int(cy + dy * t) % SIZE
            height[py][px] -= depth


def make_pixels():
    rng = random.Random(SEED)
    warp = warp_fields(rng, 1.0)
    big = [[[v * WARP_PIXELS for v in r] for r in f] for f in warp]
    small = [[[v * GRAIN_WARP_PIXELS for v in r] for r in f] for f in warp]
    blotch = normalise(fbm(rng, BLOTCH_OCTAVES, big))
    grain = normalise(fbm(rng, GRAIN_OCTAVES, small))
    add_specks(rng, grain)
    pixels = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            # Relief: slope of the grain towards the light, wrapping at the edges.
            gx = grain[y][(x + 1) % SIZE] - grain[y][(x - 1) % SIZE]
            gy = grain[(y + 1) % SIZE][x] - grain[(y - 1) % SIZE][x]
            lit = -(gx * LIGHT_DIR[0] + gy * LIGHT_DIR[1])
            shade = lit * RELIEF_STRENGTH + (grain[y][x] - 0.5) * 10.0
            b = 0.5 + (blotch[y][x] - 0.5) * BLOTCH_STRENGTH * 2
            grainy = rng.random() - 0.5  # per-pixel tooth of the card
            rgb = []
            for c in range(3):
                base = DARK[c] + (LIGHT[c] - DARK[c]) * b
                v = base + shade + grainy * 5.0
                rgb.append(max(0, min(255, int(round(v)))))
            row.append(tuple(rgb))
        pixels.append(row)
    return pixels


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def filtered_rows(raw_rows, bpp):
    """Per row the PNG filter with the smallest sum of residues (smaller file)."""
    prev = bytes(len(raw_rows[0]))
    out = bytearray()
    for raw in raw_rows:
        candidates = []
        for ftype in range(5):
            res = bytearray(len(raw))
            for i, v in enumerate(raw):
                a = raw[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if ftype == 0:
                    p = 0
                elif ftype == 1:
                    p = a
                elif ftype == 2:
                    p = b
                elif ftype == 3:
                    p = (a + b) // 2
                else:
                    p = paeth(a, b, c)
                res[i] = (v - p) & 0xFF
            score = sum(r if r < 128 else 256 - r for r in res)
            candidates.append((score, ftype, res))
        _, ftype, res = min(candidates, key=lambda t: t[0])
        out.append(ftype)
        out += res
        prev = raw
    return bytes(out)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    raw_rows = [bytes(v for px in row for v in px) for row in pixels]
    data = zlib.compress(filtered_rows(raw_rows, 3), 9)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", data)
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "texture.png")
    write_png(out, make_pixels())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Compares the PNGs of two folders pixel for pixel and says where they differ.

    same-pictures.py EXPECTED_FOLDER GOT_FOLDER

Reads the 8-bit RGBA PNGs the scene program writes, with nothing but the standard library.
Exits 1 if a picture is missing or differs."""

import os
import struct
import sys
import zlib


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    data = open(path, "rb").read()
    position, width, height, compressed = 8, 0, 0, b""
    while position < len(data):
        (length,) = struct.unpack(">I", data[position : position + 4])
        kind = data[position + 4 : position + 8]
        body = data[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if (depth, colour_type) != (8, 6):
                raise ValueError(f"{path}: not 8-bit RGBA")
        elif kind == b"IDAT":
            compressed += body
    raw = zlib.decompress(compressed)
    stride = width * 4
    pixels = bytearray()
    previous = bytearray(stride)
    offset = 0
    for _ in range(height):
        kind = raw[offset]
        line = bytearray(raw[offset + 1 : offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + paeth(left, up, corner)) & 255
        pixels += line
        previous = line
    return width, height, bytes(pixels)


def compare(expected_folder, got_folder):
    differing = 0
    names = sorted(name for name in os.listdir(expected_folder) if name.endswith(".png"))
    for name in names:
        got_path = os.path.join(got_folder, name)
        if not os.path.exists(got_path):
            print(f"{name}: missing")
            differing += 1
            continue
        width, height, expected = read_png(os.path.join(expected_folder, name))
        got_width, got_height, got = read_png(got_path)
        if (width, height) != (got_width, got_height):
            print(f"{name}: {got_width}x{got_height}, not {width}x{height}")
            differing += 1
            continue
        if expected == got:
            print(f"{name}: same")
            continue
        wrong = [i // 4 for i in range(0, len(expected), 4) if expected[i : i + 4] != got[i : i + 4]]
        first = wrong[0]
        print(
            f"{name}: {len(wrong)} pixels differ; first at ({first % width},{first // width}):"
            f" {tuple(expected[first * 4 : first * 4 + 4])} expected, {tuple(got[first * 4 : first * 4 + 4])} got"
        )
        differing += 1
    return differing


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(1 if compare(sys.argv[1], sys.argv[2]) else 0)

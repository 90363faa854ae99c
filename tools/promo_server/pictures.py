"""Promotion pictures made from a name: a vertical gradient with a light diagonal band, as PNG."""
import functools
import struct
import zlib


def png_bytes(width, height, top, bottom, band):
    """A PNG: a vertical gradient from `top` to `bottom` with a diagonal band, RGB."""
    rows = []
    for y in range(height):
        t = y / max(1, height - 1)
        base = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        row = bytearray([0])
        for x in range(width):
            on_band = abs((x - y * width / height) % width - width / 2) < width / 10
            row += bytes(band if on_band else base)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


@functools.lru_cache(maxsize=64)
def picture_for(name, width=128, height=128):
    """The picture of a promotion, its colours derived from its name so each looks its own."""
    seed = zlib.crc32(name.encode())
    hue = [(seed >> shift) & 0xFF for shift in (0, 8, 16)]
    top = tuple(64 + h // 2 for h in hue)
    bottom = tuple(h // 4 for h in hue)
    return png_bytes(width, height, top, bottom, (250, 250, 250))

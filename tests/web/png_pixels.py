"""Reading and writing 8-bit PNGs with the standard library only (a Qt grab, a Chromium
screenshot, a download, kvantolab-export's file): RGB or RGBA, not interlaced, every PNG line
filter."""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


class Image:
    """Pixels as (r, g, b) tuples, row by row."""

    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def pixel(self, x, y):
        return self.rows[y][x]

    def crop(self, left, top, width, height):
        return Image(width, height, [row[left:left + width] for row in self.rows[top:top + height]])


def _decode(data):
    """Width, height, bytes per pixel, the unfiltered lines and the chunks by type."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, idat, chunks = 8, b"", {}
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        chunks[kind] = body
        if kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    previous = bytearray(stride)
    lines = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                line[i] = (line[i] + _paeth(a, b, c)) & 255
        lines.append(line)
        previous = line
    return width, height, step, lines, chunks


def read(data):
    """The picture of PNG bytes as an Image (alpha dropped)."""
    width, height, step, lines, _ = _decode(data)
    rows = [[tuple(line[x * step:x * step + 3]) for x in range(width)] for line in lines]
    return Image(width, height, rows)


def read_png(path):
    """Width, height, the pixels (3 bytes R, G, B each, row by row; alpha dropped) and the
    chunks by type of a PNG file."""
    with open(path, "rb") as source:
        width, height, step, lines, chunks = _decode(source.read())
    if step == 3:
        pixels = b"".join(bytes(line) for line in lines)
    else:
        pixels = b"".join(bytes(v for j, v in enumerate(line) if j % 4 != 3) for line in lines)
    return width, height, pixels, chunks


def write(image, path, scale=1):
    """A PNG of `image`, each pixel `scale` x `scale` pixels large (to look at a crop)."""
    raw = bytearray()
    for row in image.rows:
        line = b"\x00" + b"".join(bytes(p) * scale for p in row)
        raw += line * scale

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff))

    header = struct.pack(">IIBBBBB", image.width * scale, image.height * scale, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))

"""Pictures read from files and pipes, pixel by pixel: PNG of 8 bits a channel, as Qt writes it.
Pixels are (red, green, blue) tuples; alpha is dropped.
"""

import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # PNG colour type: grey, RGB, grey+alpha, RGBA


class Picture:
    def __init__(self, width, height, rows):
        self.width, self.height, self.rows = width, height, rows

    def __getitem__(self, point):
        x, y = point
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError(f"pixel {point} outside the {self.width}x{self.height} picture")
        return self.rows[y][x]


def _unfilter(data, width, height, stride):
    rows, previous, at = [], bytearray(width * stride), 0
    for _ in range(height):
        kind, line = data[at], bytearray(data[at + 1:at + 1 + width * stride])
        at += 1 + width * stride
        for i in range(len(line)):
            left = line[i - stride] if i >= stride else 0
            up = previous[i]
            corner = previous[i - stride] if i >= stride else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                              (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append(line)
        previous = line
    return rows


def read_png(data):
    if not data.startswith(PNG_SIGNATURE):
        raise ValueError("not a PNG file")
    at, header, compressed = len(PNG_SIGNATURE), None, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in CHANNELS or interlace:
        raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour_type}, "
                         f"interlace {interlace}")
    stride = CHANNELS[colour_type]
    lines = _unfilter(zlib.decompress(compressed), width, height, stride)
    if stride >= 3:
        rows = [[tuple(line[x * stride:x * stride + 3]) for x in range(width)] for line in lines]
    else:
        rows = [[(line[x * stride],) * 3 for x in range(width)] for line in lines]
    return Picture(width, height, rows)


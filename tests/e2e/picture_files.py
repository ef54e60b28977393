"""Pictures read from files and pipes, pixel by pixel: PNG of 8 bits a channel, as Qt writes it,
and the binary PPM that pdftoppm writes. A picture keeps its rows as packed RGB bytes; a pixel is
a (red, green, blue) tuple; alpha is dropped.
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
        return tuple(self.rows[y][3 * x:3 * x + 3])


def _unfilter(data, width, height, stride):
    rows, previous, at = [], bytearray(width * stride), 0
    for _ in range(height):
        kind, line = data[at], bytearray(data[at + 1:at + 1 + width * stride])
        at += 1 + width * stride
        if kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
        elif kind != 0:
            for i in range(len(line)):
                left = line[i - stride] if i >= stride else 0
                up = previous[i]
                corner = previous[i - stride] if i >= stride else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 0xFF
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


def _rgb(line, stride):
    if stride == 3:
        return bytes(line)
    if stride == 4:
        rgb = bytearray(len(line) // 4 * 3)
        for channel in range(3):
            rgb[channel::3] = line[channel::4]
        return bytes(rgb)
    return bytes(value for grey in line[::stride] for value in (grey, grey, grey))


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
    return Picture(width, height, [_rgb(line, stride) for line in lines])


def read_ppm(data):
    """A binary PPM (P6) of 8 bits a channel, as pdftoppm writes it."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    at += 1  # the one blank after the largest value
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise ValueError("not a binary PPM of 8 bits a channel")
    width, height = int(fields[1]), int(fields[2])
    rows = [data[at + 3 * width * y:at + 3 * width * (y + 1)] for y in range(height)]
    return Picture(width, height, rows)

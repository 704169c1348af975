"""Screenshots of an X display for the desktop window's tests: the root
window read with xwd, cut to a window's rectangle, written as PNG and
looked into pixel by pixel."""
import struct
import subprocess
import zlib


class Picture:
    """RGB pixels, rows from the top."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows  # list of bytes objects, 3 bytes a pixel

    def pixel(self, x, y):
        row = self.rows[y]
        return row[3 * x], row[3 * x + 1], row[3 * x + 2]

    def crop(self, left, top, width, height):
        rows = [row[3 * left:3 * (left + width)] for row in self.rows[top:top + height]]
        return Picture(width, height, rows)

    def write_png(self, path):
        raw = b"".join(b"\x00" + row for row in self.rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def _shift(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift


def grab(display, left=0, top=0, width=None, height=None):
    """A rectangle of the display's screen (all of it by default), read from
    xwd's ZPixmap of the root window."""
    data = subprocess.run(["xwd", "-root", "-silent", "-display", display],
                          check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, _, pixmap_format, _, screen_width, screen_height = fields[:6]
    width = screen_width - left if width is None else width
    height = screen_height - top if height is None else height
    if left < 0 or top < 0 or left + width > screen_width or top + height > screen_height:
        raise ValueError("rectangle outside the screen")
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    red_mask, green_mask, blue_mask, ncolors = fields[14], fields[15], fields[16], fields[19]
    if pixmap_format != 2 or bits_per_pixel not in (24, 32):
        raise ValueError("unexpected xwd picture: format %d, %d bits" %
                         (pixmap_format, bits_per_pixel))
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "<" if byte_order == 0 else ">"
    shifts = [_shift(m) for m in (red_mask, green_mask, blue_mask)]
    rows = []
    for y in range(top, top + height):
        at = start + y * bytes_per_line + left * step
        line = data[at:at + width * step]
        out = bytearray(3 * width)
        for x in range(width):
            if step == 4:
                value = struct.unpack_from(order + "I", line, 4 * x)[0]
            else:
                b = line[3 * x:3 * x + 3]
                value = int.from_bytes(b, "little" if byte_order == 0 else "big")
            out[3 * x] = (value & red_mask) >> shifts[0]
            out[3 * x + 1] = (value & green_mask) >> shifts[1]
            out[3 * x + 2] = (value & blue_mask) >> shifts[2]
        rows.append(bytes(out))
    return Picture(width, height, rows)

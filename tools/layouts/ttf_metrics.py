"""Glyph advances and line metrics read straight from a TrueType file (no kerning).

Enough to lay text out as the game does: measure a line, wrap at a width, shrink until it fits.
"""

import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as fh:
            self.data = fh.read()
        self.tables = {}
        count = struct.unpack_from(">H", self.data, 4)[0]
        for i in range(count):
            tag, _, off, length = struct.unpack_from(">4sIII", self.data, 12 + 16 * i)
            self.tables[tag.decode("latin-1")] = (off, length)
        head = self.tables["head"][0]
        self.units = struct.unpack_from(">H", self.data, head + 18)[0]
        hhea = self.tables["hhea"][0]
        self.ascender, self.descender, self.line_gap = struct.unpack_from(">hhh", self.data, hhea + 4)
        self.metrics = struct.unpack_from(">H", self.data, hhea + 34)[0]
        self.cmap = self._cmap()

    def _cmap(self):
        base = self.tables["cmap"][0]
        count = struct.unpack_from(">H", self.data, base + 2)[0]
        best = None
        for i in range(count):
            platform, encoding, off = struct.unpack_from(">HHI", self.data, base + 4 + 8 * i)
            fmt = struct.unpack_from(">H", self.data, base + off)[0]
            if platform == 3 and encoding in (1, 10) and fmt in (4, 12):
                if best is None or fmt == 12:
                    best = (fmt, base + off)
        fmt, off = best
        table = {}
        if fmt == 4:
            segs = struct.unpack_from(">H", self.data, off + 6)[0] // 2
            ends = struct.unpack_from(">%dH" % segs, self.data, off + 14)
            starts = struct.unpack_from(">%dH" % segs, self.data, off + 16 + 2 * segs)
            deltas = struct.unpack_from(">%dh" % segs, self.data, off + 16 + 4 * segs)
            ro_at = off + 16 + 6 * segs
            ranges = struct.unpack_from(">%dH" % segs, self.data, ro_at)
            for s in range(segs):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[s] == 0:
                        g = (c + deltas[s]) & 0xFFFF
                    else:
                        at = ro_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                        g = struct.unpack_from(">H", self.data, at)[0]
                        g = (g + deltas[s]) & 0xFFFF if g else 0
                    table[c] = g
        else:
            groups = struct.unpack_from(">I", self.data, off + 12)[0]
            for i in range(groups):
                a, b, g = struct.unpack_from(">III", self.data, off + 16 + 12 * i)
                for c in range(a, b + 1):
                    table[c] = g + c - a
        return table

    def advance(self, ch):
        g = self.cmap.get(ord(ch), 0)
        hmtx = self.tables["hmtx"][0]
        i = min(g, self.metrics - 1)
        return struct.unpack_from(">H", self.data, hmtx + 4 * i)[0]

    def width(self, text, size):
        return sum(self.advance(c) for c in text) * size / self.units

    def line_skip(self, size):
        return round((self.ascender - self.descender + self.line_gap) * size / self.units)

    def ascent(self, size):
        return round(self.ascender * size / self.units)


def wrap(font, line, size, width):
    words = line.split(" ")
    out, cur = [], ""
    for w in words:
        cand = w if not cur else cur + " " + w
        if cur and font.width(cand, size) > width:
            out.append(cur)
            cur = w
        else:
            cur = cand
    out.append(cur)
    return out


def lay_out(font, text, size, width, height, auto_scale=True):
    """Lines and the size used: word wrap at the width, then shrink while the block does not fit."""
    size = int(size)
    while True:
        lines = []
        for raw in text.replace("\r\n", "\r").replace("\n", "\r").split("\r"):
            lines.extend(wrap(font, raw, size, width))
        widest = max(font.width(l, size) for l in lines) if lines else 0
        if not auto_scale or size <= 1 or (widest <= width and font.line_skip(size) * len(lines) <= height):
            return lines, size
        size -= 1

"""Shared drawing kit for the game's SVG art.

Every picture is built from these pieces so that the whole game keeps one look:
soft rounded shapes, a dark warm outline of about 3 px at 1364 x 768, light from
the top left and gentle gradients.
"""

import math
import re

# Palette (kept in step with the art direction of the architecture notes).
OUTLINE = "#4A2F1B"
WOOD = "#D4924E"
WOOD_GRAIN = "#A8652E"
WOOD_LIGHT = "#E8B073"
ROCK = "#8E9AAD"
ROCK_SHADE = "#667286"
FUR = "#8B5A2B"
FUR_LIGHT = "#B07A45"
FUR_DARK = "#6A4220"
MUZZLE = "#F3D9B1"
NOSE = "#3B2416"
PIG = "#F5A7B8"
PIG_SHADE = "#D9778F"
CRAZY_PIG = "#E9696A"
GRASS = "#7CC35A"
GRASS_DARK = "#5A9E3E"
GRASS_LIGHT = "#A4DB7E"
SKY_TOP = "#8FD3F5"
SKY_LOW = "#E4F6FF"
WATER_TOP = "#2E86C1"
WATER_DEEP = "#0B3C5D"
ORANGE = "#FFB627"
ORANGE_SHADE = "#E07B00"
GREEN = "#6CC24A"
GREEN_SHADE = "#3F8F2A"
RED = "#E8554E"
RED_SHADE = "#B8312C"
STAR = "#FFD23F"
STAR_LIGHT = "#FFF3B0"
STAR_SHADE = "#E59A10"
CREAM = "#FFF4DC"
CREAM_SHADE = "#EBD3A8"
BLUE = "#4FA3D9"
BLUE_SHADE = "#2A6FA6"
GREY = "#B9B2A8"
GREY_SHADE = "#8A8279"

SW = 3  # outline width at 1364 x 768


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t in [0, 1]."""
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return "#%02X%02X%02X" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t),
                              round(ba + (bb - ba) * t))


def lighter(c, t=0.3):
    return mix(c, "#FFFFFF", t)


def darker(c, t=0.25):
    return mix(c, "#000000", t)


def f(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Doc:
    """One SVG picture: a size, a set of definitions and a body."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = {}
        self.body = []
        self._n = 0

    def uid(self, stem):
        self._n += 1
        return "%s%d" % (stem, self._n)

    def define(self, key, xml):
        """Adds a definition once; returns its id (key)."""
        if key not in self.defs:
            self.defs[key] = xml.replace("@ID", key)
        return key

    def add(self, *parts):
        for p in parts:
            if p:
                self.body.append(p)

    # Gradients -------------------------------------------------------------
    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, stops=None):
        """Linear gradient in object space (top to bottom by default)."""
        stops = stops or [(0, c1), (1, c2)]
        key = "lg_" + "_".join("%s%s" % (f(o), c.lstrip("#")) for o, c in stops) + \
              "_%s_%s_%s_%s" % (f(x1), f(y1), f(x2), f(y2))
        key = key.replace(".", "p").replace("-", "m")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        return "url(#%s)" % self.define(
            key, '<linearGradient id="@ID" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (f(x1), f(y1), f(x2), f(y2), s))

    def rad(self, c1, c2, cx=0.35, cy=0.3, r=0.75, stops=None):
        """Radial gradient lit from the top left."""
        stops = stops or [(0, c1), (1, c2)]
        key = "rg_" + "_".join("%s%s" % (f(o), c.lstrip("#")) for o, c in stops) + \
              "_%s_%s_%s" % (f(cx), f(cy), f(r))
        key = key.replace(".", "p").replace("-", "m")
        s = "".join('<stop offset="%s" stop-color="%s"/>' % (f(o), c) for o, c in stops)
        return "url(#%s)" % self.define(
            key, '<radialGradient id="@ID" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s</radialGradient>'
            % (f(cx), f(cy), f(r), f(cx), f(cy), s))

    def lit(self, base):
        """The standard top-left lit fill for a body of colour base."""
        return self.rad(lighter(base, 0.28), darker(base, 0.12), stops=[
            (0, lighter(base, 0.3)), (0.55, base), (1, darker(base, 0.15))])

    def blur(self, sd):
        key = "blur%s" % f(sd).replace(".", "p")
        return "url(#%s)" % self.define(
            key, '<filter id="@ID" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                 '<feGaussianBlur stdDeviation="%s"/></filter>' % f(sd))

    def svg(self):
        defs = "".join(self.defs.values())
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        return head + ("<defs>%s</defs>\n" % defs if defs else "") + "\n".join(self.body) + "\n</svg>\n"


def embed(doc, picture, cx, cy, scale=1.0, rotate=0.0, mirror=False, children=()):
    """Draws another picture (a Doc) into doc, its canvas centre at (cx, cy).

    children: (Doc, x, y) pictures placed at points of picture's own canvas, as
    the game places engine clips inside a body picture."""
    for key, xml in picture.defs.items():
        doc.define(key, xml)
    body = "\n".join(picture.body)
    for child, x, y in children:
        for key, xml in child.defs.items():
            doc.define(key, xml)
        body += group("\n".join(child.body), "translate(%s %s)" % (f(x), f(y)))
    return group(body, "translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)" % (
        f(cx), f(cy), f(rotate), f(-scale if mirror else scale), f(scale), f(-picture.w / 2.0), f(-picture.h / 2.0)))


# Basic shapes -----------------------------------------------------------------

def stroke_attr(sw=SW, color=OUTLINE):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (color, f(sw))


def _st(sw, extra, color=OUTLINE):
    has = re.search(r'(^|\s)stroke="', extra) is not None
    if not sw:
        return "" if has else 'stroke="none"'
    a = 'stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % f(sw)
    return a if has else 'stroke="%s" %s' % (color, a)


def circle(cx, cy, r, fill, sw=SW, extra=""):
    st = _st(sw, extra)
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" %s %s/>' % (f(cx), f(cy), f(r), fill, st, extra)


def ellipse(cx, cy, rx, ry, fill, sw=SW, extra=""):
    st = _st(sw, extra)
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s %s/>' % (
        f(cx), f(cy), f(rx), f(ry), fill, st, extra)


def rect(x, y, w, h, rx, fill, sw=SW, extra=""):
    st = _st(sw, extra)
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" %s %s/>' % (
        f(x), f(y), f(w), f(h), f(rx), fill, st, extra)


def path(d, fill, sw=SW, extra="", color=OUTLINE):
    st = _st(sw, extra, color)
    return '<path d="%s" fill="%s" %s %s/>' % (d, fill, st, extra)


def line_path(d, color, width, extra=""):
    """An open stroked path (no fill)."""
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" ' \
           'stroke-linejoin="round" %s/>' % (d, color, f(width), extra)


def group(content, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s %s>%s</g>" % (t, extra, "".join(content) if isinstance(content, list) else content)


def shadow(doc, cx, cy, rx, ry, opacity=0.28):
    """A soft contact shadow below an object."""
    return ellipse(cx, cy, rx, ry, OUTLINE, sw=0,
                   extra='opacity="%s" filter="%s"' % (f(opacity), doc.blur(max(rx, ry) * 0.12)))


def shine(cx, cy, rx, ry, rot=-30, opacity=0.55):
    """The white gloss spot of the top-left light."""
    return ellipse(cx, cy, rx, ry, "#FFFFFF", sw=0,
                   extra='opacity="%s" transform="rotate(%s %s %s)"' % (f(opacity), f(rot), f(cx), f(cy)))


def star_points(cx, cy, ro, ri, n=5, rot=-90):
    out = []
    for i in range(n * 2):
        r = ro if i % 2 == 0 else ri
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rounded_poly(points, radius):
    """Path of a polygon with rounded corners."""
    n = len(points)
    d = []
    for i in range(n):
        p0 = points[i - 1]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        v1 = (p0[0] - p1[0], p0[1] - p1[1])
        v2 = (p2[0] - p1[0], p2[1] - p1[1])
        l1 = math.hypot(*v1)
        l2 = math.hypot(*v2)
        r = min(radius, l1 / 2.2, l2 / 2.2)
        a = (p1[0] + v1[0] / l1 * r, p1[1] + v1[1] / l1 * r)
        b = (p1[0] + v2[0] / l2 * r, p1[1] + v2[1] / l2 * r)
        d.append(("M" if i == 0 else "L") + "%s %s" % (f(a[0]), f(a[1])))
        d.append("Q%s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


def star(doc, cx, cy, ro, sw=SW, fill=None, gloss=True):
    """A chubby five-pointed star."""
    p = rounded_poly(star_points(cx, cy, ro, ro * 0.5), ro * 0.14)
    fill = fill or doc.rad(STAR_LIGHT, STAR_SHADE, stops=[(0, STAR_LIGHT), (0.45, STAR), (1, STAR_SHADE)])
    out = [path(p, fill, sw)]
    if gloss:
        out.append(shine(cx - ro * 0.22, cy - ro * 0.28, ro * 0.2, ro * 0.11, opacity=0.7))
    return "".join(out)


# Wood and rock ------------------------------------------------------------------

def plank(doc, x, y, w, h, sw=SW, rot=0):
    """A wooden board with grain lines."""
    out = [rect(x, y, w, h, min(h, w) * 0.28,
                doc.lin(WOOD_LIGHT, darker(WOOD, 0.08), stops=[(0, WOOD_LIGHT), (0.45, WOOD), (1, darker(WOOD, 0.1))]),
                sw)]
    n = max(1, int(h // 14))
    for i in range(n):
        yy = y + h * (i + 1) / (n + 1)
        wob = h * 0.08
        d = "M%s %s C%s %s %s %s %s %s" % (
            f(x + w * 0.08), f(yy), f(x + w * 0.35), f(yy - wob), f(x + w * 0.6), f(yy + wob), f(x + w * (0.7 + 0.2 * (i % 2))), f(yy))
        out.append(line_path(d, WOOD_GRAIN, max(1.2, sw * 0.6), 'opacity="0.8"'))
    # knot
    out.append(ellipse(x + w * 0.78, y + h * 0.5, h * 0.12, h * 0.08, "none", sw=0,
                       extra='stroke="%s" stroke-width="%s" opacity="0.7"' % (WOOD_GRAIN, f(max(1, sw * 0.5)))))
    out.append(rect(x + h * 0.15, y + h * 0.12, w - h * 0.3, h * 0.14, h * 0.07, "#FFFFFF", sw=0, extra='opacity="0.35"'))
    g = "".join(out)
    if rot:
        g = group(g, "rotate(%s %s %s)" % (f(rot), f(x + w / 2), f(y + h / 2)))
    return g


def rock_block(doc, x, y, w, h, sw=SW):
    """A cool grey stone block with chipped corners."""
    c = min(w, h) * 0.16
    p = [(x + c, y), (x + w - c * 0.6, y), (x + w, y + c * 0.8), (x + w, y + h - c), (x + w - c, y + h),
         (x + c * 0.7, y + h), (x, y + h - c * 0.6), (x, y + c)]
    out = [path(rounded_poly(p, c * 0.5), doc.lin(lighter(ROCK, 0.2), ROCK_SHADE), sw)]
    out.append(line_path("M%s %s l%s %s l%s %s" % (f(x + w * 0.7), f(y + h * 0.25), f(w * 0.08), f(h * 0.2), f(-w * 0.04), f(h * 0.2)),
                         ROCK_SHADE, max(1.2, sw * 0.6)))
    out.append(rect(x + c, y + h * 0.12, w - 2 * c, h * 0.14, h * 0.07, "#FFFFFF", sw=0, extra='opacity="0.3"'))
    return "".join(out)


# Icons (white glyphs with a dark outline, centred on 0,0, about 100 units wide) -------

def _glyph(d, scale, cx, cy, sw):
    return group(path(d, "#FFFFFF", sw / scale), "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(scale)))


ICONS = {
    "play": "M-28 -42 Q-30 -48 -24 -46 L42 -6 Q48 0 42 6 L-24 46 Q-30 48 -28 42 Z",
    "arrow_right": "M-40 -14 L4 -14 L4 -36 Q4 -42 10 -38 L44 -4 Q48 0 44 4 L10 38 Q4 42 4 36 L4 14 L-40 14 Q-46 14 -46 8 L-46 -8 Q-46 -14 -40 -14 Z",
    "arrow_left": "M40 -14 L-4 -14 L-4 -36 Q-4 -42 -10 -38 L-44 -4 Q-48 0 -44 4 L-10 38 Q-4 42 -4 36 L-4 14 L40 14 Q46 14 46 8 L46 -8 Q46 -14 40 -14 Z",
    "close": "M-30 -42 L0 -12 L30 -42 Q36 -46 42 -40 Q46 -36 42 -30 L12 0 L42 30 Q46 36 42 40 Q36 46 30 42 L0 12 L-30 42 Q-36 46 -40 42 Q-46 36 -42 30 L-12 0 L-42 -30 Q-46 -36 -40 -40 Q-36 -46 -30 -42 Z",
    "replay": "M0 -40 A40 40 0 1 1 -38 12 Q-40 4 -32 2 L-22 0 Q-16 0 -15 6 A24 24 0 1 0 -2 -24 L-2 -12 Q-2 -6 -8 -9 L-34 -28 Q-38 -32 -34 -36 L-8 -52 Q-2 -56 -2 -50 Z",
    "more": "M-40 -40 h30 v30 h-30 Z M10 -40 h30 v30 h-30 Z M-40 10 h30 v30 h-30 Z M10 10 h30 v30 h-30 Z",
    "trophy": "M-26 -42 L26 -42 Q30 -42 30 -38 L30 -30 L44 -30 Q50 -30 48 -22 Q44 -2 24 2 Q16 14 8 16 L8 26 L22 30 Q26 32 26 36 L26 42 L-26 42 L-26 36 Q-26 32 -22 30 L-8 26 L-8 16 Q-16 14 -24 2 Q-44 -2 -48 -22 Q-50 -30 -44 -30 L-30 -30 L-30 -38 Q-30 -42 -26 -42 Z M30 -20 L30 -12 Q30 -8 28 -6 Q36 -10 38 -20 Z M-30 -20 L-30 -12 Q-30 -8 -28 -6 Q-36 -10 -38 -20 Z",
    "medal": "M-26 -46 L-6 -46 L6 -18 L-8 -14 Z M26 -46 L6 -46 L-6 -18 L8 -14 Z M0 -18 A30 30 0 1 1 -0.1 -18 Z",
    "heart": "M0 40 Q-6 36 -30 14 Q-46 -2 -44 -20 Q-40 -42 -20 -42 Q-6 -42 0 -28 Q6 -42 20 -42 Q40 -42 44 -20 Q46 -2 30 14 Q6 36 0 40 Z",
    "bubble": "M-34 -36 L34 -36 Q46 -36 46 -24 L46 14 Q46 26 34 26 L-4 26 L-24 44 Q-28 46 -28 42 L-26 26 L-34 26 Q-46 26 -46 14 L-46 -24 Q-46 -36 -34 -36 Z",
    "note": "M-8 -44 L34 -52 Q40 -53 40 -46 L40 18 A16 13 0 1 1 28 6 L28 -28 L2 -23 L2 28 A16 13 0 1 1 -10 16 L-10 -38 Q-10 -43 -8 -44 Z",
    "speaker": "M-44 -14 L-22 -14 L4 -38 Q10 -42 10 -34 L10 34 Q10 42 4 38 L-22 14 L-44 14 Q-48 14 -48 10 L-48 -10 Q-48 -14 -44 -14 Z",
    "gear": None,  # built by gear_path
}


def gear_path(teeth=8, ro=46, ri=36, hole=16):
    pts_ = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) - 90 + 360.0 / teeth / 8)
        r = ro if (i % 4) in (1, 2) else ri
        pts_.append((r * math.cos(a), r * math.sin(a)))
    d = rounded_poly(pts_, 4)
    d += " M%s 0 A%s %s 0 1 0 %s 0 A%s %s 0 1 0 %s 0 Z" % (f(hole), f(hole), f(hole), f(-hole), f(hole), f(hole), f(hole))
    return d


def replay_path(ro=42, ri=21, a0=-70, sweep=290):
    """A ring arrow turning anticlockwise with its head at the top."""
    def pt(r, a):
        return (r * math.cos(math.radians(a)), r * math.sin(math.radians(a)))
    a1 = a0 + sweep
    p = []
    o0, o1 = pt(ro, a0), pt(ro, a1)
    i0, i1 = pt(ri, a0), pt(ri, a1)
    rm = (ro + ri) / 2.0
    w = (ro - ri)
    # arrow head at angle a0, pointing anticlockwise (tangent direction)
    tip = pt(rm, a0 - 38)
    hb_out = pt(ro + w * 0.55, a0)
    hb_in = pt(ri - w * 0.55, a0)
    d = "M%s %s A%s %s 0 1 1 %s %s L%s %s A%s %s 0 1 0 %s %s L%s %s L%s %s L%s %s Z" % (
        f(o0[0]), f(o0[1]), f(ro), f(ro), f(o1[0]), f(o1[1]), f(i1[0]), f(i1[1]), f(ri), f(ri), f(i0[0]), f(i0[1]),
        f(hb_in[0]), f(hb_in[1]), f(tip[0]), f(tip[1]), f(hb_out[0]), f(hb_out[1]))
    return d


def icon(name, cx, cy, size, sw=SW):
    """A white icon glyph of about size pixels."""
    scale = size / 100.0
    if name == "replay":
        return _glyph(replay_path(), scale, cx, cy + size * 0.04, sw)
    if name == "gear":
        return group(path(gear_path(), "#FFFFFF", sw / scale, 'fill-rule="evenodd"'),
                     "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(scale)))
    if name == "medal":
        s = sw / scale
        return group([path(ICONS["medal"].split(" M0")[0], RED, s),
                      circle(0, 12, 30, "#FFFFFF", s), path(rounded_poly(star_points(0, 12, 17, 8), 2), STAR, s * 0.7)],
                     "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(scale)))
    if name == "speaker_waves":
        s = sw / scale
        return group([path(ICONS["speaker"], "#FFFFFF", s),
                      line_path("M22 -18 Q32 0 22 18", OUTLINE, 16), line_path("M34 -30 Q50 0 34 30", OUTLINE, 16),
                      line_path("M22 -18 Q32 0 22 18", "#FFFFFF", 9), line_path("M34 -30 Q50 0 34 30", "#FFFFFF", 9)],
                     "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(scale)))
    return _glyph(ICONS[name], scale, cx, cy, sw)


# Buttons -------------------------------------------------------------------------

def round_button(doc, size, base, shade, content_fn, pressed=False, margin=None):
    """A round button in a size x size picture (plus room for its soft shadow).

    content_fn(cx, cy, r) draws the icon. The pressed state sits 4 px lower,
    a little darker, with a smaller shadow."""
    m = margin if margin is not None else 6
    r = size / 2.0 - m
    cx = size / 2.0
    cy = size / 2.0 - 2
    dy = 3 if pressed else 0
    col = darker(base, 0.08) if pressed else base
    out = []
    out.append(ellipse(cx + 2, cy + r * 0.92 + 1, r * 0.8, r * 0.14, OUTLINE, sw=0,
                       extra='opacity="%s" filter="%s"' % ("0.2" if pressed else "0.32", doc.blur(3))))
    out.append(circle(cx, cy + 4, r, shade, SW))          # rim (the button's thickness)
    out.append(circle(cx, cy + dy, r - (0 if not pressed else 0), doc.lit(col), SW))
    out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - r * 0.72), f(cy + dy - r * 0.1), f(r * 0.75), f(r * 0.75),
                                                   f(cx + r * 0.1), f(cy + dy - r * 0.72)),
                    "none", sw=0, extra='stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round" opacity="0.5"' % f(r * 0.09)))
    out.append(content_fn(cx, cy + dy, r))
    return "".join(out)


def pill_button(doc, w, h, base, shade, content_fn=None, pressed=False):
    """A pill-shaped button filling a w x h picture."""
    m = 5
    bh = h - 2 * m - 4
    x, y = m, m
    dy = 3 if pressed else 0
    col = darker(base, 0.08) if pressed else base
    out = [ellipse(w / 2 + 2, y + bh + 3, (w - 2 * m) * 0.45, 5, OUTLINE, sw=0,
                   extra='opacity="%s" filter="%s"' % ("0.2" if pressed else "0.3", doc.blur(3))),
           rect(x, y + 4, w - 2 * m, bh, bh / 2, shade, SW),
           rect(x, y + dy, w - 2 * m, bh, bh / 2,
                doc.lin(lighter(col, 0.3), darker(col, 0.06), stops=[(0, lighter(col, 0.35)), (0.5, col), (1, darker(col, 0.08))]), SW),
           rect(x + bh * 0.35, y + dy + bh * 0.12, w - 2 * m - bh * 0.7, bh * 0.22, bh * 0.11, "#FFFFFF", sw=0, extra='opacity="0.45"')]
    if content_fn:
        out.append(content_fn(w / 2, y + dy + bh / 2, bh / 2))
    return "".join(out)


# Scenery ----------------------------------------------------------------------------

def cloud(doc, cx, cy, s, opacity=1.0, sw=2.2):
    """A puffy cloud, s about its half width."""
    bumps = [(-0.55, 0.1, 0.38), (-0.2, -0.18, 0.5), (0.25, -0.1, 0.42), (0.6, 0.12, 0.3)]
    d = []
    out = []
    body = "".join(circle(cx + bx * s, cy + by * s, br * s, "#FFFFFF", sw=0) for bx, by, br in bumps)
    base = rect(cx - 0.85 * s, cy - 0.05 * s, 1.7 * s, 0.42 * s, 0.21 * s, "#FFFFFF", sw=0)
    outline = "".join(circle(cx + bx * s, cy + by * s, br * s, "#FFFFFF", sw=sw * 2, extra='stroke="%s"' % lighter(SKY_TOP, 0.0))
                      for bx, by, br in bumps)
    outline_base = rect(cx - 0.85 * s, cy - 0.05 * s, 1.7 * s, 0.42 * s, 0.21 * s, "#FFFFFF", sw=sw * 2)
    shade = ellipse(cx + 0.05 * s, cy + 0.28 * s, 0.78 * s, 0.1 * s, "#D6ECF8", sw=0)
    out.append('<g opacity="%s">' % f(opacity))
    out.append(group(outline + outline_base, extra='stroke-opacity="0.35"'))
    out.append(body + base + shade)
    out.append("</g>")
    return "".join(out)


def hill(doc, d, top, bottom, sw=2.5, opacity=1.0, outline_opacity=0.5):
    return path(d, doc.lin(top, bottom), sw, 'stroke-opacity="%s" opacity="%s"' % (f(outline_opacity), f(opacity)))


def tree(doc, x, y, s, kind=0, sw=SW, far=0.0):
    """A round cartoon tree standing at (x, y) (foot of the trunk); s is its height/200."""
    leaf = [GRASS, "#6DB84E", "#86C95F"][kind % 3]
    trunk = WOOD_GRAIN
    if far:
        leaf = mix(leaf, "#BFE3EE", far)
        trunk = mix(trunk, "#BFE3EE", far)
    out = [path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(x - 10 * s), f(y), f(x - 6 * s), f(y - 40 * s), f(x - 7 * s), f(y - 90 * s),
        f(x + 7 * s), f(y - 90 * s), f(x + 6 * s), f(y - 40 * s), f(x + 10 * s), f(y)),
        doc.lin(lighter(trunk, 0.2), darker(trunk, 0.1), 0, 0, 1, 0), sw, 'stroke-opacity="%s"' % f(1 - far * 0.6))]
    blobs = [(0, -130, 62), (-42, -100, 44), (44, -98, 46), (-20, -165, 42), (26, -160, 40)]
    crown = "".join(circle(x + bx * s, y + by * s, br * s, leaf, sw=sw * 2 / max(s, 0.3) * s) for bx, by, br in blobs)
    fill = "".join(circle(x + bx * s, y + by * s, br * s, doc.lit(leaf), sw=0) for bx, by, br in blobs)
    out.append(group(crown, extra='stroke-opacity="%s"' % f(1 - far * 0.6)))
    out.append(fill)
    out.append(ellipse(x - 22 * s, y - 160 * s, 16 * s, 9 * s, "#FFFFFF", sw=0, extra='opacity="%s" transform="rotate(-30 %s %s)"' % (
        f(0.35 * (1 - far)), f(x - 22 * s), f(y - 160 * s))))
    return "".join(out)


def flower(x, y, s, petal="#FFFFFF", heart=STAR):
    out = [line_path("M%s %s q%s %s %s %s" % (f(x), f(y), f(-2 * s), f(-8 * s), 0, f(-16 * s)), GRASS_DARK, 2.2 * s)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(circle(x + math.cos(a) * 5 * s, y - 18 * s + math.sin(a) * 5 * s, 4 * s, petal, sw=1.4 * s))
    out.append(circle(x, y - 18 * s, 3.2 * s, heart, sw=1.2 * s))
    return "".join(out)


def grass_tufts(x0, x1, y, step, h, color=GRASS_DARK, seed=1):
    out = []
    i = 0
    x = x0
    while x < x1:
        k = ((i * 37 + seed * 11) % 7) / 7.0
        hh = h * (0.6 + 0.6 * k)
        out.append(line_path("M%s %s q%s %s %s %s M%s %s q%s %s %s %s" % (
            f(x), f(y), f(2), f(-hh * 0.6), f(-4), f(-hh), f(x + 4), f(y), f(1), f(-hh * 0.5), f(6), f(-hh * 0.8)),
            color, 2.2, 'opacity="0.7"'))
        x += step * (0.7 + 0.6 * k)
        i += 1
    return "".join(out)


def sky(doc, w, h, top=SKY_TOP, low=SKY_LOW):
    return rect(0, 0, w, h, 0, doc.lin(top, low), sw=0)


def glow(doc, x, y, r, color="#FFF6C8", opacity=0.8):
    """A soft round glow fading out to nothing."""
    key = "glow_%s_%s" % (color.lstrip("#"), f(opacity).replace(".", "p"))
    doc.define(key, '<radialGradient id="@ID"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
                    '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (color, f(opacity), color))
    return circle(x, y, r, "url(#%s)" % key, sw=0)


def smooth_path(points, closed_bottom=None):
    """A smooth curve through points (Catmull-Rom); closed_bottom=y closes it down to that y."""
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(len(points) - 1):
        p0 = points[i - 1] if i > 0 else points[i]
        p1, p2 = points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < len(points) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1])))
    if closed_bottom is not None:
        d.append("L%s %s L%s %s Z" % (f(points[-1][0]), f(closed_bottom), f(points[0][0]), f(closed_bottom)))
    return " ".join(d)


def foliage(doc, cx, cy, r, color=GRASS, sw=SW, seed=0):
    """A leafy clump of overlapping blobs, lit from the top left."""
    blobs = []
    for i in range(7):
        a = math.radians(i * 51 + seed * 23)
        rr = r * (0.55 + 0.12 * ((i * 7 + seed) % 3))
        blobs.append((cx + math.cos(a) * r * 0.5, cy + math.sin(a) * r * 0.42, rr))
    blobs.append((cx, cy, r * 0.7))
    out = [group("".join(circle(x, y, rr, color, sw * 2) for x, y, rr in blobs))]
    out.append("".join(circle(x, y, rr, doc.lit(color), sw=0) for x, y, rr in blobs))
    out.append(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.12, "#FFFFFF", sw=0,
                       extra='opacity="0.3" transform="rotate(-30 %s %s)"' % (f(cx - r * 0.35), f(cy - r * 0.45))))
    return "".join(out)


def sun(doc, x, y, r):
    glow_ = glow(doc, x, y, r * 2.6, "#FFF6C8", 0.9)
    return glow_ + circle(x, y, r, doc.rad("#FFFBE0", "#FFD76A", stops=[(0, "#FFFDF0"), (0.6, "#FFE98A"), (1, "#FFD35A")]), sw=0)


# Characters --------------------------------------------------------------------------

def bear_head(doc, cx, cy, s, mood="happy", look=(0, 0), sw=SW, blink=False):
    """The bear's head: r = 100 * s around (cx, cy)."""
    k = sw / s
    fur = doc.rad(FUR_LIGHT, FUR_DARK, stops=[(0, lighter(FUR, 0.22)), (0.6, FUR), (1, darker(FUR, 0.18))])
    g = []
    # ears
    for side in (-1, 1):
        g.append(circle(side * 70, -70, 34, fur, k))
        g.append(circle(side * 70, -68, 18, MUZZLE, k * 0.7))
    g.append(ellipse(0, 0, 104, 96, fur, k))
    # cheeks
    for side in (-1, 1):
        g.append(ellipse(side * 62, 30, 16, 10, "#F28C8C", sw=0, extra='opacity="0.55"'))
    # muzzle
    g.append(ellipse(0, 40, 48, 36, doc.rad(CREAM, MUZZLE, stops=[(0, "#FFF3DE"), (1, darker(MUZZLE, 0.06))]), k))
    # eyes
    lx, ly = look
    for side in (-1, 1):
        ex = side * 36
        if blink:
            g.append(line_path("M%s -10 q14 10 28 0" % f(ex - 14), OUTLINE, k * 1.4))
            continue
        if mood == "sad":
            g.append(line_path("M%s -44 l%s 8" % (f(ex - side * 14), f(side * 26)), OUTLINE, k * 1.4))
        elif mood == "wink" and side == 1:
            g.append(line_path("M%s -12 q14 -12 28 0" % f(ex - 14), OUTLINE, k * 1.4))
            continue
        else:
            g.append(line_path("M%s -46 q14 -8 26 0" % f(ex - 13), OUTLINE, k * 1.3))
        g.append(ellipse(ex, -12, 20, 24, "#FFFFFF", k))
        g.append(ellipse(ex + 5 + lx * 6, -8 + ly * 6, 11, 14, NOSE, sw=0))
        g.append(circle(ex + 1 + lx * 6, -14 + ly * 6, 4.5, "#FFFFFF", sw=0))
    # nose
    g.append(path("M-15 18 Q0 10 15 18 Q18 22 12 30 Q0 40 -12 30 Q-18 22 -15 18 Z", NOSE, k * 0.8))
    g.append(ellipse(-5, 19, 5, 3, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    # mouth
    if mood in ("happy", "wink"):
        g.append(path("M-20 48 Q0 78 20 48 Q0 56 -20 48 Z", "#9C3B3B", k * 0.9))
        g.append(path("M-10 60 Q0 70 10 60 Q0 58 -10 60 Z", "#E87A7A", sw=0))
    elif mood == "open":
        g.append(ellipse(0, 58, 18, 16, "#7A2C2C", k * 0.9))
        g.append(ellipse(0, 66, 10, 6, "#E87A7A", sw=0))
    elif mood == "sad":
        g.append(line_path("M-14 62 Q0 50 14 62", OUTLINE, k * 1.1))
    else:
        g.append(line_path("M-12 52 Q0 60 12 52", OUTLINE, k * 1.1))
    # top-left gloss
    g.append(ellipse(-46, -58, 26, 13, "#FFFFFF", sw=0, extra='opacity="0.22" transform="rotate(-35 -46 -58)"'))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def bear_arm(doc, s, angle, sw=SW, paw_open=True):
    """An arm hanging from the shoulder at 0,0, rotated by angle (degrees, 0 = down)."""
    k = sw / s
    fur = doc.rad(FUR_LIGHT, FUR_DARK, stops=[(0, lighter(FUR, 0.22)), (0.6, FUR), (1, darker(FUR, 0.18))])
    g = [path("M-22 -6 Q-30 50 -24 88 Q-20 112 0 112 Q20 112 24 88 Q30 50 22 -6 Q0 -22 -22 -6 Z", fur, k)]
    g.append(ellipse(0, 96, 16, 12, MUZZLE, k * 0.7))
    return group(group(g, "rotate(%s)" % f(angle)), "scale(%s)" % f(s))


def bear_body(doc, cx, cy, s, sw=SW, arms=(20, -20), legs=True, hide_arm=None, mood="happy", look=(0, 0),
              head_tilt=0, blink=False, hold=None):
    """A sitting bear; (cx, cy) is the centre of the head, s = head radius / 100.

    arms: angles of the left and the right arm (0 = hanging down, positive swings
    the arm outwards). hide_arm: 'right' leaves the right arm off (drawn apart)."""
    k = sw / s
    fur = doc.rad(FUR_LIGHT, FUR_DARK, stops=[(0, lighter(FUR, 0.22)), (0.6, FUR), (1, darker(FUR, 0.18))])
    g = []
    # body and belly
    g.append(ellipse(0, 175, 105, 110, fur, k))
    g.append(ellipse(0, 195, 66, 72, doc.rad(CREAM, MUZZLE, stops=[(0, "#FFF3DE"), (1, darker(MUZZLE, 0.06))]), k * 0.8))
    if legs:
        for side in (-1, 1):
            g.append(ellipse(side * 62, 270, 44, 30, fur, k))
            g.append(ellipse(side * 66, 276, 24, 16, MUZZLE, k * 0.7))
            for t in (-12, 0, 12):
                g.append(circle(side * 66 + t, 258, 5, darker(MUZZLE, 0.15), sw=0))
    inner = group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))
    arms_out = []
    for side, ang in ((-1, arms[0]), (1, arms[1])):
        if hide_arm == ("right" if side == 1 else "left"):
            continue
        sx = cx + side * 78 * s
        sy = cy + 110 * s
        arms_out.append(group(bear_arm(doc, s, -side * ang, sw), "translate(%s %s)" % (f(sx), f(sy))))
    head = bear_head(doc, 0, 0, s, mood=mood, look=look, sw=sw, blink=blink)
    if head_tilt:
        head = group(head, "rotate(%s)" % f(head_tilt))
    head = group(head, "translate(%s %s)" % (f(cx), f(cy)))
    return inner + (hold or "") + "".join(arms_out) + head


def pig(doc, cx, cy, s, crazy=False, sw=SW):
    """A round pig (r = 60 * s); crazy pigs are redder with angry brows."""
    k = sw / s
    base = CRAZY_PIG if crazy else PIG
    shade = darker(CRAZY_PIG, 0.2) if crazy else PIG_SHADE
    fill = doc.rad(lighter(base, 0.3), shade, stops=[(0, lighter(base, 0.35)), (0.6, base), (1, shade)])
    g = []
    for side in (-1, 1):
        g.append(path("M%s -40 L%s -70 L%s -44 Z" % (f(side * 20), f(side * 40), f(side * 50)), fill, k))
    for side in (-1, 1):
        g.append(ellipse(side * 30, 50, 12, 10, shade, k))
    g.append(circle(0, 0, 60, fill, k))
    for side in (-1, 1):
        g.append(ellipse(side * 22, -14, 11, 13, "#FFFFFF", k * 0.8))
        g.append(circle(side * 20 + 2, -11, 6, NOSE, sw=0))
        if crazy:
            g.append(path("M%s -34 L%s -24 L%s -28 Z" % (f(side * 8), f(side * 36), f(side * 36)), OUTLINE, k * 0.6))
    g.append(ellipse(0, 16, 24, 17, doc.lin(lighter(shade, 0.2), shade), k))
    g.append(ellipse(-8, 16, 4, 6, darker(shade, 0.35), sw=0))
    g.append(ellipse(8, 16, 4, 6, darker(shade, 0.35), sw=0))
    if crazy:
        g.append(path("M-16 40 Q0 30 16 40 L10 44 L6 40 L0 44 L-6 40 L-10 44 Z", "#FFFFFF", k * 0.7))
    else:
        g.append(line_path("M-12 38 Q0 46 12 38", OUTLINE, k))
    g.append(shine(-26, -34, 14, 8, opacity=0.4))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def apple(doc, cx, cy, s, sw=SW):
    """A red apple, r = 40 * s."""
    k = sw / s
    g = [path("M0 -28 Q20 -46 38 -24 Q50 0 36 26 Q22 46 0 36 Q-22 46 -36 26 Q-50 0 -38 -24 Q-20 -46 0 -28 Z",
              doc.rad("#FF8A7A", "#B8231F", stops=[(0, "#FF9A88"), (0.5, "#E23B30"), (1, "#A81C18")]), k),
         line_path("M0 -28 Q2 -40 8 -50", OUTLINE, k * 2.2), line_path("M0 -28 Q2 -40 8 -50", WOOD_GRAIN, k),
         path("M8 -44 Q26 -58 38 -44 Q24 -34 8 -44 Z", GRASS, k * 0.8),
         shine(-18, -14, 9, 6, opacity=0.6)]
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def melon(doc, cx, cy, s, sw=SW):
    k = sw / s
    g = [ellipse(0, 0, 48, 40, doc.rad("#BDE98C", "#3F8F2A", stops=[(0, "#C6EE98"), (0.6, "#6CC24A"), (1, "#3F8F2A")]), k)]
    for t in (-26, -9, 9, 26):
        g.append(line_path("M%s -38 Q%s 0 %s 38" % (f(t * 0.6), f(t * 1.2), f(t * 0.6)), GREEN_SHADE, k * 1.2, 'opacity="0.8"'))
    g.append(shine(-20, -18, 10, 6))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def pepper(doc, cx, cy, s, sw=SW):
    """A hot red pepper, about 90 * s long."""
    k = sw / s
    g = [path("M-30 -20 Q-10 -32 14 -22 Q40 -8 44 24 Q46 40 38 30 Q26 8 4 4 Q-24 0 -34 -8 Q-40 -16 -30 -20 Z",
              doc.rad("#FF7A55", "#A8160E", stops=[(0, "#FF8A66"), (0.5, "#E5261A"), (1, "#A0140C")]), k),
         path("M-30 -20 Q-40 -30 -34 -40 Q-30 -34 -24 -26 Z", GRASS, k * 0.8),
         path("M-36 -10 Q-44 -22 -30 -22 Q-26 -14 -36 -10 Z", GRASS_DARK, k * 0.8),
         shine(-4, -18, 12, 4, rot=-10, opacity=0.6)]
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def hand(doc, x, y, s, sw=SW, rot=-20):
    """A pointing hand whose fingertip is at (x, y)."""
    k = sw / s
    g = [path("M0 0 Q-8 0 -8 10 L-8 52 Q-20 46 -28 52 Q-34 60 -26 68 L-6 92 Q4 104 22 104 L40 104 Q58 104 60 86 "
              "L62 62 Q62 50 50 50 Q48 42 38 42 Q34 36 26 38 Q22 32 12 34 L8 34 L8 10 Q8 0 0 0 Z",
              "#FFFFFF", k),
         line_path("M26 40 L26 58 M40 44 L40 60 M52 52 L52 64", OUTLINE, k * 0.8),
         path("M6 108 L56 108 L56 130 L6 130 Z", BLUE, k)]
    return group(g, "translate(%s %s) rotate(%s) scale(%s)" % (f(x), f(y), f(rot), f(s)))


def tap_burst(x, y, r, color="#FFFFFF", width=4):
    out = []
    for a in (-150, -110, -70, -30):
        ra = math.radians(a)
        out.append(line_path("M%s %s L%s %s" % (f(x + math.cos(ra) * r * 0.55), f(y + math.sin(ra) * r * 0.55),
                                                 f(x + math.cos(ra) * r), f(y + math.sin(ra) * r)), OUTLINE, width + 3))
        out.append(line_path("M%s %s L%s %s" % (f(x + math.cos(ra) * r * 0.55), f(y + math.sin(ra) * r * 0.55),
                                                 f(x + math.cos(ra) * r), f(y + math.sin(ra) * r)), color, width))
    return "".join(out)


def arrow_path(d, color=GREEN, width=10, head=None):
    """A thick outlined arrow along path d; head = (x, y, angle degrees) of its tip."""
    out = [line_path(d, OUTLINE, width + 2 * SW), line_path(d, color, width)]
    if head:
        x, y, a = head
        tri = [(0, 0), (-width * 2.2, -width * 1.6), (-width * 2.2, width * 1.6)]
        out.append(group(path(rounded_poly(tri, 3), color, SW), "translate(%s %s) rotate(%s)" % (f(x), f(y), f(a))))
    return "".join(out)


def dashed(d, color="#FFFFFF", width=6):
    return line_path(d, OUTLINE, width + 4, 'stroke-dasharray="1 %s" opacity="0.0"' % f(width * 2)) + \
        line_path(d, color, width, 'stroke-dasharray="%s %s"' % (f(width * 1.6), f(width * 1.8)))


def no_sign(cx, cy, r):
    """A red circle with a slash: "not this"."""
    return (circle(cx, cy, r, "none", SW + 9, 'stroke="%s"' % OUTLINE) + circle(cx, cy, r, "none", 9, 'stroke="%s"' % RED)
            + line_path("M%s %s L%s %s" % (f(cx - r * 0.7), f(cy - r * 0.7), f(cx + r * 0.7), f(cy + r * 0.7)), OUTLINE, 9 + 2 * SW)
            + line_path("M%s %s L%s %s" % (f(cx - r * 0.7), f(cy - r * 0.7), f(cx + r * 0.7), f(cy + r * 0.7)), RED, 9))


def tick(cx, cy, s):
    d = "M%s %s L%s %s L%s %s" % (f(cx - 20 * s), f(cy), f(cx - 6 * s), f(cy + 14 * s), f(cx + 22 * s), f(cy - 16 * s))
    return line_path(d, OUTLINE, 14 * s + 2 * SW) + line_path(d, GREEN, 14 * s)


def card(doc, w, h, color=CREAM):
    """The rounded cream card that help pictures sit on."""
    return (rect(8, 10, w - 12, h - 12, 26, OUTLINE, sw=0, extra='opacity="0.25" filter="%s"' % doc.blur(4))
            + rect(4, 4, w - 12, h - 12, 26, doc.lin(lighter(color, 0.4), color, stops=[(0, "#FFFCF3"), (1, color)]), SW)
            + rect(14, 14, w - 32, h - 32, 18, "none", 2, 'stroke="%s" stroke-dasharray="8 7" opacity="0.9"' % CREAM_SHADE))

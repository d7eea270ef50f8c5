"""Level pieces: the food stills, the rock and wood platforms, the joints and the star clip.

Stills are drawn at the size the layouts place them (platforms are stretched to
their body, so drawing them at that size keeps grain and chips undistorted).
Round things are drawn centred on their canvas, since their pictures are drawn
centred on the body.
"""

import math
import random

from artlib import (Doc, rect, circle, ellipse, path, line_path, group, shine, star, rounded_poly, glow, f, mix,
                    lighter, darker, OUTLINE, SW, WOOD, WOOD_GRAIN, WOOD_LIGHT, ROCK, ROCK_SHADE, GRASS, GRASS_DARK,
                    GREEN, GREEN_SHADE, GREY, GREY_SHADE, RED, RED_SHADE, ORANGE, ORANGE_SHADE, STAR_LIGHT, CREAM)
import artlib

# Food --------------------------------------------------------------------------------

HAM_POLYS = [
    [(80, 26.99), (76, 22.99), (76, 16.51), (84, 11.01), (88, 14.52), (88, 23.66), (84, 27.10)],
    [(3.12, 36), (0, 27.64), (0, 15.03), (1.81, 8), (8.27, 0), (16.97, 0), (63.19, 8), (71.99, 12), (76, 16.51),
     (76, 22.99), (68, 29.43), (60, 32.19), (20, 39.43), (8, 39.43)],
]


def _inset(points, w, h, m=1.6):
    """Pulls outline points inside the canvas so the stroke is not cut."""
    return [(min(max(x, m), w - m), min(max(y, m), h - m)) for x, y in points]


def apple_still():
    d = Doc(64, 68)
    d.add(artlib.apple(d, 32, 36, 0.66))
    return d


def apricot_still():
    d = Doc(34, 34)
    k = 2.2
    d.add(circle(17, 18, 13, d.rad("#FFD08A", "#E07B1A", stops=[(0, "#FFE2A8"), (0.5, "#FBA642"), (1, "#D9661A")]), k))
    d.add(ellipse(21, 20, 5, 4, "#F26B3A", sw=0, extra='opacity="0.45"'))
    d.add(line_path("M17 6 Q13 14 15 27", "#C9651E", 1.4, 'opacity="0.8"'))
    d.add(path("M17 6 Q22 0 29 3 Q24 9 17 6 Z", GRASS, 1.4))
    d.add(shine(11, 13, 3.5, 2.2, opacity=0.7))
    return d


def coconut_still():
    d = Doc(72, 72)
    c = 36
    d.add(circle(c, c, 32, d.rad("#A9714A", "#4E2C16", stops=[(0, "#B67E53"), (0.55, "#7A4A28"), (1, "#4A2814")]), SW))
    rnd = random.Random(7)
    hair = []
    for _ in range(46):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(6, 27)
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        t = a + math.pi / 2 + rnd.uniform(-0.4, 0.4)
        L = rnd.uniform(4, 8)
        hair.append("M%s %s l%s %s" % (f(x), f(y), f(L * math.cos(t)), f(L * math.sin(t))))
    d.add(line_path(" ".join(hair), "#3D2210", 1.3, 'opacity="0.55"'))
    d.add(line_path(" ".join(hair[::3]), "#C99A6A", 1.0, 'opacity="0.5" transform="translate(1 -1)"'))
    for (x, y) in ((c - 7, c - 12), (c + 7, c - 12), (c, c - 1)):
        d.add(ellipse(x, y, 4.2, 4.8, "#2E180A", 1.6))
    d.add(shine(c - 14, c - 16, 8, 4.5, opacity=0.35))
    return d


def melon_still():
    d = Doc(84, 84)
    c, r = 42, 38
    d.add(circle(c, c, r, d.rad("#BDE98C", "#2F7A22", stops=[(0, "#CDEFA0"), (0.55, "#63B844"), (1, "#2F7A22")]), SW))
    stripes = []
    for t in (-0.72, -0.36, 0, 0.36, 0.72):
        x0 = c + t * r
        dd = "M%s %s" % (f(c + t * r * 0.35), f(c - r + 3))
        for k in range(1, 9):
            yy = c - r + 3 + k * (2 * r - 6) / 8.0
            bow = math.sqrt(max(0.0, 1 - ((yy - c) / r) ** 2))
            xx = c + t * r * bow + (2.2 if k % 2 else -2.2)
            dd += " L%s %s" % (f(xx), f(yy))
        del x0
        stripes.append(dd)
    d.add(line_path(" ".join(stripes), "#2A6B1E", 4.5, 'opacity="0.75"'))
    d.add(path("M%s %s q-2 -7 4 -9" % (f(c), f(c - r + 1)), "none", 2.6))
    d.add(shine(c - 15, c - 17, 10, 6, opacity=0.5))
    return d


def grape_still():
    d = Doc(24, 26)
    d.add(circle(12, 15, 9, d.rad("#C79BEA", "#5A2A88", stops=[(0, "#D9B5F5"), (0.5, "#8E4FC4"), (1, "#4E2278")]), 2))
    d.add(line_path("M12 6 Q12 3 15 1.5", "#6B4A22", 1.8))
    d.add(path("M13 4 Q18 0 22 3 Q18 7 13 4 Z", GRASS, 1.2))
    d.add(shine(8.5, 11.5, 2.6, 1.6, opacity=0.8))
    return d


def pepper_still():
    d = Doc(64, 64)
    d.add(group(artlib.pepper(d, 0, 0, 0.64), "translate(31 33) rotate(18)"))
    return d


def ham_still():
    """Matches the ham body's polygons: meat from x 0 to 76, the bone to 88."""
    w, h = 88, 40
    d = Doc(w, h)
    bone = "#FFF4DC"
    d.add(rect(70, 14, 12, 11, 4, bone, 2.2))
    for (x, y) in ((84, 14.2), (84, 24.4)):
        d.add(circle(x, y, 4.2, d.rad("#FFFFFF", "#E8D7B5"), 2.2))
    d.add(rect(71, 16, 11, 7, 3, bone, sw=0))
    meat = _inset(HAM_POLYS[1], w, h)
    d.add(path(rounded_poly(meat, 7), d.rad("#F29A7E", "#9E3B24", cx=0.3, cy=0.25, r=0.85,
                                              stops=[(0, "#F6B096"), (0.5, "#D0603F"), (1, "#96351F")]), SW))
    d.add(path("M66 13 Q74 16 74 22 Q70 28 62 30 Q66 22 66 13 Z", "#F7C9B0", 1.8))
    d.add(line_path("M12 10 Q30 6 52 11 M9 22 Q30 16 58 20 M14 32 Q30 28 50 28", "#7E2A16", 1.5, 'opacity="0.55"'))
    d.add(shine(20, 9, 9, 3, rot=-6, opacity=0.55))
    return d


def fish_still():
    """Matches the fish body's polygons: head at x 0, tail from 72 to 86."""
    w, h = 86, 37
    d = Doc(w, h)
    fin = d.lin("#FFB65A", "#E0701C")
    d.add(path("M70 17 L84.5 6.5 Q86 20 84.5 35.5 L78 33 Z", fin, 2.2))
    d.add(path("M26 7 Q30 1 40 1.6 Q54 2.5 60 11 Z", fin, 2.2))
    d.add(path("M30 29 Q36 36.5 44 35.2 L46 28 Z", fin, 2))
    body = "M2 20 Q4 9 22 7 Q46 5 62 11 Q72 15 74 20 Q72 27 62 29 Q40 32.5 18 30 Q4 28.5 2 20 Z"
    d.add(path(body, d.lin("#FFD27A", "#F0852A", stops=[(0, "#FFE08A"), (0.45, "#FFA63C"), (1, "#E8702A")]), SW))
    d.add(path("M6 23 Q30 29 62 26 Q46 31 18 30 Q8 28 6 23 Z", "#FFF1C4", sw=0, extra='opacity="0.8"'))
    d.add(line_path("M24 10 Q19 19 24 28", "#C9541E", 2))
    for (x, y) in ((36, 15), (44, 19), (52, 15), (44, 11), (36, 23)):
        d.add(line_path("M%s %s q3 3 0 6" % (f(x), f(y - 3)), "#D86A22", 1.3, 'opacity="0.7"'))
    d.add(circle(12, 16.5, 4.2, "#FFFFFF", 1.6))
    d.add(circle(11.2, 16.8, 2.2, artlib.NOSE, sw=0))
    d.add(line_path("M3.5 22 q3 1.5 5 0", OUTLINE, 1.5))
    d.add(shine(30, 10, 9, 2.5, rot=-4, opacity=0.6))
    return d


FOOD = {
    "AppleClip": apple_still, "AprClip": apricot_still, "CoconutClip": coconut_still, "MelonClip": melon_still,
    "GrapeClip": grape_still, "HamClip": ham_still, "FishClip": fish_still, "PepperClip": pepper_still,
}

# Rock and wood ------------------------------------------------------------------------

PH = 26  # a standard piece is 25.6 high


def _rock_slab(d, x, y, w, h, seed, cracks=True):
    """A stone slab with chipped corners and edge nicks."""
    rnd = random.Random(seed)
    c = min(w, h) * 0.22
    pts = [(x + c, y), (x + w - c * 0.7, y), (x + w, y + c * 0.8), (x + w, y + h - c), (x + w - c, y + h),
           (x + c * 0.6, y + h), (x, y + h - c * 0.7), (x, y + c)]
    # a few nicks along the long edges
    top, bot = [], []
    if w > 3 * h:
        for k in range(int(w // (h * 2.2))):
            px = x + c * 2 + rnd.uniform(0.15, 0.85) * (w - 4 * c) * 1.0
            top.append(px)
        for k in range(int(w // (h * 3))):
            bot.append(x + c * 2 + rnd.uniform(0.1, 0.9) * (w - 4 * c))
    poly = [pts[0]]
    for px in sorted(top):
        poly += [(px - 3, y), (px, y + min(3.2, h * 0.14)), (px + 4, y)]
    poly += pts[1:5]
    for px in sorted(bot, reverse=True):
        poly += [(px + 4, y + h), (px, y + h - min(2.6, h * 0.12)), (px - 3, y + h)]
    poly += pts[5:]
    out = [path(rounded_poly(poly, c * 0.35), d.lin(lighter(ROCK, 0.22), ROCK_SHADE, stops=[
        (0, lighter(ROCK, 0.28)), (0.5, ROCK), (1, ROCK_SHADE)]), SW)]
    out.append(rect(x + c, y + min(3.4, h * 0.14), max(1, w - 2 * c), min(3.2, h * 0.13), 1.5, "#FFFFFF", sw=0,
                    extra='opacity="0.32"'))
    if cracks:
        n = max(1, int(w // 60))
        for k in range(n):
            cx = x + (k + 0.5) * w / n + rnd.uniform(-w / n * 0.25, w / n * 0.25)
            cy = y + h * rnd.uniform(0.35, 0.55)
            dx = rnd.choice((-1, 1))
            out.append(line_path("M%s %s l%s %s l%s %s" % (f(cx), f(cy), f(dx * h * 0.18), f(h * 0.2), f(-dx * h * 0.08),
                                                          f(h * 0.18)), ROCK_SHADE, 1.5, 'opacity="0.9"'))
        for k in range(max(2, int(w // 25))):
            px, py = x + rnd.uniform(c, w - c), y + rnd.uniform(h * 0.35, h * 0.85)
            out.append(circle(px, py, rnd.uniform(0.8, 1.6), darker(ROCK, 0.2), sw=0, extra='opacity="0.6"'))
    return "".join(out)


def rock_rect(w, segments, seed, h=PH):
    d = Doc(w, h)
    m = 1.5
    if segments <= 1:
        d.add(_rock_slab(d, m, m, w - 2 * m, h - 2 * m, seed))
    else:
        sw_ = (w - 2 * m) / float(segments)
        for k in range(segments):
            d.add(_rock_slab(d, m + k * sw_, m, sw_, h - 2 * m, seed + k))
    return d


def rock_square(s, seed):
    d = Doc(s, s)
    m = 1.5
    d.add(_rock_slab(d, m, m, s - 2 * m, s - 2 * m, seed))
    if s >= 100:
        rnd = random.Random(seed)
        for _ in range(3):
            x, y = rnd.uniform(20, s - 30), rnd.uniform(30, s - 30)
            d.add(line_path("M%s %s l8 10 l-3 9 M%s %s l7 -4" % (f(x), f(y), f(x + 8), f(y + 10)), ROCK_SHADE, 2))
    return d


def rock_circle(s, seed):
    d = Doc(s, s)
    r = s / 2.0 - 1.5
    c = s / 2.0
    rnd = random.Random(seed)
    pts = []
    n = 14
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = r * (1 - (0.05 if k % 3 == 1 else 0.0) - rnd.uniform(0, 0.025))
        pts.append((c + rr * math.cos(a), c + rr * math.sin(a)))
    d.add(path(rounded_poly(pts, r * 0.3), d.rad(lighter(ROCK, 0.3), ROCK_SHADE, stops=[
        (0, lighter(ROCK, 0.32)), (0.6, ROCK), (1, darker(ROCK_SHADE, 0.05))]), SW))
    d.add(line_path("M%s %s l%s %s l%s %s" % (f(c + r * 0.2), f(c - r * 0.1), f(r * 0.2), f(r * 0.25), f(-r * 0.1),
                                              f(r * 0.25)), ROCK_SHADE, 1.6))
    for _ in range(int(s / 12)):
        a, rr = rnd.uniform(0, 6.3), rnd.uniform(0, r * 0.8)
        d.add(circle(c + rr * math.cos(a), c + rr * math.sin(a), rnd.uniform(0.8, 1.8), darker(ROCK, 0.2), sw=0,
                     extra='opacity="0.55"'))
    d.add(shine(c - r * 0.38, c - r * 0.42, r * 0.28, r * 0.15, opacity=0.45))
    return d


def transparent_rect(w, h, rope=False):
    """See-through pieces: a faint glassy block, or a strap by which a basket hangs."""
    d = Doc(w, h)
    if rope:
        cy = h / 2.0
        d.add(rect(1, 1.5, w - 2, h - 3, (h - 3) / 2.0, "#E9D3A4", 1.6, 'opacity="0.85"'))
        twist = " ".join("M%s %s l4 %s" % (f(x), f(2), f(h - 4)) for x in range(4, w - 4, 6))
        d.add(line_path(twist, "#B98F54", 1.2, 'opacity="0.75"'))
        del cy
    else:
        d.add(rect(1.5, 1.5, w - 3, h - 3, 5, "#DDF3FF", 2, 'fill-opacity="0.35" stroke-opacity="0.55" '
                   'stroke-dasharray="6 4"'))
        d.add(rect(5, 4, w * 0.5, 3, 1.5, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    return d


def _plank(d, x, y, w, h, seed, nails=False):
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, min(h, w) * 0.3, d.lin(WOOD_LIGHT, darker(WOOD, 0.1), stops=[
        (0, WOOD_LIGHT), (0.45, WOOD), (1, darker(WOOD, 0.12))]), SW)]
    rows = 2 if h < 40 else max(2, int(h // 11))
    for i in range(rows):
        yy = y + h * (i + 1) / (rows + 1.0)
        x0 = x + rnd.uniform(0.04, 0.2) * w
        x1 = x + rnd.uniform(0.55, 0.95) * w
        wob = h * 0.07
        dd = "M%s %s C%s %s %s %s %s %s" % (f(x0), f(yy), f(x0 + (x1 - x0) * 0.35), f(yy - wob),
                                            f(x0 + (x1 - x0) * 0.7), f(yy + wob), f(x1), f(yy))
        out.append(line_path(dd, WOOD_GRAIN, 1.5, 'opacity="0.8"'))
    for _ in range(max(1, int(w // 160))):
        kx = x + rnd.uniform(0.2, 0.8) * w
        out.append(ellipse(kx, y + h * 0.55, h * 0.16, h * 0.1, "none", sw=0,
                           extra='stroke="%s" stroke-width="1.3" opacity="0.8"' % WOOD_GRAIN))
    out.append(rect(x + h * 0.2, y + h * 0.13, max(1, w - h * 0.4), h * 0.13, h * 0.06, "#FFFFFF", sw=0,
                    extra='opacity="0.35"'))
    if nails:
        for nx in (x + h * 0.45, x + w - h * 0.45):
            out.append(circle(nx, y + h / 2.0, 2.2, d.rad("#E8E8E8", "#7A7A7A"), 1.1))
    return "".join(out)


def wood_rect(w, seed, nails=True, h=PH):
    d = Doc(w, h)
    d.add(_plank(d, 1.5, 1.5, w - 3, h - 3, seed, nails))
    return d


def wood_square(s, seed):
    """A small crate: a frame with a diagonal brace."""
    d = Doc(s, s)
    m = 1.5
    d.add(rect(m, m, s - 2 * m, s - 2 * m, s * 0.12, d.lin(WOOD_LIGHT, darker(WOOD, 0.12)), SW))
    if s >= 40:
        b = s * 0.2
        d.add(rect(m + b, m + b, s - 2 * m - 2 * b, s - 2 * m - 2 * b, 3, darker(WOOD, 0.22), 2))
        d.add(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(m + b), f(s - m - b - 5), f(s - m - b - 5), f(m + b),
                                                      f(s - m - b), f(m + b + 5), f(m + b + 5), f(s - m - b)),
                   d.lin(WOOD_LIGHT, WOOD), 2))
        for (x, y) in ((m + b * 0.5, m + b * 0.5), (s - m - b * 0.5, m + b * 0.5), (m + b * 0.5, s - m - b * 0.5),
                       (s - m - b * 0.5, s - m - b * 0.5)):
            d.add(circle(x, y, 1.9, d.rad("#E8E8E8", "#7A7A7A"), 1))
    else:
        d.add(line_path("M6 9 Q12 7 20 9 M6 17 Q14 15 20 17", WOOD_GRAIN, 1.3))
    d.add(rect(m + 4, m + 3, s * 0.5, 2.5, 1.2, "#FFFFFF", sw=0, extra='opacity="0.35"'))
    return d


def wood_circle(s):
    """A log seen end on: bark ring and growth rings."""
    d = Doc(s, s)
    c = s / 2.0
    r = c - 1.5
    d.add(circle(c, c, r, d.rad(lighter(WOOD_GRAIN, 0.1), darker(WOOD_GRAIN, 0.3)), SW))
    d.add(circle(c, c, r * 0.84, d.rad(lighter(WOOD_LIGHT, 0.2), WOOD, stops=[(0, lighter(WOOD_LIGHT, 0.3)),
                                                                               (1, WOOD)]), 1.8))
    for k in (0.64, 0.44, 0.24):
        d.add(circle(c + r * 0.04, c + r * 0.03, r * k, "none", sw=0,
                     extra='stroke="%s" stroke-width="1.4" opacity="0.75"' % WOOD_GRAIN))
    d.add(line_path("M%s %s l%s %s" % (f(c + r * 0.1), f(c - r * 0.1), f(r * 0.45), f(-r * 0.3)), WOOD_GRAIN, 1.4))
    d.add(circle(c + r * 0.04, c + r * 0.03, max(1.2, r * 0.06), WOOD_GRAIN, sw=0))
    d.add(shine(c - r * 0.35, c - r * 0.4, r * 0.22, r * 0.1, opacity=0.45))
    return d


def platforms():
    out = {
        "RockRect40Clip": rock_rect(52, 1, 1),
        "RockRect80Clip": rock_rect(104, 1, 2),
        "RockRect2x80Clip": rock_rect(206, 2, 3),
        "RockRect3x80Clip": rock_rect(308, 3, 5),
        "RockRect4x80Clip": rock_rect(410, 4, 8),
        "RockRect10x80Clip": rock_rect(1024, 10, 12),
        "RockRect320Clip": rock_rect(410, 4, 30),
        "RockSquare20Clip": rock_square(26, 40),
        "RockSquare40Clip": rock_square(52, 41),
        "RockSquare100Clip": rock_square(128, 42),
        "RockCircle40Clip": rock_circle(52, 50),
        "RockCircle80Clip": rock_circle(104, 51),
        "SolidRockRect2x80Clip": rock_rect(104, 1, 60),
        "SolidRockRect3x80Clip": rock_rect(306, 1, 61),
        "SolidRockRect4x80Clip": rock_rect(410, 1, 62),
        "SolidRockRect6x80Clip": rock_rect(614, 1, 63),
        "SolidRockRect8x80Clip": rock_rect(820, 1, 64),
        "TransparentRect80Clip": transparent_rect(104, 26),
        "TransparentNarrowRockRect200Clip": transparent_rect(200, 10, rope=True),
        "WoodRect80Clip": wood_rect(104, 70),
        "WoodRect320Clip": wood_rect(410, 71),
        "WoodSquare20Clip": wood_square(26, 72),
        "WoodSquare40Clip": wood_square(52, 73),
        "WoodCircle40Clip": wood_circle(52),
        "WoodCircle80Clip": wood_circle(104),
        "SolidWoodRect2x80Clip": wood_rect(206, 80, nails=False),
        "SolidWoodRect4x80Clip": wood_rect(410, 81, nails=False),
        "SolidWoodRect8x80Clip": wood_rect(820, 82, nails=False),
        "SolidWoodRect10x80Clip": wood_rect(1024, 83, nails=False),
    }
    return out

# Joints -------------------------------------------------------------------------------


def _steel(d):
    return d.rad("#F4F6F8", "#5E6672", stops=[(0, "#FFFFFF"), (0.45, "#C4CBD4"), (1, "#5E6672")])


def pin():
    d = Doc(24, 24)
    d.add(circle(12, 12, 9, _steel(d), 2.4))
    d.add(line_path("M8 12 L16 12", "#4B525C", 2.2))
    d.add(shine(9.5, 9, 2.6, 1.5, opacity=0.8))
    return d


def touchable_pin():
    d = Doc(32, 32)
    d.add(circle(16, 16, 13, d.rad(lighter(RED, 0.35), RED_SHADE, stops=[(0, lighter(RED, 0.4)), (0.55, RED),
                                                                          (1, RED_SHADE)]), 2.6))
    d.add(circle(16, 16, 9, "none", sw=0, extra='stroke="#FFFFFF" stroke-width="2" stroke-dasharray="3.2 2.6"'))
    d.add(circle(16, 16, 5, _steel(d), 1.8))
    d.add(shine(11, 10, 3.4, 1.8, opacity=0.75))
    return d


def weld():
    d = Doc(28, 28)
    d.add(path(rounded_poly([(14, 2), (25, 8), (25, 20), (14, 26), (3, 20), (3, 8)], 3), _steel(d), 2.4))
    d.add(circle(14, 14, 5, "#8C949E", 1.8))
    d.add(circle(14, 14, 2, "#4B525C", sw=0))
    d.add(shine(9, 8, 3.2, 1.6, opacity=0.8))
    return d


def pulley_hook():
    d = Doc(30, 40)
    d.add(circle(15, 8, 5.5, "none", sw=0, extra='stroke="%s" stroke-width="6.5"' % OUTLINE))
    d.add(circle(15, 8, 5.5, "none", sw=0, extra='stroke="#C4CBD4" stroke-width="3"'))
    hook = "M15 14 L15 24 Q15 35 8 33 Q3 31 5 26"
    d.add(line_path(hook, OUTLINE, 7.5))
    d.add(line_path(hook, "#C4CBD4", 4))
    d.add(rect(11, 13, 8, 6, 2, _steel(d), 1.8))
    return d


def pulley_link():
    d = Doc(30, 30)
    d.add(circle(15, 15, 13, d.rad("#D8DDE3", "#5E6672"), 2.6))
    d.add(circle(15, 15, 9.5, "none", sw=0, extra='stroke="#4B525C" stroke-width="1.6"'))
    for k in range(3):
        a = math.radians(k * 120 + 20)
        d.add(line_path("M15 15 L%s %s" % (f(15 + 8 * math.cos(a)), f(15 + 8 * math.sin(a))), "#4B525C", 2.2))
    d.add(circle(15, 15, 3, _steel(d), 1.5))
    d.add(shine(10, 9, 3.5, 1.8, opacity=0.7))
    return d


def chain_link():
    d = Doc(40, 16)
    d.add(rect(1.5, 1.5, 37, 13, 6.5, d.lin("#DCE1E7", "#6E7682", stops=[(0, "#EEF1F4"), (0.5, "#AEB6C0"),
                                                                        (1, "#6E7682")]), 2.4))
    d.add(rect(8, 5.5, 24, 5, 2.5, "#4B525C", 1.6))
    d.add(rect(6, 3.2, 22, 1.6, 0.8, "#FFFFFF", sw=0, extra='opacity="0.7"'))
    return d


JOINTS = {
    "RevoluteJointClip": pin, "TouchableRevoluteJointClip": touchable_pin, "WeldJointClip": weld,
    "PulleyHookClip": pulley_hook, "PulleyLinkClip": pulley_link, "ChainClip": chain_link,
}

# Star ---------------------------------------------------------------------------------

STAR_FRAMES = 24


def star_frames():
    """The collectable star: a gentle bob and swing with a glint running round it."""
    out = {}
    for i in range(STAR_FRAMES):
        t = i / float(STAR_FRAMES)
        s = 1 + 0.06 * math.sin(2 * math.pi * t)
        rot = 7 * math.sin(2 * math.pi * t + 0.6)
        d = Doc(72, 72)
        d.add(glow(d, 36, 36, 30, "#FFF3B0", 0.55 + 0.15 * math.sin(2 * math.pi * t)))
        d.add(group(star(d, 0, 0, 27, 2.8), "translate(36 37) rotate(%s) scale(%s)" % (f(rot), f(s))))
        gx, gy = 55, 16
        g = 1.5 + 5 * max(0.0, math.sin(2 * math.pi * t))
        d.add(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(gx), f(gy - g), f(gx + g * 0.3), f(gy), f(gx), f(gy + g),
                                                      f(gx - g * 0.3), f(gy)), "#FFFFFF", 1, 'stroke="%s"' % STAR_LIGHT))
        out["AssetStarCollect%04d" % (i + 1)] = d
    return out


def pieces():
    out = {name: fn() for name, fn in FOOD.items()}
    out.update(platforms())
    out.update({name: fn() for name, fn in JOINTS.items()})
    out.update(star_frames())
    return out

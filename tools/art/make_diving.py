"""The diving levels: the endless water tile, the bear's submarine, the pig bathyscaphes and the warning markers.

The submarine and the bathyscaphes are drawn centred on their body; their engine
clips are separate pictures that the code places as children at fixed points of
the body picture (measured from its top-left corner), so the canvases here are
sized to put those points where the engines belong.
"""

import math
import random

from artlib import (Doc, rect, circle, ellipse, path, line_path, group, shine, rounded_poly, glow, star, f, mix,
                    lighter, darker, OUTLINE, SW, WATER_TOP, WATER_DEEP, RED, RED_SHADE, STAR, STAR_LIGHT, GREEN,
                    GRASS, GRASS_DARK, CREAM, FUR, MUZZLE, NOSE, PIG, PIG_SHADE, CRAZY_PIG)
import artlib

# Background ---------------------------------------------------------------------------

BG_W, BG_H = 1364, 768


def _kelp(x0, amp, period, phase, width, color, leaf):
    """A kelp stem running the whole height; periodic in y so the tile repeats seamlessly."""
    pts = []
    for k in range(0, BG_H + 1, 16):
        pts.append((x0 + amp * math.sin(2 * math.pi * k / period + phase), k))
    d = "M%s %s " % (f(pts[0][0]), f(-20)) + " ".join("L%s %s" % (f(x), f(y)) for x, y in pts) + \
        " L%s %s" % (f(pts[-1][0]), f(BG_H + 20))
    out = [line_path(d, darker(color, 0.3), width + 4, 'opacity="0.6"'), line_path(d, color, width)]
    n = int(BG_H / (period / 2.0))
    for k in range(n):
        y = (k + 0.25) * BG_H / float(n)
        x = x0 + amp * math.sin(2 * math.pi * y / period + phase)
        side = 1 if k % 2 else -1
        out.append(path("M%s %s q%s %s %s %s q%s %s %s %s Z" % (
            f(x), f(y), f(side * 26), f(-22), f(side * 44), f(-14), f(-side * 16), f(16), f(-side * 44), f(14)),
            leaf, 0, 'opacity="0.85"'))
    return "".join(out)


def water_bg():
    d = Doc(BG_W, BG_H)
    d.add(rect(0, 0, BG_W, BG_H, 0, d.lin(WATER_DEEP, WATER_DEEP, 0, 0, 1, 0, stops=[
        (0, mix(WATER_DEEP, WATER_TOP, 0.35)), (0.5, mix(WATER_DEEP, WATER_TOP, 0.85)),
        (1, mix(WATER_DEEP, WATER_TOP, 0.35))]), sw=0))
    # light from above: soft vertical shafts (upright, so every tile meets the next)
    for (x, w, op) in ((330, 120, 0.07), (520, 60, 0.06), (760, 150, 0.06), (1010, 80, 0.07), (640, 30, 0.05)):
        d.add(rect(x - w / 2.0, -300, w, BG_H + 600, 0, "#E4F6FF", sw=0,
                   extra='opacity="%s" filter="%s"' % (f(op), d.blur(w * 0.25))))
    # kelp along both edges, out of the middle
    d.add(_kelp(34, 14, 384, 0.0, 7, "#2F7A4A", "#3E9A5C"))
    d.add(_kelp(96, 10, 256, 1.2, 5, "#276A40", "#348A52"))
    d.add(_kelp(BG_W - 40, 14, 384, 2.0, 7, "#2F7A4A", "#3E9A5C"))
    d.add(_kelp(BG_W - 104, 10, 256, 0.4, 5, "#276A40", "#348A52"))
    # bubbles and specks; those near an edge are drawn again across it, so the tile wraps
    rnd = random.Random(4)
    for _ in range(70):
        x = rnd.choice((rnd.uniform(10, 300), rnd.uniform(BG_W - 300, BG_W - 10), rnd.uniform(300, BG_W - 300)))
        y = rnd.uniform(0, BG_H)
        r = rnd.uniform(2, 9) if abs(x - BG_W / 2.0) > 380 else rnd.uniform(1.5, 4)
        for yy in (y - BG_H, y, y + BG_H):
            if -r - 2 < yy < BG_H + r + 2:
                d.add(circle(x, yy, r, "#BFE7FF", 1.2, 'fill-opacity="0.18" stroke="#DDF3FF" stroke-opacity="0.55"'))
                d.add(circle(x - r * 0.35, yy - r * 0.35, r * 0.28, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    for _ in range(120):
        x, y = rnd.uniform(0, BG_W), rnd.uniform(0, BG_H)
        d.add(circle(x, y, rnd.uniform(0.8, 1.8), "#DDF3FF", sw=0, extra='opacity="%s"' % f(rnd.uniform(0.15, 0.4))))
    return d

# The bear's submarine -----------------------------------------------------------------

SUB_W, SUB_H = 150, 150
SUB_ENGINE = (20, 44)   # each engine pod; placed at (10, 10) and (120, 10) of the hull picture
SUB_YELLOW = "#FFC93C"


def _bear_face(doc, cx, cy, s, blink):
    fur = doc.rad(lighter(FUR, 0.22), darker(FUR, 0.2))
    k = 1.0 / s
    g = [circle(-15, -14, 7, fur, 2 * k), circle(15, -14, 7, fur, 2 * k), ellipse(0, 0, 22, 19, fur, 2.2 * k),
         ellipse(0, 8, 11, 7.5, MUZZLE, 1.6 * k), ellipse(0, 4.5, 3.6, 2.4, NOSE, 0)]
    for side in (-1, 1):
        if blink:
            g.append(line_path("M%s -3 q4 3 8 0" % f(side * 8 - 4), OUTLINE, 1.8 * k))
        else:
            g.append(ellipse(side * 8, -3, 4.4, 5.2, "#FFFFFF", 1.4 * k))
            g.append(circle(side * 8 + 0.6, -2.6, 2.8, NOSE, 0))
            g.append(circle(side * 8 - 0.4, -4, 1, "#FFFFFF", 0))
    g.append(line_path("M-4 11 q4 3 8 0", OUTLINE, 1.5 * k))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def sub_frame(doc, i, n):
    t = i / float(n)
    out = []
    cx, cy = 75, 78
    # struts to the two engine pods at the upper flanks
    for x in (30, 120):
        out.append(rect(x - (0 if x < 75 else 8), 26, 8, 10, 2, "#8C949E", 2))
    # fins below, the hull, the tower on top
    out.append(path("M48 120 L36 146 L62 134 Z", doc.lin(lighter(RED, 0.2), RED_SHADE), SW))
    out.append(path("M102 120 L114 146 L88 134 Z", doc.lin(lighter(RED, 0.2), RED_SHADE), SW))
    out.append(rect(62, 4, 26, 24, 8, doc.lin(lighter(RED, 0.25), RED_SHADE), SW))
    out.append(line_path("M75 4 L75 -2", OUTLINE, 3))
    out.append(ellipse(cx, cy, 52, 60, doc.rad("#FFF0A8", "#D99A12", stops=[(0, "#FFF3B8"), (0.55, SUB_YELLOW),
                                                                            (1, "#D08E0C")]), SW))
    out.append(path("M26 96 Q75 112 124 96 Q122 112 110 124 Q75 140 40 124 Q28 112 26 96 Z",
                    doc.lin(lighter(RED, 0.2), RED_SHADE), 2.4))
    for k in range(7):
        a = math.radians(200 + k * 23)
        out.append(circle(cx + 46 * math.cos(a), cy + 6 + 52 * math.sin(a), 1.8, "#B87A0A", 0))
    # porthole with the bear inside
    out.append(circle(cx, 70, 30, doc.lin("#E8ECF0", "#8C949E"), SW))
    out.append(circle(cx, 70, 23, doc.rad("#8FD3F5", "#2E86C1"), 2.4))
    blink = i in (16, 17)
    out.append(_bear_face(doc, cx, 74, 0.95, blink))
    out.append(path("M58 58 Q66 50 78 50 Q66 56 62 66 Z", "#FFFFFF", 0, 'opacity="0.55"'))
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        out.append(circle(cx + 26.5 * math.cos(a), 70 + 26.5 * math.sin(a), 1.6, "#5E6672", 0))
    # a lamp on the tower that glows in turn
    on = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    out.append(glow(doc, 75, 14, 10, "#FFF6C8", 0.6 * on))
    out.append(circle(75, 14, 4, mix("#B8312C", "#FFE27A", on), 1.6))
    out.append(shine(48, 40, 12, 6, opacity=0.5))
    return "".join(out)


def sub_engine(doc, i, n):
    """An engine pod with its screw at the bottom, seen turning."""
    w, h = SUB_ENGINE
    out = [rect(2, 1.5, w - 4, h - 12, 8, doc.lin(lighter(RED, 0.25), RED_SHADE), 2.4),
           rect(5, 5, 3, h - 20, 1.5, "#FFFFFF", sw=0, extra='opacity="0.5"')]
    ph = 2 * math.pi * i / float(n)
    for k in range(2):
        bw = 9 * math.cos(ph + k * math.pi / 2)
        out.append(ellipse(w / 2.0 + bw / 2.0, h - 6, abs(bw) / 2.0 + 1.2, 3.5, "#C4CBD4", 1.6))
    out.append(circle(w / 2.0, h - 7, 2.4, "#5E6672", 1.2))
    return "".join(out)

# Pig bathyscaphes ---------------------------------------------------------------------

ENGINE_W, ENGINE_H = 100, 30
# The engine clip hangs below the hull at (15, 130) or (30, 145); each canvas
# reaches down to the engine's bottom edge, so the picture with its engine
# child stays centred on the hull.
BATH_CANVAS = {False: (130, 160), True: (160, 175)}


def _pig_face(doc, cx, cy, s, crazy, blink):
    base = CRAZY_PIG if crazy else PIG
    shade = darker(CRAZY_PIG, 0.22) if crazy else PIG_SHADE
    fill = doc.rad(lighter(base, 0.3), shade)
    k = 1.0 / s
    g = [path("M-20 -14 L-16 -30 L-6 -18 Z", fill, 2 * k), path("M20 -14 L16 -30 L6 -18 Z", fill, 2 * k),
         circle(0, 0, 24, fill, 2.4 * k)]
    for side in (-1, 1):
        if blink:
            g.append(line_path("M%s -5 q4 3 9 0" % f(side * 9 - 4.5), OUTLINE, 1.8 * k))
        else:
            g.append(ellipse(side * 9, -5, 5, 6, "#FFFFFF", 1.5 * k))
            g.append(circle(side * 9 + 0.5, -3.5, 3 if not crazy else 2.4, NOSE, 0))
        if crazy:
            g.append(path("M%s -15 L%s -10 L%s -8 L%s -13 Z" % (f(side * 16), f(side * 3), f(side * 3), f(side * 16)),
                          OUTLINE, 1.2 * k))
    g.append(ellipse(0, 8, 9, 6.5, doc.lin(lighter(shade, 0.25), shade), 1.8 * k))
    g.append(ellipse(-3, 8, 1.6, 2.4, darker(shade, 0.4), 0))
    g.append(ellipse(3, 8, 1.6, 2.4, darker(shade, 0.4), 0))
    if crazy:
        g.append(path("M-9 17 Q0 22 9 17 Q0 19 -9 17 Z", "#FFFFFF", 1.4 * k))
    else:
        g.append(line_path("M-5 17 q5 3 10 0", OUTLINE, 1.5 * k))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def bathyscaphe(doc, i, n, crazy):
    t = i / float(n)
    w, h = BATH_CANVAS[crazy]
    cx, cy = w / 2.0, h / 2.0
    r = 46
    bob = 1.2 * math.sin(2 * math.pi * t)
    out = []
    metal = doc.lin("#AEB6C0", "#4B525C") if not crazy else doc.lin("#8E6A6A", "#3B2020")
    # the strut down to the engine
    engine_top = (145 if crazy else 130)
    out.append(rect(cx - 6, cy + r - 6, 12, engine_top - (cy + r - 6) + 4, 3, metal, 2.4))
    if crazy:
        for k in range(8):
            a = math.radians(k * 45 + 22.5)
            x0, y0 = cx + (r - 2) * math.cos(a), cy + bob + (r - 2) * math.sin(a)
            x1, y1 = cx + (r + 18) * math.cos(a), cy + bob + (r + 18) * math.sin(a)
            out.append(line_path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), OUTLINE, 7))
            out.append(line_path("M%s %s L%s %s" % (f(x0), f(y0), f(x1), f(y1)), "#8C949E", 3.5))
            out.append(circle(x1, y1, 4.5, doc.rad("#F4F6F8", "#5E6672"), 2))
    out.append(circle(cx, cy + bob, r, metal, SW))
    # the glass dome with the pig looking out
    out.append(circle(cx, cy - 4 + bob, r - 10, doc.rad("#CFEFFF", "#4FA3D9"), 2.4, 'fill-opacity="0.9"'))
    blink = i in (int(n * 0.6), int(n * 0.6) + 1)
    out.append(_pig_face(doc, cx, cy - 2 + bob, 0.95, crazy, blink))
    out.append(path("M%s %s A%s %s 0 0 1 %s %s" % (f(cx - 26), f(cy - 14 + bob), f(r - 14), f(r - 14), f(cx - 2),
                                                  f(cy - 36 + bob)), "none", 0,
                    'stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"'))
    for k in range(10):
        a = math.radians(k * 36)
        out.append(circle(cx + (r - 5) * math.cos(a), cy + bob + (r - 5) * math.sin(a), 1.7,
                          "#E8ECF0" if not crazy else "#E8AFAF", 0))
    # the warning lamp of the crazy one, blinking
    if crazy:
        on = 1.0 if (i // 8) % 2 == 0 else 0.25
        out.append(glow(doc, cx, cy - r - 2 + bob, 14, "#FF8A7A", 0.8 * on))
        out.append(circle(cx, cy - r - 2 + bob, 6, mix("#7A1C18", RED, on), 2))
    return "".join(out)


def bath_engine(doc, i, n, crazy):
    metal = doc.lin("#AEB6C0", "#4B525C") if not crazy else doc.lin("#8E6A6A", "#3B2020")
    out = [rect(30, 2, 40, 14, 6, metal, 2.4)]
    ph = 2 * math.pi * i / float(n)
    for k in range(2):
        bw = 30 * math.cos(ph + k * math.pi / 2)
        out.append(ellipse(50 + bw / 2.0, 22, abs(bw) / 2.0 + 2, 4.5, "#C4CBD4" if not crazy else "#D98C8C", 1.8))
    out.append(circle(50, 21, 3, "#5E6672", 1.4))
    return "".join(out)

# Warning markers ----------------------------------------------------------------------

MK_W, MK_H = 70, 84


def marker(doc, kind):
    colors = {"food": (GREEN, darker(GREEN, 0.3)), "bad": (RED, RED_SHADE), "star": (STAR, artlib.STAR_SHADE)}
    base, shade = colors[kind]
    out = [path("M6 0 L64 0 L64 44 Q64 56 52 62 L35 80 L18 62 Q6 56 6 44 Z",
                doc.lin(lighter(base, 0.25), shade), SW)]
    out.append(circle(35, 34, 22, "#FFFFFF", 2.2, 'fill-opacity="0.92"'))
    if kind == "food":
        out.append(artlib.apple(doc, 35, 36, 0.4))
    elif kind == "bad":
        out.append(_pig_face(doc, 35, 37, 0.62, True, False))
    else:
        out.append(star(doc, 35, 35, 17, 2.2))
    out.append(rect(10, 4, 50, 4, 2, "#FFFFFF", sw=0, extra='opacity="0.4"'))
    return "".join(out)


def diving():
    out = {"AssetsGameBg4": water_bg()}
    for i in range(24):
        d = Doc(SUB_W, SUB_H)
        d.add(sub_frame(d, i, 24))
        out["HeroSubmatineBaseClip%04d" % (i + 1)] = d
    for i in range(8):
        d = Doc(*SUB_ENGINE)
        d.add(sub_engine(d, i, 8))
        out["HeroSubmarineEngineClip%04d" % (i + 1)] = d
    for crazy, body, engine in ((False, "PigBatiskafBodyClip", "PigBatiskafEngineClip"),
                                (True, "CrazyPigBatiskafClip", "CrazyPigBatiskafEngineClip")):
        for i in range(30):
            d = Doc(*BATH_CANVAS[crazy])
            d.add(bathyscaphe(d, i, 30, crazy))
            out["%s%04d" % (body, i + 1)] = d
        for i in range(8):
            d = Doc(ENGINE_W, ENGINE_H)
            d.add(bath_engine(d, i, 8, crazy))
            out["%s%04d" % (engine, i + 1)] = d
    for name, kind in (("FigureAttentionClip", "food"), ("BadAttentionClip", "bad"), ("StarAttentionClip", "star")):
        d = Doc(MK_W, MK_H)
        d.add(marker(d, kind))
        out[name] = d
    return out

"""Pigs, crazy pigs, the juicer, the cushion, the trampoline, the fan and the cannon.

Each character or mechanism draws all its clips on one canvas, centred on the
object's position (pigs: the centre of their wheel, whose bottom is the ground).
Pigs face left; the code mirrors them when they walk right.
"""

import math

from artlib import (Doc, rect, circle, ellipse, path, line_path, group, shine, rounded_poly, glow, f, mix, lighter,
                    darker, OUTLINE, SW, WOOD, WOOD_GRAIN, WOOD_LIGHT, PIG, PIG_SHADE, CRAZY_PIG, NOSE, GREY,
                    GREY_SHADE, RED, RED_SHADE, BLUE, BLUE_SHADE, ORANGE, ORANGE_SHADE, CREAM, GREEN, GREEN_SHADE)
import artlib
import make_pieces

# Pigs ---------------------------------------------------------------------------------

PIG_W, PIG_H = 110, 120
PCX, PCY = 55, 60          # the wheel's centre
PGROUND = PCY + 39


def _pig_fill(doc, crazy):
    base = CRAZY_PIG if crazy else PIG
    shade = darker(CRAZY_PIG, 0.22) if crazy else PIG_SHADE
    return base, shade, doc.rad(lighter(base, 0.3), shade, stops=[(0, lighter(base, 0.35)), (0.6, base), (1, shade)])


def pig(doc, crazy=False, legs=(0, 0, 0, 0), lift=(0, 0, 0, 0), bob=0.0, lean=0.0, blink=0.0, ear=0.0, tail=0.0,
        mouth="smile", mouth_a=0.0, eyes="open", cheek=0.0, squash=0.0, dy=0.0, extra_top="", look=0.0):
    """A round pig seen from the side, facing left."""
    base, shade, fill = _pig_fill(doc, crazy)
    far = darker(shade, 0.1)
    out = [artlib.shadow(doc, PCX + 2, PGROUND + 1, 34 - dy * 0.4, 5, 0.25)]
    g = []
    # far legs, then the body, then near legs
    for k, x in ((1, 40), (3, 74)):
        g.append(rect(x - 6 + legs[k], PGROUND - 15 - lift[k], 12, 15, 4, far, 2.4))
    curl = "M95 58 q10 -6 6 -12 q-4 -5 -7 1 q-2 6 6 6" if tail >= 0 else "M95 58 q9 -2 8 -9 q-2 -6 -7 -1"
    g.append(line_path(curl, OUTLINE, 4.6))
    g.append(line_path(curl, base, 2))
    body_rx, body_ry = 39 * (1 + squash * 0.06), 31 * (1 - squash * 0.06)
    # ears: the far one behind the body
    g.append(group(path("M58 36 L70 14 L76 38 Z", far, 2.4), "rotate(%s 68 34)" % f(ear * 12)))
    g.append(ellipse(58, 63, body_rx, body_ry, fill, SW))
    g.append(ellipse(66, 80, 22, 8, lighter(base, 0.25), sw=0, extra='opacity="0.45"'))
    g.append(group(path("M34 38 L38 14 L52 32 Z", fill, 2.4) + path("M38 32 L40 21 L47 30 Z", shade, 0),
                   "rotate(%s 44 32)" % f(-ear * 14)))
    # face, towards the left
    g.append(ellipse(30, 76, 7 + cheek * 3, 4.5 + cheek * 2, "#F26B7A" if not crazy else "#B8312C", sw=0,
                     extra='opacity="0.5"'))
    for ex, ey, r in ((30, 52, 7.5), (48, 50, 6.5)):
        if eyes == "happy" or blink >= 0.85:
            g.append(line_path("M%s %s q%s %s %s 0" % (f(ex - r * 0.8), f(ey + 1), f(r * 0.8),
                                                       f(-5 if eyes == "happy" else 2.5), f(r * 1.6)), OUTLINE, 2.4))
            continue
        ry = r * 1.1 * (1 - blink) + 1
        g.append(ellipse(ex, ey, r, ry, "#FFFFFF", 2))
        if ry > 3:
            pr = 0.55 if crazy else 0.62
            g.append(circle(ex - 1.5 + look * 2, ey + 0.8, r * pr, NOSE, sw=0))
            g.append(circle(ex - 2.8 + look * 2, ey - 1.2, r * 0.2, "#FFFFFF", sw=0))
    if crazy:
        g.append(path("M21 39 L39 44 L37 48 L20 43 Z", OUTLINE, 1.4))
        g.append(path("M42 43 L56 38 L57 42 L44 47 Z", OUTLINE, 1.4))
    else:
        g.append(line_path("M23 40 q7 -4 13 -1 M43 40 q5 -3 11 0", OUTLINE, 2))
    # snout
    g.append(ellipse(17, 64, 9, 11, doc.lin(lighter(shade, 0.25), shade), 2.4))
    g.append(ellipse(15, 60, 1.8, 3, darker(shade, 0.4), sw=0))
    g.append(ellipse(15, 68, 1.8, 3, darker(shade, 0.4), sw=0))
    # mouth under the snout
    if mouth == "smile":
        g.append(line_path("M24 78 q6 5 13 1", OUTLINE, 2.2))
    elif mouth == "open":
        g.append(ellipse(28, 80, 5 + 2 * mouth_a, 2 + 5 * mouth_a, "#7A2C2C", 2))
        if mouth_a > 0.4:
            g.append(ellipse(28, 82 + 2 * mouth_a, 3.5, 1.8, "#E87A7A", sw=0))
    elif mouth == "grin":
        g.append(path("M22 77 Q31 85 41 76 Q31 79 22 77 Z", "#FFFFFF", 2))
        g.append(line_path("M27 78.5 l0 3 M32 79 l0 3.4 M37 78 l0 3", OUTLINE, 1.2))
    elif mouth == "chew":
        g.append(line_path("M24 %s q6 %s 13 0" % (f(79 + mouth_a), f(3 - 4 * mouth_a)), OUTLINE, 2.2))
    g.append(shine(74, 42, 11, 5.5, rot=-25, opacity=0.4))
    for k, x in ((0, 34), (2, 68)):
        g.append(rect(x - 6 + legs[k], PGROUND - 15 - lift[k], 12, 15, 4, fill, 2.4))
        g.append(rect(x - 6 + legs[k], PGROUND - 5 - lift[k], 12, 5, 2, darker(shade, 0.2), 2))
    body = group(g, "translate(0 %s) rotate(%s %s %s)" % (f(dy + bob), f(lean), f(PCX), f(PGROUND)))
    out.append(body)
    out.append(extra_top)
    return "".join(out)


def _dust(t, x, y):
    out = []
    for k in range(3):
        ph = (t + k / 3.0) % 1.0
        out.append(circle(x + 14 * ph + k * 3, y - 6 * ph, 3 + 6 * ph, "#E8DCC8", 1.6,
                          'opacity="%s" stroke="#B9A98F"' % f(0.9 * (1 - ph))))
    return "".join(out)


def _exclaim(doc, y, s):
    return group(rect(-4, -18, 8, 16, 3, artlib.STAR, 2.2) + circle(0, 4, 4, artlib.STAR, 2.2),
                 "translate(20 %s) scale(%s)" % (f(y), f(s)))


def pig_clips(crazy):
    pre = "CrazyPig" if crazy else "Pig"
    out = {}

    def put(name, n, fn):
        for i in range(n):
            d = Doc(PIG_W, PIG_H)
            d.add(fn(d, i, n))
            out["%s%s%04d" % (pre, name, i + 1)] = d

    def stand(d, i, n):
        b = (1 - math.cos(2 * math.pi * i / n)) / 2
        blink = {14: 0.5, 15: 1, 16: 0.5}.get(i, 0)
        ear = {6: 0.6, 7: 1, 8: 0.6}.get(i, 0)
        return pig(d, crazy, bob=-1.2 * b, squash=-0.3 * b, blink=blink, ear=ear, tail=1 if i % 12 < 6 else -1,
                   mouth="grin" if crazy else "smile")

    def walk(d, i, n):
        t = i / float(n)
        s = math.sin(2 * math.pi * t)
        legs = (5 * s, -5 * s, -5 * s, 5 * s)
        lift = (max(0, 3 * s), max(0, -3 * s), max(0, -3 * s), max(0, 3 * s))
        return pig(d, crazy, legs=legs, lift=lift, bob=-2 * abs(s), ear=0.4 * s, tail=1 if i % 6 < 3 else -1,
                   mouth="grin" if crazy else "smile", lean=-2 if crazy else 0)

    def eat(d, i, n):
        c = math.sin(2 * math.pi * 2 * i / float(n))
        return pig(d, crazy, mouth="open" if c > 0 else "chew", mouth_a=abs(c), eyes="happy", cheek=0.5 + 0.4 * abs(c),
                   bob=1.2 * c, lean=-3 * max(0, c), squash=0.3 * abs(c))

    def fast_run(d, i, n):
        t = i / float(n)
        s = math.sin(2 * math.pi * t)
        legs = (9 * s, -9 * s, -9 * s, 9 * s)
        lift = (max(0, 5 * s), max(0, -5 * s), max(0, -5 * s), max(0, 5 * s))
        lines = "".join(line_path("M%s %s l%s 0" % (f(98 + (i * 5 + k * 7) % 10), f(46 + k * 12), f(10 - k * 2)),
                                  "#FFFFFF", 2.6, 'opacity="0.85"') for k in range(3))
        return (_dust(t, 88, PGROUND - 4) +
                pig(d, crazy, legs=legs, lift=lift, bob=-3 * abs(s), lean=-10, ear=-1, tail=-1, mouth="open",
                    mouth_a=0.7, look=-1) + lines)

    def attention(d, i, n):
        t = i / float(n)
        hop = abs(math.sin(2 * math.pi * t))
        return pig(d, crazy, dy=-8 * hop, squash=0.6 * (1 - hop) - 0.3 * hop, ear=hop, mouth="open", mouth_a=0.6,
                   look=-1, extra_top=_exclaim(d, 24 - 5 * hop, 1 + 0.1 * hop))

    put("StandClip", 24, stand)
    put("WalkClip", 12, walk)
    put("EatClip", 12, eat)
    if crazy:
        put("FastRunClip", 8, fast_run)
        put("AttentionClip", 12, attention)
    return out

# Juicer -------------------------------------------------------------------------------

JW, JH = 90, 110
JCX, JCY = 45, 55


def juicer_frame(doc, i, n, active):
    t = i / float(n)
    shake = (1.2 if i % 2 else -1.2) if active else 0.0
    out = []
    g = []
    top, bottom = JCY + 2, JCY + 48
    level = bottom - (26 + 5 * math.sin(2 * math.pi * t) if active else 18 + 1.5 * math.sin(2 * math.pi * t))
    # juice inside, then the glass over it
    wav = 2.5 if active else 1.0
    d = "M12 %s" % f(level)
    for k in range(1, 9):
        d += " Q%s %s %s %s" % (f(12 + (k - 0.5) * 8.25), f(level + (wav if k % 2 else -wav) * math.cos(2 * math.pi * t * 2 + k)),
                                f(12 + k * 8.25), f(level))
    d += " L78 %s Q45 %s 12 %s Z" % (f(bottom - 4), f(bottom + 2), f(bottom - 4))
    glass = "M10 %s L14 %s Q45 %s 76 %s L80 %s Z" % (f(top), f(bottom - 2), f(bottom + 4), f(bottom - 2), f(top))
    g.append(path(glass, "#DDF3FF", 0, 'fill-opacity="0.45"'))
    g.append(path(d, doc.lin("#FFB23A", "#E8600E"), 0))
    # blades at the bottom
    ang = (i * 40 if active else 0)
    blades = "".join(group(path("M0 0 L14 -3 L15 1 Z", "#C4CBD4", 1.4), "rotate(%s)" % f(a))
                     for a in (ang, ang + 120, ang + 240))
    g.append(group(ellipse(0, 0, 16, 4, "none", 0) + group(blades, "scale(1 0.35)") + circle(0, 0, 2.6, "#8C949E", 1.2),
                   "translate(45 %s)" % f(bottom - 8)))
    if active:
        for k in range(5):
            ph = (t * 2 + k / 5.0) % 1.0
            x = 22 + k * 11 + 4 * math.sin(k * 2.1 + t * 6)
            g.append(circle(x, level - 2 - 18 * ph, 2.2 + 1.5 * (1 - ph), "#FFB03A", 1.2, 'opacity="%s"' % f(1 - ph)))
    else:
        for k in range(3):
            ph = (t + k / 3.0) % 1.0
            g.append(circle(26 + k * 18, bottom - 6 - (bottom - level - 6) * ph, 1.6, "#FFFFFF", sw=0,
                            extra='opacity="%s"' % f(0.8 * (1 - ph))))
    # glass
    g.append(path(glass, "none", SW))
    g.append(rect(16, top + 4, 5, 30, 2.5, "#FFFFFF", sw=0, extra='opacity="0.75"'))
    # the funnel rim and the motor foot
    g.append(path("M2 %s L88 %s L80 %s L10 %s Z" % (f(top - 14), f(top - 14), f(top + 1), f(top + 1)),
                  doc.lin("#E8ECF0", "#8C949E"), SW))
    g.append(line_path("M8 %s L82 %s" % (f(top - 10), f(top - 10)), "#FFFFFF", 1.8, 'opacity="0.8"'))
    g.append(rect(22, bottom, 46, 9, 4, doc.lin(lighter(RED, 0.2), RED_SHADE), 2.4))
    g.append(circle(45, bottom + 4.5, 2.2, artlib.STAR if active else "#FFFFFF", 1))
    out.append(group(g, "translate(%s 0)" % f(shake)))
    return "".join(out)


def juicer_clips():
    out = {}
    for name, active in (("JuicerRegularClip", False), ("JuicerActiveClip", True)):
        for i in range(15):
            d = Doc(JW, JH)
            d.add(juicer_frame(d, i, 15, active))
            out["%s%04d" % (name, i + 1)] = d
    return out

# Cushion ------------------------------------------------------------------------------

CUW, CUH = 300, 110
CUX, CUY = 75, 55   # the body: the picture is drawn 75 px right of it


def cushion_frame(doc, squeeze, gust, gust_op):
    out = []
    sx, sy = 1 - 0.22 * squeeze, 1 + 0.08 * squeeze
    g = []
    # nozzle
    g.append(rect(CUX + 40, CUY - 11, 26, 22, 6, doc.lin("#E8ECF0", "#8C949E"), SW))
    g.append(rect(CUX + 62, CUY - 14, 8, 28, 3, doc.lin("#C4CBD4", "#6E7682"), 2.4))
    # the puffy pillow with its seams
    pillow = rounded_poly([(CUX - 46, CUY - 34), (CUX + 8, CUY - 42), (CUX + 48, CUY - 22), (CUX + 48, CUY + 22),
                           (CUX + 8, CUY + 42), (CUX - 46, CUY + 34)], 24)
    body = [path(pillow, doc.rad(lighter(RED, 0.35), RED_SHADE, stops=[(0, lighter(RED, 0.4)), (0.6, RED),
                                                                      (1, RED_SHADE)]), SW)]
    for k in (-18, 8):
        body.append(line_path("M%s %s Q%s %s %s %s" % (f(CUX + k), f(CUY - 34), f(CUX + k - 7), f(CUY), f(CUX + k),
                                                       f(CUY + 34)), RED_SHADE, 2.2))
    body.append(shine(CUX - 22, CUY - 20, 13, 7, opacity=0.45))
    g.append(group(body, "translate(%s %s) scale(%s %s) translate(%s %s)" % (
        f(CUX + 48), f(CUY), f(sx), f(sy), f(-CUX - 48), f(-CUY))))
    out.append(group(g))
    if gust > 0:
        for k, dy in enumerate((-22, 0, 22)):
            x0 = CUX + 72
            length = 190 * gust * (0.8 + 0.2 * (k % 2))
            dd = "M%s %s q%s %s %s 0 t%s 0" % (f(x0), f(CUY + dy), f(length / 4), f(-7), f(length / 2), f(length / 2))
            out.append(line_path(dd, OUTLINE, 8, 'opacity="%s"' % f(gust_op * 0.35)) +
                       line_path(dd, "#FFFFFF", 4.5, 'opacity="%s"' % f(gust_op)))
        for k in range(4):
            px = CUX + 80 + 180 * gust * (k + 1) / 4.5
            out.append(circle(px, CUY + (-30, 12, -8, 30)[k], 4 + 3 * gust, "#FFFFFF", 1.5,
                              'opacity="%s" stroke="#9AB7C9"' % f(gust_op * 0.8)))
    return "".join(out)


def cushion_clips():
    out = {}
    d = Doc(CUW, CUH)
    d.add(cushion_frame(d, 0, 0, 0))
    out["CushionRightRegularClip0001"] = d
    keys = [(1.0, 0.25, 1), (0.9, 0.5, 1), (0.6, 0.75, 1), (0.35, 0.95, 0.9), (0.15, 1.0, 0.6), (0, 1.0, 0.3)]
    for i, (sq, g, op) in enumerate(keys):
        d = Doc(CUW, CUH)
        d.add(cushion_frame(d, sq, g, op))
        out["CushionRightActiveClip%04d" % (i + 1)] = d
    return out

# Trampoline ---------------------------------------------------------------------------

TW, TH = 84, 80
TCX, TCY = 42, 40


def tramplin_frame(doc, lift):
    """lift > 0 raises the pad (springs stretched), < 0 presses it down."""
    out = []
    base_y = TCY + 14
    pad_y = TCY - 25 - lift * 12
    out.append(rect(TCX - 38, base_y, 76, 11, 5, doc.lin(WOOD_LIGHT, darker(WOOD, 0.15)), SW))
    out.append(line_path("M%s %s Q%s %s %s %s" % (f(TCX - 30), f(base_y + 5), f(TCX), f(base_y + 3), f(TCX + 26),
                                                  f(base_y + 6)), WOOD_GRAIN, 1.4))
    for sx in (TCX - 24, TCX, TCX + 24):
        top, bot = pad_y + 8, base_y
        n = 5
        dd = "M%s %s" % (f(sx), f(bot))
        for k in range(1, n * 2 + 1):
            dd += " L%s %s" % (f(sx + (6 if k % 2 else -6)), f(bot - (bot - top) * k / (2.0 * n)))
        out.append(line_path(dd, OUTLINE, 5.5) + line_path(dd, "#C4CBD4", 2.6))
    out.append(rect(TCX - 38, pad_y, 76, 10, 5, doc.lin(lighter(BLUE, 0.3), BLUE_SHADE), SW))
    out.append(rect(TCX - 32, pad_y + 2, 64, 3, 1.5, "#FFFFFF", sw=0, extra='opacity="0.55"'))
    for k in range(4):
        out.append(rect(TCX - 30 + k * 16, pad_y + 1.5, 8, 7, 2, RED, sw=0, extra='opacity="0.85"'))
    return "".join(out)


def tramplin_clips():
    out = {}
    d = Doc(TW, TH)
    d.add(tramplin_frame(d, 0))
    out["TramplinRegularClip0001"] = d
    for i, lift in enumerate((-0.6, 1.0, 0.8, 0.2, -0.25, 0.08)):
        d = Doc(TW, TH)
        d.add(tramplin_frame(d, lift))
        out["TramplinActiveClip%04d" % (i + 1)] = d
    return out

# Fan ----------------------------------------------------------------------------------

FW, FH = 160, 116
FCX, FCY = 80, 58


def fan_frame(doc, ang, wind_t=None):
    out = []
    # motor housing behind the cage, a mounting bracket below
    out.append(rect(FCX - 48, FCY - 6, 12, 48, 4, doc.lin("#C4CBD4", "#6E7682"), 2.4))
    out.append(rect(FCX - 44, FCY - 20, 40, 40, 14, doc.lit(GREEN), SW))
    out.append(rect(FCX - 38, FCY - 12, 26, 4, 2, "#FFFFFF", sw=0, extra='opacity="0.45"'))
    out.append(rect(FCX - 8, FCY - 6, 12, 12, 3, "#8C949E", 2))
    # the cage seen at an angle, blades inside
    blades = []
    for k in range(3):
        a = ang + k * 120
        blades.append(group(path("M0 -4 Q22 -16 40 -6 Q42 2 30 6 Q16 8 0 4 Z", doc.lin(lighter(BLUE, 0.3), BLUE_SHADE),
                                 2.4), "rotate(%s)" % f(a)))
    rot = group(blades, "translate(%s %s) scale(0.42 1)" % (f(FCX + 16), f(FCY)))
    out.append(ellipse(FCX + 16, FCY, 22, 50, "#EAF6FF", SW, 'fill-opacity="0.55"'))
    out.append(rot)
    out.append(ellipse(FCX + 16, FCY, 4.5, 9, doc.lin("#E8ECF0", "#8C949E"), 2))
    out.append(ellipse(FCX + 16, FCY, 22, 50, "none", SW))
    for k in (-30, 0, 30):
        out.append(line_path("M%s %s Q%s %s %s %s" % (f(FCX + 16 + k * 0.22), f(FCY - 49 * math.cos(math.radians(k)) + 2),
                                                      f(FCX + 24 + k * 0.5), f(FCY), f(FCX + 16 + k * 0.22),
                                                      f(FCY + 49 * math.cos(math.radians(k)) - 2)), GREY_SHADE, 1.4))
    out.append(ellipse(FCX + 16, FCY, 22, 50, "none", 0, 'stroke="#FFFFFF" stroke-width="1.2" opacity="0.5"'))
    if wind_t is not None:
        for k, dy in enumerate((-30, -4, 22)):
            ph = (wind_t + k / 3.0) % 1.0
            x0 = FCX + 44 + 26 * ph
            dd = "M%s %s q%s %s %s 0" % (f(x0), f(FCY + dy), f(9), f(-5), f(18))
            out.append(line_path(dd, OUTLINE, 7, 'opacity="%s"' % f(0.3 * (1 - ph))) +
                       line_path(dd, "#FFFFFF", 3.6, 'opacity="%s"' % f(1 - ph)))
    return "".join(out)


def fan_clips():
    out = {}
    d = Doc(FW, FH)
    d.add(fan_frame(d, 15))
    out["FanRightRegularClip0001"] = d
    for i in range(6):
        d = Doc(FW, FH)
        d.add(fan_frame(d, 15 + i * 20, i / 6.0))
        out["FanRightActiveClip%04d" % (i + 1)] = d
    return out

# Cannon -------------------------------------------------------------------------------

CW, CH = 162, 105
CCX, CCY = 81, 52.5   # the cannon's point; the muzzle is the right edge


def cannon_frame(doc, recoil=0.0, flash=0.0, smoke=0.0):
    """The breech ball sits on the cannon's point, where the rack shows its icon."""
    out = []
    iron = doc.lin("#7E8794", "#2F353D", stops=[(0, "#9AA3AE"), (0.45, "#5E6672"), (1, "#2F353D")])
    g = []
    # barrel pointing right to the muzzle at the right edge, the ball and the hopper on top
    g.append(path("M96 37 L150 39 Q152 52.5 150 66 L96 68 Z", iron, SW))
    g.append(rect(146, 33, 14, 39, 6, doc.lin("#9AA3AE", "#3E444C"), SW))
    g.append(ellipse(160, 52.5, 2, 13, "#1E2226", 0))
    g.append(rect(112, 41, 32, 4, 2, "#FFFFFF", sw=0, extra='opacity="0.35"'))
    g.append(rect(124, 37, 6, 31, 2, "#8C6A2E", 2))
    g.append(path("M58 30 L52 6 L110 6 L104 30 Q81 38 58 30 Z", doc.lin(WOOD_LIGHT, darker(WOOD, 0.12)), SW))
    g.append(line_path("M58 15 L104 15", WOOD_GRAIN, 1.4))
    g.append(ellipse(81, 8, 26, 3.5, "#3B2416", 0, 'opacity="0.55"'))
    g.append(circle(CCX, CCY, 30, doc.rad("#A6AFBA", "#2F353D", stops=[(0, "#B4BCC6"), (0.55, "#5E6672"),
                                                                       (1, "#2A2F36")]), SW))
    g.append(circle(CCX, CCY, 21, "none", sw=0, extra='stroke="#2A2F36" stroke-width="2" opacity="0.6"'))
    g.append(shine(CCX - 15, CCY - 14, 8, 4.5, opacity=0.45))
    # a steel band with bolts round the ball; no carriage, since the cannon is turned with its layout rotation
    g.append(path("M%s %s A30 30 0 0 0 %s %s" % (f(CCX - 29), f(CCY + 8), f(CCX + 29), f(CCY + 8)), "none", 0,
                  'stroke="%s" stroke-width="9" stroke-linecap="round"' % OUTLINE))
    g.append(path("M%s %s A30 30 0 0 0 %s %s" % (f(CCX - 29), f(CCY + 8), f(CCX + 29), f(CCY + 8)), "none", 0,
                  'stroke="#8C6A2E" stroke-width="4.5" stroke-linecap="round"'))
    for x in (CCX - 19, CCX, CCX + 19):
        y = CCY + math.sqrt(max(0.0, 30 ** 2 - (x - CCX) ** 2)) - 1
        g.append(circle(x, y, 2.4, "#C4CBD4", 1.4))
    out.append(group(g, "translate(%s 0)" % f(-recoil * 7)))
    if flash > 0:
        pts = artlib.star_points(150, 52.5, 18 * flash, 8 * flash, n=7)
        out.append(glow(doc, 152, 52.5, 22 * flash, "#FFE27A", 0.9))
        out.append(path(rounded_poly(pts, 2), "#FFD23F", 2, 'stroke="#E07B00"'))
        out.append(circle(150, 52.5, 6 * flash, "#FFFBE0", 0))
    if smoke > 0:
        for k, (dx, dy, r) in enumerate(((-6, -10, 8), (0, 8, 7), (-14, 0, 6))):
            out.append(circle(148 + dx, 52.5 + dy - 6 * smoke, r * (0.6 + 0.6 * smoke), "#E9ECEF", 1.6,
                              'opacity="%s" stroke="#9AA3AE"' % f(0.9 * (1 - smoke * 0.8))))
    return "".join(out)


def cannon_clips():
    out = {}
    d = Doc(CW, CH)
    d.add(cannon_frame(d))
    out["CannonMouthClip0001"] = d
    keys = [(0.6, 0.8, 0), (1.0, 1.0, 0.1), (0.9, 0.6, 0.3), (0.7, 0.2, 0.45), (0.5, 0, 0.6), (0.35, 0, 0.7),
            (0.22, 0, 0.8), (0.12, 0, 0.88), (0.05, 0, 0.95), (0, 0, 1.0)]
    for i, (r, fl, sm) in enumerate(keys):
        d = Doc(CW, CH)
        d.add(cannon_frame(d, r, fl, sm if i < 9 else 0))
        out["CannonMouthBoomClip%04d" % (i + 1)] = d
    return out


def _badge(doc, content, empty=False):
    out = [circle(22, 22, 19, doc.rad("#FFFFFF", CREAM if not empty else "#9AA3AE"), 2.6)]
    out.append(circle(22, 22, 15, "none", sw=0, extra='stroke="%s" stroke-width="1.4" stroke-dasharray="3 2.5"'
                      % (artlib.CREAM_SHADE if not empty else "#6E7682")))
    out.append(content)
    return "".join(out)


def jelly_icon(doc):
    g = [path("M10 30 Q8 14 22 12 Q36 14 34 30 Q28 33 22 31 Q16 33 10 30 Z", doc.rad("#B6F08A", "#3F9E2A"), 2),
         ellipse(17, 19, 3.5, 2, "#FFFFFF", sw=0, extra='opacity="0.7"'),
         circle(18, 24, 1.6, OUTLINE, 0), circle(26, 24, 1.6, OUTLINE, 0)]
    return "".join(g)


def icons():
    out = {}
    scale = {"Apple": 0.5, "Apr": 0.85, "Coconut": 0.44, "Grape": 1.0, "Ham": 0.36, "Melon": 0.38, "Fish": 0.37,
             "Pepper": 0.5}
    for name, k in scale.items():
        d = Doc(44, 44)
        d.add(_badge(d, artlib.embed(d, make_pieces.FOOD[name + "Clip"](), 22, 22, k)))
        out[name + "IconClip"] = d
    d = Doc(44, 44)
    d.add(_badge(d, jelly_icon(d)))
    out["JellyIconClip"] = d
    d = Doc(44, 44)
    d.add(_badge(d, "", empty=True))
    out["EmptyIconClip"] = d
    return out


def mechs():
    out = {}
    out.update(pig_clips(False))
    out.update(pig_clips(True))
    out.update(juicer_clips())
    out.update(cushion_clips())
    out.update(tramplin_clips())
    out.update(fan_clips())
    out.update(cannon_clips())
    out.update(icons())
    return out

"""The level bear: one posable drawing and the nine clips built from its poses.

The canvas is 150 x 150 and is drawn centred on the bear's body, a circle of
radius 45: the feet rest on y = 120, the bottom of that circle. Every clip
plays at 24 frames a second; the looping ones end where they begin.
"""

import math

import artlib
from artlib import (Doc, rect, circle, ellipse, path, line_path, group, shadow, f, mix, lighter, darker,
                    OUTLINE, SW, FUR, FUR_DARK, MUZZLE, NOSE, CREAM)

W = H = 150
CX, GROUND = 75, 120
HEAD = (75, 60)
RED_HOT = "#E0342A"

BASE = dict(dx=0.0, dy=0.0, rot=0.0, sx=1.0, sy=1.0, head_rot=0.0, head_dy=0.0, arm_l=14.0, arm_r=14.0,
            eyes="open", lid=0.0, look=(0.0, 0.0), brows="normal", mouth="smile", mouth_a=0.35, tongue=None,
            cheek=0.0, red=0.0, tear=None, steam=0.0, sparkle=0.0, think=0.0)


def _fur(doc, red):
    base = mix(FUR, RED_HOT, red * 0.75)
    return doc.rad(lighter(base, 0.22), darker(base, 0.18),
                   stops=[(0, lighter(base, 0.24)), (0.6, base), (1, darker(base, 0.2))])


def _cream(doc, red):
    c = mix(MUZZLE, "#F7A08A", red * 0.6)
    return doc.rad(lighter(c, 0.4), darker(c, 0.06), stops=[(0, lighter(c, 0.45)), (1, darker(c, 0.06))])


def _arm(doc, side, angle, fur):
    """An arm hanging from its shoulder; angle 0 is straight down, positive swings it outwards."""
    sx, sy = CX + side * 27, 90
    g = [rect(-7, -5, 14, 28, 7, fur, SW), ellipse(0, 17, 5, 4, MUZZLE, 1.6)]
    return group(g, "translate(%s %s) rotate(%s)" % (f(sx), f(sy), f(-side * angle)))


def _eye(p, side):
    ex, ey = HEAD[0] + side * 17, 55
    lx, ly = p["look"]
    kind, lid = p["eyes"], p["lid"]
    out = []
    if kind == "happy" or (kind == "open" and lid >= 0.85):
        bend = -7 if kind == "happy" else 3
        out.append(line_path("M%s %s q8 %s 16 0" % (f(ex - 8), f(ey + 2), f(bend)), OUTLINE, 2.6))
        return "".join(out)
    if kind == "dizzy":
        d = "M%s %s" % (f(ex), f(ey))
        for k in range(1, 22):
            a = k * 0.75 + p.get("spin", 0.0)
            r = k * 0.42
            d += " L%s %s" % (f(ex + r * math.cos(a)), f(ey + r * math.sin(a)))
        out.append(ellipse(ex, ey, 10, 11.5, "#FFFFFF", 2.2))
        out.append(line_path(d, OUTLINE, 1.8))
        return "".join(out)
    if kind == "x":
        out.append(line_path("M%s %s l10 10 M%s %s l-10 10" % (f(ex - 5), f(ey - 5), f(ex + 5), f(ey - 5)),
                             OUTLINE, 2.8))
        return "".join(out)
    big = 1.12 if kind == "wide" else 1.0
    ry = 12 * big * (1 - lid) + 1.2 * lid
    out.append(ellipse(ex, ey + 12 * lid * 0.5, 10 * big, ry, "#FFFFFF", 2.2))
    if ry > 4:
        pr = 0.62 if kind == "wide" else 1.0
        py = ey + 1.5 + ly * 3 + 12 * lid * 0.5
        out.append(ellipse(ex + 1.5 + lx * 3, py, 6.5 * pr, min(8 * pr, ry - 2), NOSE, sw=0))
        out.append(circle(ex - 0.5 + lx * 3, py - 3 * pr, 2.4 * pr, "#FFFFFF", sw=0))
        out.append(circle(ex + 3.5 + lx * 3, py + 3 * pr, 1.1 * pr, "#FFFFFF", sw=0, extra='opacity="0.8"'))
    if lid > 0.05:
        # the upper lid as a fur-coloured cap with its edge line
        top = ey - 12 * big
        edge = ey - 12 * big + 24 * big * lid * 0.5
        out.append(line_path("M%s %s Q%s %s %s %s" % (f(ex - 10), f(edge), f(ex), f(edge + 2), f(ex + 10), f(edge)),
                             OUTLINE, 2.2))
        del top
    return "".join(out)


def _brow(p, side):
    ex = HEAD[0] + side * 17
    kind = p["brows"]
    if kind == "none":
        return ""
    if kind == "sad":
        return line_path("M%s 40 L%s 35" % (f(ex + side * 8), f(ex - side * 6)), OUTLINE, 2.6)
    if kind == "up":
        return line_path("M%s 37 q7 -5 14 0" % f(ex - 7), OUTLINE, 2.4)
    if kind == "angry":
        return line_path("M%s 36 L%s 41" % (f(ex + side * 8), f(ex - side * 6)), OUTLINE, 2.6)
    return line_path("M%s 40 q7 -4 14 0" % f(ex - 7), OUTLINE, 2.4)


def _mouth(doc, p):
    kind, a = p["mouth"], p["mouth_a"]
    mx = HEAD[0]
    out = []
    if kind == "smile":
        y = 84
        depth = 3 + 9 * a
        out.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(mx - 8 - 2 * a), f(y), f(mx), f(y + depth * 2), f(mx + 8 + 2 * a), f(y), f(mx), f(y + 2), f(mx - 8 - 2 * a), f(y)),
            "#9C3B3B", 2.2))
        if a > 0.25:
            out.append(ellipse(mx, y + depth * 0.95, 4 + 2 * a, 1.2 + 2.2 * a, "#E87A7A", sw=0))
    elif kind in ("open", "yawn"):
        rx = 4 + (8 if kind == "open" else 6) * a
        ry = 2.5 + (11 if kind == "open" else 13) * a
        cy = 85 + 3.5 * a
        out.append(ellipse(mx, cy, rx, ry, "#7A2C2C", 2.3))
        if a > 0.2:
            out.append(ellipse(mx, cy + ry * 0.55, rx * 0.68, ry * 0.36, "#E87A7A", sw=0))
            out.append(rect(mx - rx * 0.45, cy - ry + 0.8, rx * 0.9, min(3.2, ry * 0.3), 1.2, "#FFFFFF", sw=0))
    elif kind == "chew":
        y = 86 + 1.5 * a
        out.append(line_path("M%s %s Q%s %s %s %s" % (f(mx - 7), f(y), f(mx), f(y + 4 - 3 * a), f(mx + 7), f(y)),
                             OUTLINE, 2.4))
    elif kind == "frown":
        out.append(line_path("M%s 90 Q%s %s %s 90" % (f(mx - 8), f(mx), f(90 - 7 * a), f(mx + 8)), OUTLINE, 2.4))
    elif kind == "wavy":
        d = "M%s 88" % f(mx - 11)
        for k in range(1, 7):
            d += " L%s %s" % (f(mx - 11 + k * 22 / 6.0), f(88 + (3 if k % 2 else -1) * a))
        out.append(ellipse(mx, 89, 12, 5 + 2 * a, "#7A2C2C", 2.2))
        out.append(line_path(d, "#FFFFFF", 1.6))
    elif kind == "o":
        out.append(ellipse(mx, 87, 3.5 + 2 * a, 4 + 3 * a, "#7A2C2C", 2.2))
    t = p["tongue"]
    if t is not None:
        tx, ty, tl = t  # offset along the lip, drop below it, length out
        out.append(path("M%s %s q-5 %s 0 %s q5 0 0 %s Z" % (f(mx + tx - 5), f(ty), f(tl), f(tl + 1), f(-tl - 1)),
                        "#F07C86", 1.8))
        out.append(line_path("M%s %s l0 %s" % (f(mx + tx), f(ty + 1), f(tl * 0.6)), "#C9505B", 1.2))
    return "".join(out)


def _steam(p):
    s = p["steam"]
    if s <= 0:
        return ""
    out = []
    for side in (-1, 1):
        for k in range(3):
            ph = (p.get("steam_phase", 0.0) + k / 3.0) % 1.0
            x = CX + side * (42 + 14 * ph)
            y = 28 - 26 * ph
            r = 3.5 + 6 * ph
            op = s * (1 - ph) * 0.95
            out.append(circle(x, y, r, "#FFFFFF", 1.6, 'stroke="#9AA3AE" opacity="%s"' % f(op)))
    return "".join(out)


def _tear(p):
    t = p["tear"]
    if t is None:
        return ""
    out = []
    for side in (-1, 1):
        x = HEAD[0] + side * 23
        y = 62 + 22 * t
        out.append(path("M%s %s q-3.5 5 0 8 q3.5 -3 0 -8 Z" % (f(x), f(y)), "#8FD3F5", 1.4))
    return "".join(out)


def bear(doc, **kw):
    """Draws the bear in one pose (keys of BASE)."""
    p = dict(BASE)
    p.update(kw)
    fur = _fur(doc, p["red"])
    cream = _cream(doc, p["red"])
    out = [shadow(doc, CX + p["dx"] * 0.5, GROUND + 2, 36 * p["sx"] - abs(p["dy"]) * 0.6, 6, 0.25)]
    body = []
    for side in (-1, 1):
        body.append(ellipse(CX + side * 20, 113, 14, 8, fur, SW))
        body.append(ellipse(CX + side * 20, 115, 8, 4.5, cream, 1.6))
    body.append(ellipse(CX, 98, 32, 21, fur, SW))
    body.append(ellipse(CX, 104, 18, 12, cream, 2.0))
    head = []
    for side in (-1, 1):
        head.append(circle(CX + side * 33, 27, 13, fur, SW))
        head.append(circle(CX + side * 33, 28, 7, cream, 1.8))
    a = p["mouth_a"] if p["mouth"] in ("open", "yawn") else 0.0
    head.append(ellipse(HEAD[0], HEAD[1] + 2 * a, 45, 39 + 3 * a, fur, SW))
    head.append(ellipse(HEAD[0] - 18, 31, 14, 6.5, "#FFFFFF", sw=0,
                        extra='opacity="0.22" transform="rotate(-30 %s 31)"' % f(HEAD[0] - 18)))
    puff = p["cheek"]
    for side in (-1, 1):
        head.append(ellipse(HEAD[0] + side * (29 + 3 * puff), 76, 7 + 4 * puff, 4.5 + 3 * puff, "#F28C8C", sw=0,
                            extra='opacity="%s"' % f(0.5 + 0.25 * puff)))
    head.append(ellipse(HEAD[0], 81 + 2.5 * a, 21 + 2 * puff, 15 + 4 * a, cream, 2.2))
    head.append(path("M67 %s Q75 %s 83 %s Q84 %s 80 %s Q75 %s 70 %s Q66 %s 67 %s Z" % tuple(
        f(v - 2 * a) for v in (70, 65, 70, 73, 76, 79, 76, 73, 70)), NOSE, 1.8))
    head.append(ellipse(72, 69 - 2 * a, 2.6, 1.4, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    for side in (-1, 1):
        head.append(_brow(p, side))
        head.append(_eye(p, side))
    head.append(_mouth(doc, p))
    head.append(_tear(p))
    if p["sparkle"] > 0:
        for (x, y, r) in ((28, 30, 5), (124, 40, 4)):
            rr = r * p["sparkle"]
            head.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x), f(y - rr), f(x + rr * 0.35), f(y), f(x), f(y + rr),
                                                             f(x - rr * 0.35), f(y)), "#FFF3B0", 1.2))
    head_g = group(head, "translate(0 %s) rotate(%s 75 95)" % (f(p["head_dy"]), f(p["head_rot"])))
    low = [_arm(doc, s, a, fur) for s, a in ((-1, p["arm_l"]), (1, p["arm_r"])) if a <= 50]
    high = [_arm(doc, s, a, fur) for s, a in ((-1, p["arm_l"]), (1, p["arm_r"])) if a > 50]
    whole = group(body + low + [head_g] + high + [_steam(p)],
                  "translate(%s %s) rotate(%s %s %s) translate(%s %s) scale(%s %s) translate(%s %s)" % (
                      f(p["dx"]), f(p["dy"]), f(p["rot"]), f(CX), f(GROUND), f(CX), f(GROUND), f(p["sx"]), f(p["sy"]),
                      f(-CX), f(-GROUND)))
    out.append(whole)
    if p["think"] > 0.02:
        k = p["think"]
        op = 'opacity="%s"' % f(min(1.0, k * 1.4))
        bubble = [circle(-20, 24, 2.4, "#FFFFFF", 1.6, op), circle(-13, 16, 3.6, "#FFFFFF", 1.8, op),
                  circle(0, 0, 14.5, "#FFFFFF", 2.2, op), artlib.apple(doc, 0, 1, 0.2)]
        out.append(group(bubble, "translate(133 18) scale(%s)" % f(k)))
    return "".join(out)


# Clips --------------------------------------------------------------------------------

def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def wave(t):
    """0 at t = 0 and 1, 1 at t = 0.5: one breath."""
    return (1 - math.cos(2 * math.pi * t)) / 2


def ramp(i, a, b):
    """0 before frame a, 1 after frame b, smooth between."""
    return smooth((i - a) / float(max(1, b - a)))


def stand(i, n):
    b = wave(i / float(n))
    lid = {17: 0.5, 18: 1.0, 19: 1.0, 20: 0.5}.get(i, 0.0)
    return dict(sy=1 + 0.014 * b, sx=1 - 0.005 * b, head_dy=-0.9 * b, lid=lid, arm_l=14 + 2 * b, arm_r=14 + 2 * b)


def breathe(i, n):
    b = wave(i / float(n))
    return dict(sy=1 + 0.045 * b, sx=1 + 0.02 * b, head_dy=-2.2 * b, head_rot=-2 * b, lid=0.9 * smooth(b * 1.4),
                arm_l=14 + 10 * b, arm_r=14 + 10 * b, mouth_a=0.35 - 0.2 * b, look=(0, -0.4 * b))


def yawn(i, n):
    up = ramp(i, 0, 8) * (1 - ramp(i, 18, 26))
    lid = max(up, 0.0)
    late = {27: 0.6, 28: 1.0, 29: 0.6}.get(i, 0.0)
    end = ramp(i, 25, 31)
    p = dict(mouth="yawn", mouth_a=up, lid=max(lid, late, 0.35 * end), sy=1 + 0.05 * up, sx=1 - 0.02 * up,
             head_dy=-3 * up, head_rot=-3 * up + 2 * math.sin(i * 0.8) * up * 0.5,
             arm_l=14 + 120 * up, arm_r=14 + 120 * up, brows="up" if up > 0.5 else "normal")
    if up < 0.12:
        p.update(mouth="smile", mouth_a=0.3)
    return p


def dance(i, n):
    t = i / float(n)
    s = math.sin(2 * math.pi * t)
    hop = abs(math.sin(2 * math.pi * t))
    return dict(rot=8 * s, dy=-5 * hop, sy=1 - 0.03 * (1 - hop), sx=1 + 0.02 * (1 - hop), head_rot=-5 * s,
                arm_l=100 + 30 * s, arm_r=100 - 30 * s, eyes="happy", mouth="smile", mouth_a=0.85, sparkle=hop)


def hungry(i, n):
    rub = math.sin(2 * math.pi * i / 8.0)
    lick = ramp(i, 6, 10) * (1 - ramp(i, 22, 26))
    side = 7 * math.sin(2 * math.pi * (i - 6) / 16.0)
    end = ramp(i, 26, 31)
    dream = 1 - end
    p = dict(look=(0.6 * dream, -0.9 * dream), arm_r=(-50 + 16 * rub) * dream + 14 * end, arm_l=14 + 6 * dream,
             think=ramp(i, 1, 7) * (1 - ramp(i, 23, 29)),
             mouth="smile", mouth_a=0.55 * dream + 0.35 * end, head_rot=3 * dream * math.sin(i * 0.4),
             brows="up" if dream > 0.5 else "normal", cheek=0.25 * dream)
    if lick > 0.05:
        p["tongue"] = (side * lick, 88, 6 * lick + 1)
    return p


def open_mouth(i, n):
    a = smooth(i / float(n - 1))
    return dict(mouth="open" if a > 0.12 else "smile", mouth_a=a if a > 0.12 else 0.35, eyes="wide" if a > 0.5 else "open",
                brows="up" if a > 0.4 else "normal", look=(0, -0.6 * a), arm_l=14 + 26 * a, arm_r=14 + 26 * a,
                head_dy=-1.5 * a, sy=1 + 0.02 * a)


def eat(i, n):
    c = math.sin(2 * math.pi * 2 * i / float(n))
    return dict(mouth="chew", mouth_a=(c + 1) / 2, cheek=0.55 + 0.35 * abs(c), eyes="happy", head_dy=1.2 * c,
                sy=1 - 0.02 * c, arm_l=20 + 6 * c, arm_r=20 - 6 * c, head_rot=2 * c)


def sad(i, n):
    d = ramp(i, 0, 10)
    tear = None if i < 11 else (i - 11) / float(n - 12)
    return dict(head_dy=4 * d, head_rot=6 * d, sy=1 - 0.04 * d, sx=1 + 0.02 * d, brows="sad" if d > 0.3 else "normal",
                mouth="frown" if d > 0.3 else "smile", mouth_a=d if d > 0.3 else 0.35 * (1 - d), look=(0, 0.8 * d),
                lid=0.25 * d, arm_l=14 - 10 * d, arm_r=14 - 10 * d, tear=tear)


def death(i, n):
    hot = ramp(i, 0, 8)
    shake = (2.5 if i % 2 else -2.5) * ramp(i, 6, 8) * (1 - ramp(i, 16, 20))
    slump = ramp(i, 16, 26)
    p = dict(red=0.85 * hot, dx=shake, eyes="wide" if i < 14 else "dizzy", spin=i * 0.9, mouth="o" if i < 6 else "wavy",
             mouth_a=hot, steam=ramp(i, 5, 9) * (1 - 0.6 * ramp(i, 22, 29)), steam_phase=(i % 8) / 8.0,
             brows="up" if i < 14 else "sad", rot=-10 * slump, head_rot=-8 * slump, head_dy=3 * slump,
             sy=1 - 0.05 * slump, arm_l=14 + 40 * hot * (1 - slump) + 4 * slump, arm_r=14 + 40 * hot * (1 - slump),
             look=(0, -0.5))
    if i >= 18:
        p["tongue"] = (4, 90, 7)
    return p


CLIPS = [
    ("HamsterStandClip", 24, stand),
    ("HamsterBreatheClip", 24, breathe),
    ("HamsterYawnClip", 32, yawn),
    ("HamsterDanceClip", 24, dance),
    ("HamsterHungryClip", 32, hungry),
    ("HamsterOpenMouthClip", 8, open_mouth),
    ("HamsterEatClip", 12, eat),
    ("HamsterSadClip", 24, sad),
    ("HamsterDeathClip", 30, death),
]


def clips():
    out = {}
    for name, n, pose in CLIPS:
        for i in range(n):
            d = Doc(W, H)
            d.add(bear(d, **pose(i, n)))
            out["%s%04d" % (name, i + 1)] = d
    return out

"""The screens' buttons: every button has an up (0001) and a pressed (0002) picture."""

from artlib import (Doc, round_button, pill_button, icon, circle, rect, path, line_path, ellipse, group, star,
                    rounded_poly, f, ORANGE, ORANGE_SHADE, GREEN, GREEN_SHADE, RED, RED_SHADE, BLUE, BLUE_SHADE,
                    CREAM, CREAM_SHADE, OUTLINE, SW, WOOD, WOOD_GRAIN, STAR, FUR, MUZZLE, NOSE, lighter, darker,
                    GRASS, shine, ROCK, ROCK_SHADE)


def _icon(name, k=0.95):
    return lambda cx, cy, r: icon(name, cx, cy, r * k * 1.3)


def _round(size, base, shade, content, pressed):
    d = Doc(size, size)
    d.add(round_button(d, size, base, shade, content, pressed))
    return d


# Generic platform emblems (credits): white cards with a coloured mark, no lettering.

def _emblem_runtime(d, cx, cy, r):
    # a spark inside a ring: the application runtime
    pts_ = []
    import math
    for i in range(8):
        a = math.radians(i * 45 - 90)
        rr = r * (0.62 if i % 2 == 0 else 0.24)
        pts_.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return (circle(cx, cy, r * 0.85, d.lit(RED), SW) + path(rounded_poly(pts_, 3), "#FFFFFF", SW))


def _emblem_display(d, cx, cy, r):
    # three stacked tiles: the display list
    out = []
    for i, col in enumerate((BLUE, GREEN, ORANGE)):
        y = cy + r * 0.42 - i * r * 0.38
        p = [(cx - r * 0.8, y), (cx, y - r * 0.36), (cx + r * 0.8, y), (cx, y + r * 0.36)]
        out.append(path(rounded_poly(p, 5), d.lit(col), SW))
    return "".join(out)


def _emblem_physics(d, cx, cy, r):
    # a ball bouncing on a block along a dotted arc
    out = [rect(cx - r * 0.85, cy + r * 0.45, r * 1.7, r * 0.36, 6, d.lin(lighter(ROCK, 0.2), ROCK_SHADE), SW)]
    arc = "M%s %s Q%s %s %s %s" % (f(cx - r * 0.8), f(cy + r * 0.3), f(cx - r * 0.2), f(cy - r * 1.1), f(cx + r * 0.25), f(cy + r * 0.1))
    out.append(line_path(arc, OUTLINE, 5, 'stroke-dasharray="2 9"'))
    out.append(circle(cx + r * 0.42, cy + r * 0.05, r * 0.38, d.lit(ORANGE), SW))
    out.append(shine(cx + r * 0.3, cy - r * 0.1, r * 0.12, r * 0.07))
    return "".join(out)


# The caption band of a platform card, below its emblem: (x, y, w, h) in the card.
PLATFORM_CAPTION = (16, 82, 168, 30)


def _platform_card(emblem, pressed):
    w, h = 200, 130
    d = Doc(w, h)
    dy = 3 if pressed else 0
    d.add(ellipse(w / 2 + 2, h - 9, 80, 6, OUTLINE, sw=0, extra='opacity="0.3" filter="%s"' % d.blur(3)))
    d.add(rect(6, 10, w - 12, h - 20, 24, CREAM_SHADE, SW))
    d.add(rect(6, 6 + dy, w - 12, h - 20, 24, d.lin("#FFFFFF", CREAM), SW))
    d.add(emblem(d, w / 2, 6 + dy + 38, 30))
    # the band the screen writes the platform's name into
    bx, by, bw, bh = PLATFORM_CAPTION
    d.add(rect(bx, by + dy, bw, bh, bh / 2, CREAM_SHADE, sw=0, extra='opacity="0.45"'))
    d.add(rect(22, 12 + dy, w - 44, 10, 5, "#FFFFFF", sw=0, extra='opacity="0.7"'))
    return d


def _maker_logo(pressed):
    """Our studio's mark: an acorn on a cream pill with an orange rim."""
    w, h = 170, 76
    d = Doc(w, h)
    dy = 3 if pressed else 0
    d.add(ellipse(w / 2 + 2, h - 7, 70, 5, OUTLINE, sw=0, extra='opacity="0.3" filter="%s"' % d.blur(3)))
    d.add(rect(5, 8, w - 10, h - 16, (h - 16) / 2, ORANGE_SHADE, SW))
    d.add(rect(5, 4 + dy, w - 10, h - 16, (h - 16) / 2, d.lin(lighter(ORANGE, 0.3), ORANGE), SW))
    d.add(rect(14, 11 + dy, w - 28, h - 30, (h - 30) / 2, d.lin("#FFFFFF", CREAM), 2))
    cy = 4 + dy + (h - 16) / 2
    # acorn
    ax = 52
    d.add(ellipse(ax, cy + 6, 15, 17, d.lit(WOOD), SW))
    d.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(ax - 19), f(cy - 2), f(ax), f(cy - 22), f(ax + 19), f(cy - 2),
                                                      f(ax), f(cy + 4), f(ax - 19), f(cy - 2)), d.lit(WOOD_GRAIN), SW))
    d.add(line_path("M%s %s q2 -8 8 -10" % (f(ax), f(cy - 14)), OUTLINE, 4))
    d.add(shine(ax - 6, cy + 2, 4, 6, rot=0, opacity=0.5))
    # three leaves of the wood
    for i, col in enumerate((GREEN, GRASS, ORANGE)):
        x = 88 + i * 22
        d.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(x), f(cy + 10), f(x - 10), f(cy - 2), f(x), f(cy - 12),
                                                          f(x + 10), f(cy - 2), f(x), f(cy + 10)), d.lit(col), 2.5))
    return d


def _store_badge(kind, pressed):
    """A generic store badge: a dark rounded plate with a shopping-bag mark and two text bars."""
    w, h = 210, 70
    d = Doc(w, h)
    dy = 3 if pressed else 0
    plate = "#3A3430" if kind == "google" else "#2F3A48"
    accent = GREEN if kind == "google" else BLUE
    d.add(ellipse(w / 2 + 2, h - 6, 90, 5, OUTLINE, sw=0, extra='opacity="0.3" filter="%s"' % d.blur(3)))
    d.add(rect(5, 8, w - 10, h - 16, 16, darker(plate, 0.3), SW))
    d.add(rect(5, 4 + dy, w - 10, h - 16, 16, d.lin(lighter(plate, 0.2), plate), SW))
    cy = 4 + dy + (h - 16) / 2
    # the bag
    bx = 40
    d.add(line_path("M%s %s q0 -14 10 -14 q10 0 10 14" % (f(bx - 10), f(cy - 6)), "#FFFFFF", 4))
    d.add(rect(bx - 17, cy - 8, 34, 28, 7, d.lit(accent), 2.5))
    if kind == "google":
        d.add(path("M%s %s l10 0 l0 -8 l8 10 l-8 10 l0 -8 l-10 0 Z" % (f(bx - 9), f(cy + 4)), "#FFFFFF", 1.5))
    else:
        d.add(path(rounded_poly([(bx, cy - 2), (bx + 9, cy + 6), (bx, cy + 14), (bx - 9, cy + 6)], 2), "#FFFFFF", 1.5))
    # bars standing for the badge's lettering
    d.add(rect(70, cy - 13, 70, 8, 4, "#FFFFFF", sw=0, extra='opacity="0.55"'))
    d.add(rect(70, cy + 1, 118, 13, 6.5, "#FFFFFF", sw=0, extra='opacity="0.95"'))
    d.add(rect(12, 9 + dy, w - 24, 6, 3, "#FFFFFF", sw=0, extra='opacity="0.18"'))
    return d


def buttons():
    """Returns {texture name: Doc} for every button picture."""
    out = {}

    def two(name, make):
        out[name + "0001"] = make(False)
        out[name + "0002"] = make(True)

    two("AssetPlayBtn", lambda p: _round(210, GREEN, GREEN_SHADE, lambda cx, cy, r: icon("play", cx + r * 0.1, cy, r * 1.15), p))
    two("AssetTopScore2Btn", lambda p: _round(130, ORANGE, ORANGE_SHADE, _icon("trophy", 1.05), p))
    two("AssetSettingsBtn", lambda p: _round(130, ORANGE, ORANGE_SHADE, _icon("gear", 1.1), p))
    two("AssetGameFb", lambda p: _round(100, BLUE, BLUE_SHADE, _icon("heart", 0.95), p))
    two("AssetTw", lambda p: _round(100, BLUE, BLUE_SHADE, _icon("bubble", 0.95), p))
    two("AssetUniversalBtn", lambda p: _pill(280, 88, ORANGE, ORANGE_SHADE, p))
    two("AssetCloseBtn", lambda p: _round(90, RED, RED_SHADE, _icon("close", 0.8), p))
    two("AssetBackBtn", lambda p: _round(90, ORANGE, ORANGE_SHADE, _icon("arrow_left", 0.9), p))
    two("AssetReplay2Btn", lambda p: _round(90, ORANGE, ORANGE_SHADE, _icon("replay", 1.0), p))
    two("AssetReplayBtn", lambda p: _round(90, ORANGE, ORANGE_SHADE, _icon("replay", 1.0), p))
    two("AssetMoreGames2Btn", lambda p: _round(90, BLUE, BLUE_SHADE, _icon("more", 0.75), p))
    two("AssetNextBtn", lambda p: _round(90, GREEN, GREEN_SHADE, lambda cx, cy, r: icon("play", cx + r * 0.1, cy, r * 1.15), p))
    two("AssetTopScoreBtn", lambda p: _round(100, ORANGE, ORANGE_SHADE, _icon("trophy", 1.05), p))
    two("AssetMedalsBtn", lambda p: _round(100, ORANGE, ORANGE_SHADE, _icon("medal", 1.05), p))
    two("AssetNoolBtn", lambda p: _platform_card(_emblem_runtime, p))
    two("AssetTandrilBtn", lambda p: _platform_card(_emblem_display, p))
    two("AssetDynorBtn", lambda p: _platform_card(_emblem_physics, p))
    two("AssetButtonQuorvane", _maker_logo)
    two("AssetGooglePlay", lambda p: _store_badge("google", p))
    two("AssetAppStore", lambda p: _store_badge("ios", p))
    return out


def _pill(w, h, base, shade, pressed):
    d = Doc(w, h)
    d.add(pill_button(d, w, h, base, shade, None, pressed))
    return d

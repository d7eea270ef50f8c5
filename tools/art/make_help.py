"""The level help pictures: wordless cards that show what a level brings in."""

import math

from artlib import (Doc, card, embed, bear_head, apple, melon, pepper, pig, plank, rock_block, hand, tap_burst, arrow_path,
                    dashed, no_sign, tick, rect, circle, ellipse, path, line_path, group, shine, rounded_poly, f,
                    lighter, darker, mix, OUTLINE, SW, WOOD, WOOD_GRAIN, WOOD_LIGHT, ORANGE, ORANGE_SHADE, GREEN,
                    RED, RED_SHADE, BLUE, BLUE_SHADE, GREY, GREY_SHADE, ROCK, ROCK_SHADE, STAR, CREAM, WATER_TOP,
                    WATER_DEEP, SKY_TOP)

CW, CH = 400, 260

# The cards show the level's own pictures of the mechanisms, pigs and the submarine.
import make_mechs  # noqa: E402
import make_diving  # noqa: E402

_LEVEL_ART = {}


def level_art(name):
    """One picture of the level art by texture name (built once)."""
    if not _LEVEL_ART:
        _LEVEL_ART.update(make_mechs.mechs())
        _LEVEL_ART.update(make_diving.diving())
    return _LEVEL_ART[name]


def _card():
    d = Doc(CW, CH)
    d.add(card(d, CW, CH))
    return d


def juicer(d, x, y, w, h):
    """A see-through box with juice and blades at its bottom."""
    out = [rect(x, y, w, h, 12, "#DDF3FF", SW, 'fill-opacity="0.55"'),
           rect(x + 6, y + h * 0.62, w - 12, h * 0.34, 8, d.lin("#FFC15A", "#F28A1E"), 2),
           line_path("M%s %s " % (f(x + 10), f(y + h * 0.6)) + " ".join(
               "L%s %s L%s %s" % (f(x + 10 + k * 16 + 8), f(y + h * 0.48), f(x + 10 + k * 16 + 16), f(y + h * 0.6))
               for k in range(int((w - 20) // 16))), GREY_SHADE, 4),
           rect(x + 8, y + 8, 8, h * 0.45, 4, "#FFFFFF", sw=0, extra='opacity="0.8"')]
    for k in range(3):
        out.append(circle(x + 20 + k * 22, y + h * 0.75 + (k % 2) * 6, 4, "#FFFFFF", sw=0, extra='opacity="0.7"'))
    return "".join(out)


def cushion(d, x, y, w, h, facing=1):
    """An air cushion: a puffy bellows with a nozzle on its facing side."""
    cx = x + w / 2.0
    nozzle_x = x + w if facing > 0 else x
    out = [rect(nozzle_x - (0 if facing > 0 else 22), y + h * 0.35, 22, h * 0.3, 6, d.lit(GREY), SW),
           rect(x, y, w, h, h * 0.45, d.lit(RED), SW)]
    for k in (1, 2):
        xx = x + w * k / 3.0
        out.append(line_path("M%s %s Q%s %s %s %s" % (f(xx), f(y + 6), f(xx - 6), f(y + h / 2), f(xx), f(y + h - 6)), RED_SHADE, 3))
    out.append(shine(x + w * 0.28, y + h * 0.25, w * 0.12, h * 0.1, opacity=0.5))
    return "".join(out)


def wind(x, y, length, rows=3, facing=1):
    out = []
    for k in range(rows):
        yy = y + (k - (rows - 1) / 2.0) * 18
        x0 = x + (k % 2) * 10 * facing
        dd = "M%s %s q%s %s %s 0 t%s 0" % (f(x0), f(yy), f(facing * length / 4), f(-8), f(facing * length / 2), f(facing * length / 2))
        out.append(line_path(dd, OUTLINE, 9) + line_path(dd, "#FFFFFF", 4))
    return "".join(out)


def fan(d, cx, cy, r):
    """A desk fan seen from the front, on a stand."""
    out = [rect(cx - 8, cy + r * 0.8, 16, r * 0.7, 6, d.lit(GREY), SW),
           ellipse(cx, cy + r * 1.5, r * 0.7, r * 0.18, d.lit(GREY_SHADE), SW),
           circle(cx, cy, r, "#E9F6FF", SW, 'fill-opacity="0.9"')]
    for k in range(3):
        a = k * 120 + 20
        out.append(group(path("M0 0 Q%s %s %s %s Q%s %s 0 0 Z" % (f(r * 0.3), f(-r * 0.6), f(0), f(-r * 0.85), f(-r * 0.45), f(-r * 0.55)),
                              d.lit(BLUE), 2.5), "translate(%s %s) rotate(%s)" % (f(cx), f(cy), f(a))))
    out.append(circle(cx, cy, r * 0.16, d.lit(ORANGE), SW))
    for k in range(6):
        a = math.radians(k * 30 - 75)
        out.append(line_path("M%s %s L%s %s" % (f(cx + math.cos(a) * r * 0.3), f(cy + math.sin(a) * r * 0.3), f(cx + math.cos(a) * r),
                                                 f(cy + math.sin(a) * r)), GREY_SHADE, 1.5, 'opacity="0.6"'))
    return "".join(out)


def cannon(d, x, y, s, angle=-35):
    """A cannon on a wooden cart; (x, y) is the middle of its axle."""
    barrel = group([rect(-20, -22, 110, 44, 20, d.lin("#6B7282", "#3A404C"), SW / s),
                    rect(80, -27, 22, 54, 8, d.lin("#7E8696", "#454B58"), SW / s),
                    rect(-10, -16, 80, 8, 4, "#FFFFFF", sw=0, extra='opacity="0.3"')],
                   "rotate(%s)" % f(angle))
    cart = [path("M-60 10 L50 10 L40 40 L-50 40 Z", d.lit(WOOD), SW / s),
            line_path("M-44 24 L34 24", WOOD_GRAIN, 2 / s)]
    basket = [path("M-88 -30 L-40 -30 L-46 6 L-82 6 Z", d.lit(ORANGE), SW / s),
              line_path("M-80 -18 L-48 -18 M-78 -6 L-50 -6", ORANGE_SHADE, 2.5 / s)]
    wheel = [circle(-30, 40, 24, d.lit(WOOD), SW / s), circle(-30, 40, 7, d.lit(GREY), SW / s),
             circle(30, 40, 24, d.lit(WOOD), SW / s), circle(30, 40, 7, d.lit(GREY), SW / s)]
    return group(basket + [barrel] + cart + wheel, "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def trampoline(d, x, y, w):
    """A springboard: a pad on springs over a frame; (x, y) is the pad's left end."""
    out = [rect(x - 6, y + 40, w + 12, 16, 8, d.lit(WOOD), SW)]
    for k in range(4):
        xx = x + 14 + k * (w - 28) / 3.0
        out.append(line_path("M%s %s l-8 6 l16 6 l-16 6 l16 6 l-8 6" % (f(xx), f(y + 10)), OUTLINE, 6))
        out.append(line_path("M%s %s l-8 6 l16 6 l-16 6 l16 6 l-8 6" % (f(xx), f(y + 10)), GREY, 3))
    out.append(rect(x, y, w, 14, 7, d.lin(lighter(GREEN, 0.3), darker(GREEN, 0.15)), SW))
    return "".join(out)


def submarine(d, cx, cy, s):
    """The bear's round yellow submarine, heading up."""
    k = SW / s
    g = [path("M-14 56 L14 56 L20 76 L-20 76 Z", d.lit(GREY), k),
         path("M-30 80 Q0 70 30 80 Q0 90 -30 80 Z", d.lit(ORANGE_SHADE), k),
         ellipse(0, 0, 62, 68, d.rad(lighter(STAR, 0.3), darker(ORANGE, 0.1)), k),
         rect(-10, -86, 20, 26, 6, d.lit(ORANGE), k),
         circle(0, -2, 38, d.lit(GREY), k),
         circle(0, -2, 30, d.lin("#CDEFFF", "#7CC4EC"), k)]
    g.append(group(bear_head(d, 0, 0, 0.24, mood="happy", sw=SW), "translate(0 2)"))
    g.append(shine(-12, -20, 10, 5, opacity=0.7))
    for x in (-44, 44):
        g.append(circle(x, 10, 6, d.lit(GREY), k * 0.8))
    return group(g, "translate(%s %s) scale(%s)" % (f(cx), f(cy), f(s)))


def phone(d, cx, cy, angle):
    g = [rect(-36, -62, 72, 124, 14, d.lin("#4C5566", "#2C323D"), SW),
         rect(-28, -50, 56, 96, 6, d.lin(lighter(SKY_TOP, 0.2), WATER_TOP), 2),
         circle(0, 53, 4, "#8892A3", sw=0)]
    return group(g, "translate(%s %s) rotate(%s)" % (f(cx), f(cy), f(angle)))


# The nine cards ---------------------------------------------------------------------------

def help_tap_wood():
    """Tap wooden pieces away so the food reaches the bear."""
    d = _card()
    d.add(apple(d, 118, 76, 0.8))
    d.add(plank(d, 52, 106, 140, 30))
    d.add(rock_block(d, 40, 190, 60, 40))
    d.add(tap_burst(150, 124, 44))
    d.add(hand(d, 150, 128, 0.62, rot=-25))
    d.add(dashed("M150 72 Q250 40 290 140", "#FFFFFF", 6))
    d.add(arrow_path("M150 72 Q250 40 288 136", GREEN, 8, head=(290, 142, 70)))
    d.add(bear_head(d, 316, 192, 0.48, mood="open"))
    return d


def help_juicer():
    """Keep the food out of the juicer."""
    d = _card()
    d.add(embed(d, level_art("JuicerRegularClip0001"), 105, 142, 1.3))
    d.add(melon(d, 105, 70, 0.72))
    d.add(arrow_path("M105 104 L105 124", ORANGE, 8, head=(105, 134, 90)))
    d.add(no_sign(105, 160, 62))
    d.add(melon(d, 262, 90, 0.62))
    d.add(arrow_path("M262 120 L262 146", GREEN, 8, head=(262, 156, 90)))
    d.add(bear_head(d, 300, 200, 0.38, mood="open"))
    d.add(tick(350, 130, 0.9))
    return d


def help_cushion():
    """Tap the air cushion: it blows what lies beside it away."""
    d = _card()
    d.add(cushion(d, 40, 130, 120, 70, facing=1))
    d.add(wind(200, 165, 80))
    d.add(melon(d, 330, 165, 0.62))
    d.add(line_path("M288 150 l-22 0 M292 180 l-26 0", OUTLINE, 5))
    d.add(tap_burst(96, 144, 46))
    d.add(hand(d, 96, 150, 0.6, rot=-15))
    return d


def help_fan():
    """Tap the fan to switch it on or off; while on, it pushes the food."""
    d = _card()
    d.add(embed(d, level_art("FanRightRegularClip0001"), 90, 112, 1.05))
    d.add(wind(176, 110, 90))
    d.add(apple(d, 320, 108, 0.72))
    d.add(line_path("M284 96 l-18 0 M286 124 l-22 0", OUTLINE, 5))
    d.add(tap_burst(112, 120, 40))
    d.add(hand(d, 112, 124, 0.55, rot=-20))
    # on / off marks
    d.add(rect(250, 190, 56, 30, 15, d.lit(GREEN), SW))
    d.add(circle(292, 205, 11, "#FFFFFF", 2.5))
    d.add(rect(318, 190, 56, 30, 15, d.lit(GREY), SW))
    d.add(circle(332, 205, 11, "#FFFFFF", 2.5))
    return d


def help_pepper():
    """The pepper is too hot: feed the bear everything but the pepper."""
    d = _card()
    d.add(line_path("M200 30 L200 230", "#EBD3A8", 4, 'stroke-dasharray="2 12"'))
    d.add(pepper(d, 80, 70, 0.85))
    d.add(arrow_path("M86 100 L86 126", RED, 8, head=(86, 136, 90)))
    d.add(bear_head(d, 100, 190, 0.42, mood="sad"))
    d.add(no_sign(100, 190, 54))
    d.add(apple(d, 300, 70, 0.75))
    d.add(arrow_path("M300 100 L300 126", GREEN, 8, head=(300, 136, 90)))
    d.add(bear_head(d, 300, 190, 0.42, mood="open"))
    d.add(tick(356, 140, 0.8))
    return d


def help_crazy_pig():
    """The red pig runs for any food it sees: keep the food away from it."""
    d = _card()
    d.add(apple(d, 84, 176, 0.8))
    d.add(embed(d, level_art("CrazyPigFastRunClip0003"), 300, 146, 1.35))
    d.add(arrow_path("M222 172 L150 172", RED, 8, head=(140, 172, 180)))
    d.add(no_sign(182, 172, 34))
    # the pig's alarm mark
    d.add(rect(241, 34, 18, 34, 9, d.lit(STAR), SW))
    d.add(circle(250, 78, 8, d.lit(STAR), SW))
    return d


def help_cannon():
    """Food that drops into the cannon's basket waits there; tap the cannon to fire it."""
    d = _card()
    d.add(apple(d, 134, 46, 0.55))
    d.add(arrow_path("M134 70 L134 90", ORANGE, 7, head=(134, 100, 90)))
    d.add(embed(d, level_art("CannonMouthClip0001"), 160, 164, 1.1, rotate=-30))
    d.add(embed(d, level_art("AppleIconClip"), 160, 164, 1.1))
    d.add(dashed("M244 110 Q300 40 344 124", "#FFFFFF", 6))
    d.add(arrow_path("M244 110 Q300 40 340 118", GREEN, 7, head=(344, 124, 60)))
    d.add(bear_head(d, 336, 190, 0.36, mood="open"))
    d.add(tap_burst(204, 140, 40))
    d.add(hand(d, 204, 144, 0.55, rot=-10))
    return d


def help_trampoline():
    """Tap the trampoline to throw what lies on it upwards."""
    d = _card()
    d.add(embed(d, level_art("TramplinRegularClip0001"), 125, 192, 1.9))
    d.add(apple(d, 126, 120, 0.65))
    d.add(arrow_path("M126 88 Q140 30 250 62", GREEN, 8, head=(258, 66, 20)))
    d.add(bear_head(d, 318, 110, 0.4, mood="open"))
    d.add(tap_burst(88, 158, 40))
    d.add(hand(d, 88, 162, 0.55, rot=-15))
    return d


def help_diving():
    """Tilt the device to steer the submarine; eat the food, avoid the pigs' diving bells."""
    d = Doc(CW, CH)
    d.add(card(d, CW, CH, color="#DDF1FB"))
    d.add(rect(20, 20, 360, 220, 20, d.lin(lighter(WATER_TOP, 0.3), WATER_TOP), sw=0, extra='opacity="0.55"'))
    for x, y, r in ((250, 200, 6), (262, 178, 4), (244, 160, 5), (70, 60, 4), (330, 210, 5)):
        d.add(circle(x, y, r, "none", 2.5, 'stroke="#FFFFFF"'))
    d.add(phone(d, 90, 140, -22))
    d.add(arrow_path("M40 80 Q24 140 48 196", ORANGE, 7, head=(52, 204, 70)))
    d.add(arrow_path("M140 80 Q156 140 132 196", ORANGE, 7, head=(128, 204, 110)))
    engine = level_art("HeroSubmarineEngineClip0001")
    d.add(embed(d, level_art("HeroSubmatineBaseClip0001"), 250, 160, 0.78,
                children=((engine, 10, 10), (level_art("HeroSubmarineEngineClip0005"), 120, 10))))
    d.add(apple(d, 250, 56, 0.5))
    d.add(embed(d, level_art("PigBatiskafBodyClip0001"), 334, 100, 0.62,
                children=((level_art("PigBatiskafEngineClip0001"), 15, 130),)))
    d.add(no_sign(334, 94, 40))
    return d


def helps():
    return {
        "AssetHelpInfo01": help_tap_wood(),
        "AssetHelpInfo5": help_pepper(),
        "AssetHelpInfo6": help_juicer(),
        "AssetHelpInfo7": help_cushion(),
        "AssetHelpInfo8": help_fan(),
        "AssetHelpInfo9": help_trampoline(),
        "AssetHelpInfo10": help_cannon(),
        "AssetHelpInfo11": help_diving(),
        "AssetHelpInfo12": help_crazy_pig(),
    }

"""The level help pictures: wordless cards that show what a level brings in."""

import math

from artlib import (Doc, card, embed, bear_head, apple, melon, pepper, pig, plank, rock_block, hand, tap_burst, arrow_path,
                    dashed, no_sign, tick, rect, circle, ellipse, path, line_path, group, shine, rounded_poly, f,
                    lighter, darker, mix, OUTLINE, SW, WOOD, WOOD_GRAIN, WOOD_LIGHT, ORANGE, ORANGE_SHADE, GREEN,
                    RED, RED_SHADE, BLUE, BLUE_SHADE, GREY, GREY_SHADE, ROCK, ROCK_SHADE, STAR, CREAM, WATER_TOP,
                    WATER_DEEP, SKY_TOP)

import make_diving
import make_mechs

CW, CH = 400, 260

# The cards show the level's own pictures of the mechanisms, pigs and the submarine.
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


def wind(x, y, length, rows=3, facing=1):
    out = []
    for k in range(rows):
        yy = y + (k - (rows - 1) / 2.0) * 18
        x0 = x + (k % 2) * 10 * facing
        dd = "M%s %s q%s %s %s 0 t%s 0" % (f(x0), f(yy), f(facing * length / 4), f(-8), f(facing * length / 2), f(facing * length / 2))
        out.append(line_path(dd, OUTLINE, 9) + line_path(dd, "#FFFFFF", 4))
    return "".join(out)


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
    d.add(embed(d, level_art("CushionRightRegularClip0001"), 96 + 75 * 1.1, 165, 1.1))
    d.add(wind(184, 165, 92))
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

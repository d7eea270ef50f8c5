"""The screens' pictures: characters, panels, icons, the curtain and the animated clips."""

import math

from artlib import (Doc, bear_body, bear_arm, bear_head, apple, melon, shadow, star, star_points, rounded_poly,
                    rect, circle, ellipse, path, line_path, group, icon, shine, plank, f, mix, lighter, darker, glow,
                    foliage, OUTLINE, SW, WOOD, WOOD_LIGHT, WOOD_GRAIN, CREAM, CREAM_SHADE, ORANGE, ORANGE_SHADE,
                    GREEN, GREEN_SHADE, RED, RED_SHADE, BLUE, BLUE_SHADE, STAR, STAR_LIGHT, STAR_SHADE, GREY,
                    GREY_SHADE, ROCK, ROCK_SHADE, GRASS, WATER_TOP, WATER_DEEP, FUR, MUZZLE)

# The outro bear and its waving arm share one rig: the arm's pivot in its own
# picture lands on the bear's right shoulder.
BEAR_S = 1.3
OUTRO_HEAD = (230, 170)
SHOULDER = (OUTRO_HEAD[0] + 78 * BEAR_S, OUTRO_HEAD[1] + 110 * BEAR_S)
ARM_PIVOT = (50, 200)
ARM_FRAMES = 24


def main_menu_bear():
    """The main menu's bear: sitting, waving, an apple in its paw."""
    d = Doc(470, 580)
    cx, cy = OUTRO_HEAD
    d.add(shadow(d, cx + 4, cy + 372, 170, 22))
    d.add(bear_body(d, cx, cy, BEAR_S, arms=(28, 145), mood="happy", look=(0.3, -0.2)))
    d.add(apple(d, cx - 118, cy + 282, 0.95))
    return d


def bear_outro():
    """The farewell bear; its right arm is the separate waving clip."""
    d = Doc(470, 580)
    cx, cy = OUTRO_HEAD
    d.add(shadow(d, cx + 4, cy + 372, 170, 22))
    # the shoulder, under the body where the separate arm meets it, so no background shows between neck and arm
    d.add(ellipse(SHOULDER[0] - 14, SHOULDER[1] - 22, 26, 22, FUR))
    d.add(bear_body(d, cx, cy, BEAR_S, arms=(12, 0), hide_arm="right", mood="wink", look=(0.2, 0)))
    return d


def bear_hand_frames():
    """24 frames of the waving arm, one full wave per second at 30 frames a second."""
    out = {}
    for i in range(ARM_FRAMES):
        t = i / float(ARM_FRAMES)
        ang = 132 + 18 * math.sin(2 * math.pi * t)
        d = Doc(250, 250)
        d.add(group(bear_arm(d, BEAR_S, -ang), "translate(%s %s)" % (f(ARM_PIVOT[0]), f(ARM_PIVOT[1]))))
        out["AssetBearHand%04d" % (i + 1)] = d
    return out


def bear_funny():
    """The little bear beside the farewell bear, hugging a melon with a big grin."""
    d = Doc(340, 420)
    cx, cy = 170, 120
    s = 0.95
    d.add(shadow(d, cx, cy + 275 * s + 18, 130, 16))
    d.add(bear_body(d, cx, cy, s, arms=(-30, -30), mood="happy", look=(-0.4, 0.2), head_tilt=-8,
                    hold=melon(d, cx, cy + 175 * s, 1.35)))
    return d


def settings_bg():
    """The settings panel: a wooden frame with a cream board and a tab on top."""
    d = Doc(660, 432)
    d.add(rect(16, 52, 640, 374, 40, OUTLINE, sw=0, extra='opacity="0.25" filter="%s"' % d.blur(6)))
    d.add(rect(10, 40, 640, 380, 40, d.lin(WOOD_LIGHT, darker(WOOD, 0.12), stops=[(0, WOOD_LIGHT), (0.4, WOOD), (1, darker(WOOD, 0.14))]), SW))
    for y in (58, 402):
        d.add(line_path("M60 %s C200 %s 420 %s 600 %s" % (f(y), f(y - 6), f(y + 6), f(y)), WOOD_GRAIN, 2, 'opacity="0.7"'))
    for x in (26, 634):
        d.add(line_path("M%s 100 C%s 180 %s 280 %s 360" % (f(x), f(x - 4), f(x + 4), f(x)), WOOD_GRAIN, 2, 'opacity="0.7"'))
    d.add(rect(40, 70, 580, 320, 26, d.lin("#FFFBF0", CREAM, stops=[(0, "#FFFCF4"), (1, CREAM_SHADE)]), SW))
    d.add(rect(56, 84, 548, 22, 11, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    for x, y in ((28, 58), (632, 58), (28, 402), (632, 402)):
        d.add(circle(x, y, 7, d.lit(GREY), 2))
    # the tab with a gear
    d.add(rect(230, 6, 200, 76, 30, d.lin(WOOD_LIGHT, WOOD), SW))
    d.add(line_path("M260 60 C300 54 360 66 400 58", WOOD_GRAIN, 2, 'opacity="0.7"'))
    d.add(icon("gear", 330, 42, 50))
    # a soft divider between the switch area and the buttons
    d.add(line_path("M90 262 L570 262", CREAM_SHADE, 4, 'stroke-dasharray="2 12"'))
    return d


def medallion_icon(glyph, color=WOOD):
    d = Doc(100, 100)
    d.add(ellipse(52, 92, 34, 6, OUTLINE, sw=0, extra='opacity="0.25" filter="%s"' % d.blur(2)))
    d.add(circle(50, 48, 42, d.lit(color), SW))
    d.add(circle(50, 48, 34, "none", 2, 'stroke="%s" opacity="0.6"' % darker(color, 0.25)))
    d.add(icon(glyph, 50 if glyph != "speaker_waves" else 46, 49, 50))
    d.add(shine(32, 26, 10, 5, opacity=0.5))
    return d


def toggle(on):
    """The settings switch, 82 x 46: green with the knob right (on), grey with the knob left (off)."""
    d = Doc(82, 46)
    track = GREEN if on else GREY
    d.add(rect(3, 6, 76, 36, 18, darker(track, 0.25), SW))
    d.add(rect(3, 4, 76, 36, 18, d.lin(darker(track, 0.12), lighter(track, 0.1)), SW))
    if on:
        d.add(rect(17, 16, 5, 14, 2.5, "#FFFFFF", sw=0, extra='opacity="0.9"'))
    else:
        d.add(circle(62, 22, 6, "none", 3, 'stroke="#FFFFFF" opacity="0.9"'))
    kx = 59 if on else 23
    d.add(circle(kx + 1, 25, 16, OUTLINE, sw=0, extra='opacity="0.25"'))
    d.add(circle(kx, 22, 16, d.rad("#FFFFFF", CREAM_SHADE), SW))
    d.add(shine(kx - 5, 15, 6, 3.5, opacity=0.9))
    return d


def line_art():
    """A rope with leaves: a divider line."""
    d = Doc(1060, 30)
    dd = "M8 15 " + " ".join("Q%s %s %s 15" % (f(x + 26), f(9 if (x // 52) % 2 else 21), f(x + 52)) for x in range(8, 1000, 52))
    d.add(line_path(dd, OUTLINE, 10))
    d.add(line_path(dd, WOOD, 5))
    for i, x in enumerate(range(60, 1040, 130)):
        s = 1 if i % 2 else -1
        d.add(path("M%s 15 Q%s %s %s %s Q%s %s %s 15 Z" % (f(x), f(x + 6), f(15 + s * 12), f(x + 22), f(15 + s * 10),
                                                          f(x + 14), f(15 + s * 2), f(x)), d.lit(GRASS), 2))
    return d


def ads_art():
    """A banner slot for advertising: a board with a megaphone and placeholder bars."""
    d = Doc(340, 110)
    d.add(rect(8, 10, 326, 94, 18, OUTLINE, sw=0, extra='opacity="0.25" filter="%s"' % d.blur(3)))
    d.add(rect(4, 4, 326, 94, 18, d.lin("#FFFFFF", CREAM), SW))
    d.add(path("M36 40 L62 40 L100 20 L100 82 L62 62 L36 62 Z", d.lit(ORANGE), SW))
    d.add(rect(46, 62, 14, 22, 5, d.lit(ORANGE_SHADE), SW))
    for i, y in enumerate((30, 50, 70)):
        d.add(rect(130, y, 170 - i * 40, 10, 5, CREAM_SHADE, sw=0))
    return d


# The complete and lost panels -----------------------------------------------------------

def _panel(d, x, y, w, h):
    d.add(rect(x + 6, y + 12, w, h, 44, OUTLINE, sw=0, extra='opacity="0.28" filter="%s"' % d.blur(7)))
    d.add(rect(x, y, w, h, 44, d.lin(WOOD_LIGHT, darker(WOOD, 0.12), stops=[(0, WOOD_LIGHT), (0.4, WOOD), (1, darker(WOOD, 0.14))]), SW))
    d.add(rect(x + 24, y + 24, w - 48, h - 48, 28, d.lin("#FFFBF0", CREAM, stops=[(0, "#FFFCF4"), (1, CREAM_SHADE)]), SW))
    d.add(rect(x + 40, y + 36, w - 80, 20, 10, "#FFFFFF", sw=0, extra='opacity="0.6"'))
    for yy in (y + 12, y + h - 12):
        d.add(line_path("M%s %s C%s %s %s %s %s %s" % (f(x + 60), f(yy), f(x + w * 0.35), f(yy - 5), f(x + w * 0.65), f(yy + 5), f(x + w - 60), f(yy)),
                        WOOD_GRAIN, 2, 'opacity="0.7"'))


def _ribbon(d, cx, y, w, color, shade):
    h = 70
    x0, x1 = cx - w / 2.0, cx + w / 2.0
    for side in (-1, 1):
        ex = x0 if side < 0 else x1
        tail = [(ex - side * 30, y + 22), (ex + side * 60, y + 22), (ex + side * 38, y + 22 + h / 2), (ex + side * 60, y + 22 + h),
                (ex - side * 30, y + 22 + h)]
        d.add(path(rounded_poly(tail, 6), shade, SW))
    d.add(path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        f(x0), f(y), f(cx), f(y - 18), f(x1), f(y), f(x1), f(y + h), f(cx), f(y + h - 18), f(x0), f(y + h)),
        d.lin(lighter(color, 0.3), darker(color, 0.05)), SW))
    d.add(path("M%s %s Q%s %s %s %s" % (f(x0 + 20), f(y + 12), f(cx), f(y - 4), f(x1 - 20), f(y + 12)), "none", sw=0,
               extra='stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.45"'))


def complete_bg():
    """The level-complete panel: a board under a green ribbon, rays behind it."""
    d = Doc(720, 620)
    cx = 360
    _panel(d, 30, 50, 660, 540)
    # pale rays on the board behind the stars
    d.define("boardclip", '<clipPath id="@ID"><rect x="56" y="76" width="608" height="488" rx="26"/></clipPath>')
    rays = []
    for i in range(18):
        a0 = math.radians(i * 20)
        a1 = math.radians(i * 20 + 10)
        r = 700
        rays.append(path("M%s %s L%s %s L%s %s Z" % (f(cx), f(190), f(cx + r * math.cos(a0)), f(190 + r * math.sin(a0)),
                                                     f(cx + r * math.cos(a1)), f(190 + r * math.sin(a1))), "#FFE9A0", sw=0))
    d.add(group(rays, extra='clip-path="url(#boardclip)" opacity="0.45"'))
    d.add(group(glow(d, cx, 190, 260, "#FFFFFF", 0.9), extra='clip-path="url(#boardclip)"'))
    _ribbon(d, cx, 22, 420, GREEN, GREEN_SHADE)
    d.add(star(d, cx, 52, 26))
    return d


def lost_bg():
    """The level-lost panel: a board under a red ribbon, the bear sad in the middle."""
    d = Doc(660, 560)
    cx = 330
    _panel(d, 20, 40, 620, 500)
    _ribbon(d, cx, 14, 380, RED, RED_SHADE)
    d.add(icon("close", cx, 50, 34))
    d.add(bear_head(d, cx, 210, 0.8, mood="sad", look=(0, 0.4)))
    # a tear
    d.add(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 30), f(214), f(cx - 40), f(234), f(cx - 30), f(240),
                                                      f(cx - 20), f(234), f(cx - 30), f(214)), "#8FD3F5", 2))
    return d


# Stars of the complete screen -------------------------------------------------------------

STAR_POP = [  # frames 2..10: scale, turn (degrees), sparkle strength
    (0.25, -40, 0.0), (0.6, -24, 0.3), (1.0, -8, 0.8), (1.24, 4, 1.0), (1.12, 3, 0.8),
    (0.94, -2, 0.55), (0.99, 1, 0.35), (1.03, 0, 0.15), (1.0, 0, 0.0)]


def _star_slot(d, cx, cy, r):
    p = rounded_poly(star_points(cx, cy, r, r * 0.5), r * 0.14)
    return (path(p, darker(CREAM_SHADE, 0.25), SW, 'opacity="0.9"') +
            path(rounded_poly(star_points(cx + 2, cy + 3, r * 0.8, r * 0.4), r * 0.1), darker(CREAM_SHADE, 0.4), sw=0,
                 extra='opacity="0.6"'))


def star_frames():
    out = {}
    size, cx, cy, r = 150, 75, 77, 54
    for i in range(11):
        d = Doc(size, size)
        d.add(_star_slot(d, cx, cy, r))
        if i == 1:
            d.add(glow(d, cx, cy, r * 1.1, "#FFF3B0", 0.6))
        if i >= 2:
            s, rot, sp = STAR_POP[i - 2]
            if sp > 0:
                d.add(glow(d, cx, cy, r * 1.35, "#FFF3B0", 0.8 * sp))
                for k in range(8):
                    a = math.radians(k * 45 + 22)
                    r0, r1 = r * (0.9 + 0.3 * (1 - sp)), r * (1.05 + 0.3 * (1 - sp))
                    d.add(line_path("M%s %s L%s %s" % (f(cx + r0 * math.cos(a)), f(cy + r0 * math.sin(a)),
                                                        f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a))),
                                    "#FFFFFF", 5, 'opacity="%s"' % f(sp)))
            d.add(group(star(d, 0, 0, r, SW / s), "translate(%s %s) rotate(%s) scale(%s)" % (f(cx), f(cy), f(rot), f(s))))
        out["AssetStarIcon2%04d" % (i + 1)] = d
    return out


# The curtain --------------------------------------------------------------------------------

def gate():
    """The curtain: 1364 x 560, drawn for a vertical stretch of 1.5 (its emblem is pre-squashed)."""
    w, h = 1364, 560
    d = Doc(w, h)
    fold = 124
    base, dark, light = "#C9413B", "#8E2420", "#EA6A5E"
    d.add(rect(0, 0, w, 510, 0, base, sw=0))
    for i in range(w // fold + 1):
        x = i * fold
        g = d.lin(dark, dark, 0, 0, 1, 0, stops=[(0, dark), (0.35, light), (0.55, base), (1, dark)])
        d.add(path("M%s 0 L%s 0 L%s 500 Q%s 530 %s 500 Z" % (f(x), f(x + fold), f(x + fold), f(x + fold / 2), f(x)), g, sw=0))
        d.add(line_path("M%s 0 L%s 500" % (f(x), f(x)), OUTLINE, 2, 'opacity="0.35"'))
    # fringe: a gold band with tassels (reaches below 768 once stretched)
    d.add(path("M0 488 L%s 488 L%s 520 " % (f(w), f(w)) + " ".join(
        "Q%s %s %s 520" % (f(x - 31), f(548), f(x - 62)) for x in range(w, 0, -62)) + " Z",
        d.lin(STAR_LIGHT, STAR_SHADE), SW))
    d.add(line_path("M0 500 L%s 500" % f(w), STAR_SHADE, 3, 'opacity="0.7"'))
    for x in range(31, w, 124):
        d.add(line_path("M%s 530 L%s 546" % (f(x), f(x)), OUTLINE, 3))
        d.add(ellipse(x, 551, 7, 7, d.lit(STAR), SW))
    # valance at the top
    d.add(path("M0 0 L%s 0 L%s 40 " % (f(w), f(w)) + " ".join(
        "Q%s %s %s 40" % (f(x - 85), f(80), f(x - 170.5)) for x in [w - 170.5 * k for k in range(8)]) + " Z",
        d.lin(lighter(base, 0.1), darker(base, 0.2)), SW))
    d.add(line_path("M0 34 L%s 34" % f(w), STAR, 5))
    # emblem: drawn squashed so it looks round when the curtain is stretched to cover the screen
    em = (circle(0, 0, 92, d.lit(WOOD), SW * 1.2) + circle(0, 0, 74, d.lit(CREAM), SW) +
          bear_head(d, 0, 6, 0.5, mood="happy") + star(d, 56, -58, 20) + star(d, -60, -56, 16))
    d.add(group(em, "translate(682 250) scale(1 %s)" % f(1 / 1.5)))
    return d


# Level selection items -------------------------------------------------------------------------

# The item's picture stands at (-ITEM_MARGIN, -ITEM_MARGIN) in the item, so that the number badge
# can reach left of and above the item's origin, where the number text (45 x 45 at (-3, -3)) lies.
ITEM_MARGIN = 6
ITEM_SIZE = 106 + ITEM_MARGIN
# The badge in item coordinates: centred on the number text's box, wide enough for two digits.
BADGE = (-5, 2, 49, 38)


def _tile(d, kind):
    """kind: 'locked', 'locked_bonus', 'pack' or 'bonus'."""
    out = []
    if kind == "locked":
        top, bot = lighter(ROCK, 0.25), ROCK_SHADE
    elif kind == "locked_bonus":
        # a locked diving level keeps its water look, dimmed
        top, bot = mix(lighter(WATER_TOP, 0.2), ROCK, 0.35), mix(WATER_DEEP, ROCK_SHADE, 0.3)
    elif kind == "bonus":
        top, bot = lighter(WATER_TOP, 0.35), WATER_DEEP
    else:
        top, bot = WOOD_LIGHT, darker(WOOD, 0.15)
    out.append(rect(14, 17, 86, 86, 22, OUTLINE, sw=0, extra='opacity="0.25"'))
    out.append(rect(12, 12, 86, 86, 22, d.lin(top, bot, stops=[(0, top), (0.5, mix(top, bot, 0.4)), (1, bot)]), SW))
    out.append(rect(20, 18, 70, 10, 5, "#FFFFFF", sw=0, extra='opacity="0.35"'))
    if kind == "pack":
        out.append(line_path("M26 80 C44 76 64 84 86 78", WOOD_GRAIN, 2, 'opacity="0.6"'))
    if kind in ("bonus", "locked_bonus"):
        for x, y, r in ((80, 34, 5), (86, 48, 3.5), (26, 84, 4)):
            out.append(circle(x, y, r, "none", 2, 'stroke="#FFFFFF" opacity="%s"' % ("0.8" if kind == "bonus" else "0.5")))
    return "".join(out)


def _badge(d):
    # the number badge: the level number (grey text, drawn by code) reads best on white
    x, y, w, h = BADGE
    return (rect(x, y, w, h, h / 2, d.lin("#FFFFFF", CREAM_SHADE, stops=[(0, "#FFFFFF"), (0.7, "#FFFFFF"), (1, CREAM_SHADE)]), SW)
            + rect(x + 10, y + 4, w - 20, 4, 2, "#FFFFFF", sw=0, extra='opacity="0.8"'))


def _paw(cx, cy, s, color="#FFFFFF", opacity=0.9):
    out = [ellipse(cx, cy + 6 * s, 13 * s, 11 * s, color, sw=0)]
    for dx, dy in ((-13, -9), (-5, -16), (5, -16), (13, -9)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 4.5 * s, 5.5 * s, color, sw=0))
    return '<g opacity="%s">%s</g>' % (f(opacity), "".join(out))


def _porthole(d, cx, cy):
    return (circle(cx, cy, 20, d.lit(GREY), SW) + circle(cx, cy, 13, d.lin("#BFE6FF", WATER_TOP), SW)
            + shine(cx - 4, cy - 5, 5, 3, opacity=0.8))


def _lock(d, cx, cy):
    return (line_path("M%s %s L%s %s A12 12 0 0 1 %s %s L%s %s" % (f(cx - 12), f(cy), f(cx - 12), f(cy - 8), f(cx + 12), f(cy - 8),
                                                                   f(cx + 12), f(cy)), OUTLINE, 11)
            + line_path("M%s %s L%s %s A12 12 0 0 1 %s %s L%s %s" % (f(cx - 12), f(cy), f(cx - 12), f(cy - 8), f(cx + 12), f(cy - 8),
                                                                     f(cx + 12), f(cy)), GREY, 5)
            + rect(cx - 19, cy - 2, 38, 30, 8, d.lit(ORANGE), SW)
            + circle(cx, cy + 10, 4, OUTLINE, sw=0) + rect(cx - 1.5, cy + 11, 3, 9, 1.5, OUTLINE, sw=0))


def level_item_frames(bonus):
    prefix = "AssetFormSelectLevelItemInfo" + ("Bonus" if bonus else "Pack")
    out = {}
    for i in range(6):
        d = Doc(ITEM_SIZE, ITEM_SIZE)
        parts = []
        if i == 0:
            parts.append(_tile(d, "locked_bonus" if bonus else "locked"))
            parts.append(_lock(d, 57, 52))
        else:
            parts.append(_tile(d, "bonus" if bonus else "pack"))
            cy = 50 if i >= 2 else 56
            parts.append(_porthole(d, 57, cy) if bonus else _paw(57, cy, 1.05))
            if i >= 2:
                won = i - 2
                for k, x in enumerate((33, 55, 77)):
                    if k < won:
                        parts.append(star(d, x, 84, 11, 2.2, gloss=False))
                    else:
                        parts.append(path(rounded_poly(star_points(x, 84, 10, 5), 1.5), darker(CREAM_SHADE, 0.3), 2, 'opacity="0.9"'))
        parts.append(_badge(d))
        # drawn in item coordinates
        d.add(group("".join(parts), "translate(%s %s)" % (ITEM_MARGIN, ITEM_MARGIN)))
        out["%s%04d" % (prefix, i + 1)] = d
    return out


def screens():
    out = {}
    out["AssetMainMenuBg"] = main_menu_bear()
    out["AssetSettingsBg"] = settings_bg()
    out["AssetIconMusic"] = medallion_icon("note")
    out["AssetSoundIcon"] = medallion_icon("speaker_waves")
    out["AssetToggleSwitch0001"] = toggle(True)
    out["AssetToggleSwitch0002"] = toggle(False)
    out["AssetLine"] = line_art()
    out["AssetAds"] = ads_art()
    out["AssetCompleteBg"] = complete_bg()
    out["AssetLostBg"] = lost_bg()
    out["AssetBearOutro"] = bear_outro()
    out["AssetBearFunny"] = bear_funny()
    out["AssetGatePart1"] = gate()
    out.update(bear_hand_frames())
    out.update(star_frames())
    out.update(level_item_frames(False))
    out.update(level_item_frames(True))
    return out

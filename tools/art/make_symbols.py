"""The library symbols: the error picture, the loading bar and the busy spinner."""

import math

import make_moregames

from artlib import (Doc, round_button, icon, rect, circle, ellipse, path, line_path, group, bear_body, shadow, glow,
                    shine, f, lighter, darker, mix, OUTLINE, SW, GREEN, GREEN_SHADE, ORANGE, ORANGE_SHADE, STAR,
                    STAR_LIGHT, STAR_SHADE, CREAM, CREAM_SHADE, WOOD, WOOD_LIGHT, GREY, GREY_SHADE, RED)

W, H = 1364, 768
ERROR_BTN = (607, 560, 150)  # x, y, size of the error picture's button


def error_panel():
    """Shown when the graphics cannot start: the bear holding an unplugged cable."""
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, 0, d.lin("#3B4E6B", "#1E2A3D"), sw=0))
    d.add(glow(d, 682, 330, 420, "#6F86A8", 0.6))
    d.add(rect(372, 90, 620, 440, 40, OUTLINE, sw=0, extra='opacity="0.35" filter="%s"' % d.blur(8)))
    d.add(rect(362, 80, 620, 440, 40, d.lin(WOOD_LIGHT, darker(WOOD, 0.12)), SW))
    d.add(rect(386, 104, 572, 392, 26, d.lin("#FFFBF0", CREAM_SHADE), SW))
    # a little screen with a broken picture
    d.add(rect(470, 170, 170, 120, 14, d.lin("#5B6577", "#384050"), SW))
    d.add(rect(484, 184, 142, 92, 6, d.lin("#9DB4CC", "#6A7E96"), 2))
    d.add(line_path("M500 200 L540 236 L520 250 L560 270", "#FFFFFF", 5))
    d.add(rect(540, 290, 30, 24, 4, d.lit(GREY), SW))
    d.add(rect(505, 312, 100, 12, 6, d.lit(GREY_SHADE), SW))
    # the cable and its plug, pulled out
    d.add(line_path("M640 250 C700 260 700 360 760 360", OUTLINE, 11))
    d.add(line_path("M640 250 C700 260 700 360 760 360", GREY, 6))
    d.add(rect(756, 346, 34, 28, 7, d.lit(ORANGE), SW))
    d.add(line_path("M790 354 l16 0 M790 366 l16 0", OUTLINE, 5))
    # the bear, puzzled
    d.add(shadow(d, 830, 436, 90, 12))
    d.add(bear_body(d, 830, 250, 0.62, arms=(30, 70), mood="sad", look=(-0.6, 0.3), head_tilt=10))
    return d


def error_button(pressed):
    s = ERROR_BTN[2]
    d = Doc(s, s)
    d.add(round_button(d, s, GREEN, GREEN_SHADE, lambda cx, cy, r: icon("arrow_right", cx, cy, r * 1.2), pressed))
    return d


def preroll_frame():
    """The loading bar's track, 724 x 28."""
    d = Doc(724, 28)
    d.add(rect(1.5, 1.5, 721, 25, 12.5, d.lin("#5A3A22", "#3A2414"), SW))
    d.add(rect(8, 5, 708, 5, 2.5, "#FFFFFF", sw=0, extra='opacity="0.12"'))
    return d


def preroll_fill():
    """The sliding fill "begun", 716 x 20: honey gold with a gloss line."""
    d = Doc(716, 20)
    d.add(rect(0, 0, 716, 20, 10, d.lin(STAR_LIGHT, STAR_SHADE, stops=[(0, STAR_LIGHT), (0.45, STAR), (1, STAR_SHADE)]), sw=0))
    d.add(rect(10, 3, 696, 5, 2.5, "#FFFFFF", sw=0, extra='opacity="0.55"'))
    for x in range(30, 716, 44):
        d.add(path("M%s 20 L%s 20 L%s 0 L%s 0 Z" % (f(x), f(x + 14), f(x + 26), f(x + 12)), "#FFFFFF", sw=0, extra='opacity="0.16"'))
    return d


def spinner():
    """The busy spinner, 96 x 96: a ring of honey drops, lit from the top left; code turns it."""
    d = Doc(96, 96)
    for i in range(8):
        a = math.radians(i * 45 - 90)
        r = 5 + i * 0.9
        x, y = 48 + 32 * math.cos(a), 48 + 32 * math.sin(a)
        d.add(circle(x, y, r, d.lit(mix(STAR_SHADE, STAR, i / 7.0)), 2.5, 'opacity="%s"' % f(0.35 + 0.65 * i / 7.0)))
    return d


def symbols():
    """Returns ({relative svg path: Doc}, {manifest name: manifest dict})."""
    svgs = {
        "AssetError/panel": error_panel(),
        "AssetError/btn_up": error_button(False),
        "AssetError/btn_down": error_button(True),
        "AssetFirstPreroll/frame": preroll_frame(),
        "AssetFirstPreroll/fill": preroll_fill(),
        "AssetPreloader/spinner": spinner(),
    }
    manifests = {
        "AssetError": {
            "kind": "clip", "width": W, "height": H,
            "frames": ["AssetError/panel.svg"],
            "children": [{"name": "btn", "kind": "button", "x": ERROR_BTN[0], "y": ERROR_BTN[1],
                          "frames": ["AssetError/btn_up.svg", "AssetError/btn_down.svg"]}],
        },
        "AssetFirstPreroll": {
            "kind": "clip", "width": 724, "height": 28,
            "frames": ["AssetFirstPreroll/frame.svg"],
            "children": [{"name": "begun", "x": 4, "y": 4, "frames": ["AssetFirstPreroll/fill.svg"]}],
        },
        "AssetPreloader": {
            "kind": "clip", "width": 96, "height": 96,
            "frames": ["AssetPreloader/spinner.svg"],
        },
    }
    more_svgs, more_manifests = make_moregames.symbols()
    svgs.update(more_svgs)
    manifests.update(more_manifests)
    return svgs, manifests

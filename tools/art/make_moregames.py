"""The more-games view's symbols: its backgrounds, close button, game tile and "new" badge."""

from artlib import (Doc, round_button, icon, rect, circle, path, sky, cloud, hill, glow, star, f, darker, lighter,
                    OUTLINE, SW, RED, RED_SHADE, WOOD, WOOD_LIGHT, WOOD_GRAIN, CREAM, CREAM_SHADE, GRASS,
                    GRASS_DARK)

# The card behind a game's icon; the icon covers its top 140 x 140.
TILE = (150, 164)
CLOSE = 96


def background(w, h):
    """A calm sky over hills with a wooden board behind the grid."""
    d = Doc(w, h)
    d.add(sky(d, w, h))
    d.add(glow(d, w * 0.18, h * 0.16, min(w, h) * 0.3))
    for i, (x, y, s) in enumerate([(0.15, 0.12, 70), (0.55, 0.08, 90), (0.86, 0.18, 60)]):
        d.add(cloud(d, w * x, h * y, s, opacity=0.9))
    d.add(hill(d, "M0 %s Q%s %s %s %s T%s %s L%s %s L0 %s Z" % (
        f(h * 0.78), f(w * 0.25), f(h * 0.66), f(w * 0.5), f(h * 0.76), f(w), f(h * 0.72), f(w), f(h), f(h)),
        lighter(GRASS, 0.15), GRASS_DARK))
    m = 0.06
    bx, by, bw, bh = w * m, h * 0.1, w * (1 - 2 * m), h * 0.84
    d.add(rect(bx + 8, by + 10, bw, bh, 36, OUTLINE, sw=0, extra='opacity="0.3" filter="%s"' % d.blur(8)))
    d.add(rect(bx, by, bw, bh, 36, d.lin(WOOD_LIGHT, darker(WOOD, 0.1)), SW))
    for k in range(1, 6):
        y = by + bh * k / 6.0
        d.add(path("M%s %s Q%s %s %s %s" % (f(bx + 30), f(y), f(bx + bw / 2), f(y + 8), f(bx + bw - 30), f(y - 4)),
                   "none", sw=0, extra='stroke="%s" stroke-width="2" opacity="0.35"' % WOOD_GRAIN))
    return d


def close_button(pressed):
    d = Doc(CLOSE, CLOSE)
    d.add(round_button(d, CLOSE, RED, RED_SHADE, lambda cx, cy, r: icon("close", cx, cy, r * 1.1), pressed))
    return d


def tile():
    """The card behind a game's icon, lighter where the icon lies."""
    w, h = TILE
    d = Doc(w, h)
    d.add(rect(2, 2, w - 4, h - 4, 18, d.lin(CREAM, CREAM_SHADE), SW))
    d.add(rect(5, 5, w - 10, w - 10, 12, "#FFFFFF", sw=0, extra='opacity="0.55"'))
    return d


def new_badge():
    d = Doc(64, 64)
    d.add(circle(32, 32, 28, d.lit(RED), SW))
    d.add(star(d, 32, 34, 17, sw=2, fill="#FFFFFF", gloss=False))
    return d


# The landscape grid's cells (the view's fixed layout): first cell at (48, 65 + 3), steps 156 and 176, six
# columns, four rows of 150 x 164 tiles drawn at (4, 12) scaled by 0.9.
BOARD_W, BOARD_H = 1016, 768


def board():
    """The landscape view's picture: a wooden board round the grid, on the view's own green; the fourth row
    reaches the bottom of the screen."""
    w, h = BOARD_W, BOARD_H
    d = Doc(w, h)
    # the view's green behind it, painted so that the picture keeps its full size (the grid is laid out on it)
    d.add(rect(0, 0, w, h, 0, "#8AC84D", sw=0))
    bx, by, bw, bh = 18, 30, w - 36, h - 28
    d.add(rect(bx + 6, by + 6, bw, bh - 4, 36, OUTLINE, sw=0, extra='opacity="0.3" filter="%s"' % d.blur(4)))
    d.add(rect(bx, by, bw, bh, 36, d.lin(WOOD_LIGHT, darker(WOOD, 0.1)), SW))
    for k in range(1, 4):
        y = 68 + 176 * k - 8
        d.add(path("M%s %s Q%s %s %s %s" % (f(bx + 30), f(y), f(bx + bw / 2), f(y + 8), f(bx + bw - 30), f(y - 4)),
                   "none", sw=0, extra='stroke="%s" stroke-width="2" opacity="0.35"' % WOOD_GRAIN))
    return d


def symbols():
    """Returns ({relative svg path: Doc}, {manifest name: manifest dict})."""
    svgs = {
        "AssetBg1/bg": board(),
        "AssetBg2/bg": background(768, 1364),
        "AssetCloseButton/up": close_button(False),
        "AssetCloseButton/down": close_button(True),
        "AssetItem/tile": tile(),
        "AssetNew/badge": new_badge(),
    }
    manifests = {
        "AssetBg1": {"kind": "clip", "width": BOARD_W, "height": BOARD_H, "frames": ["AssetBg1/bg.svg"]},
        "AssetBg2": {"kind": "clip", "width": 768, "height": 1364, "frames": ["AssetBg2/bg.svg"]},
        "AssetCloseButton": {"kind": "button", "frames": ["AssetCloseButton/up.svg", "AssetCloseButton/down.svg"]},
        "AssetItem": {"kind": "clip", "width": TILE[0], "height": TILE[1], "frames": ["AssetItem/tile.svg"]},
        "AssetNew": {"kind": "clip", "frames": ["AssetNew/badge.svg"]},
    }
    return svgs, manifests

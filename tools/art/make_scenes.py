"""Backgrounds: the screens' meadow, the three level backgrounds and the loading picture."""

import math

from artlib import (Doc, sky, sun, cloud, hill, tree, flower, grass_tufts, rect, path, circle, ellipse, line_path,
                    group, f, mix, lighter, darker, GRASS, GRASS_DARK, GRASS_LIGHT, SKY_TOP, SKY_LOW, OUTLINE, WOOD,
                    WOOD_GRAIN, ROCK, ROCK_SHADE, SW, plank, shadow, bear_body, apple, CREAM,
                    smooth_path, foliage, glow)

W, H = 1364, 768


def _far_hills(d, y, color, amp, phase, opacity=1.0, outline=0.25):
    pts_ = []
    for i in range(15):
        x = -20 + i * (W + 40) / 14.0
        h = amp * (0.5 + 0.3 * math.sin(i * 1.3 + phase) + 0.2 * math.sin(i * 2.9 + phase * 2))
        pts_.append((x, y - h))
    return hill(d, smooth_path(pts_, H + 10), lighter(color, 0.15), darker(color, 0.05), sw=2.5, opacity=opacity,
                outline_opacity=outline)


def _ground(d, y, color=GRASS):
    g = "M-10 %s C%s %s %s %s %s %s S%s %s %s %s L%s %s L-10 %s Z" % (
        f(y), f(W * 0.25), f(y - 30), f(W * 0.45), f(y + 20), f(W * 0.7), f(y - 6), f(W * 0.92), f(y - 34), f(W + 10), f(y),
        f(W + 10), f(H + 10), f(H + 10))
    return path(g, d.lin(lighter(color, 0.2), darker(color, 0.12), stops=[(0, GRASS_LIGHT), (0.25, color), (1, darker(color, 0.15))]),
                SW, 'stroke-opacity="0.6"')


def meadow(d, variant=0):
    """The calm meadow under the forest shared by the screens."""
    d.add(sky(d, W, H))
    d.add(sun(d, 170, 120, 60))
    # the middle of the sky stays clear: the credits texts stand there
    for cx, cy, s, o in ((420, 110, 90, 0.95), (860, 70, 70, 0.9), (1180, 150, 110, 0.95)):
        d.add(cloud(d, cx, cy, s, o))
    d.add(_far_hills(d, 470, "#A9D8C8", 90, 0.5, outline=0.15))
    for i in range(17):
        x = 10 + i * 84 + (i * 37 % 50)
        d.add(tree(d, x, 540 + (i * 13) % 25, 0.6 + 0.16 * ((i * 7) % 4) / 3.0 + 0.1 * (i % 2), kind=i, sw=2, far=0.45))
    d.add(_far_hills(d, 540, "#8CCB6A", 60, 2.1, outline=0.3))
    d.add(_ground(d, 610))
    d.add(grass_tufts(20, W, 700, 60, 18, seed=2))
    for i, x in enumerate(range(60, W, 170)):
        d.add(flower(x + (i * 53) % 70, 660 + (i * 29) % 80, 1.2, petal=["#FFFFFF", "#FFD6E0", "#FFF3B0"][i % 3]))


def select_level_bg():
    d = Doc(W, H)
    meadow(d)
    # two big trees framing the screen
    d.add(tree(d, 60, 720, 1.9, kind=1))
    d.add(tree(d, 1320, 730, 2.1, kind=2))
    return d


def level_bg(variant):
    """The level backgrounds: quiet so the level's objects stand out."""
    d = Doc(W, H)
    if variant == 1:
        d.add(sky(d, W, H))
        d.add(sun(d, 1180, 230, 48))
        for cx, cy, s in ((560, 150, 95), (900, 80, 60), (260, 230, 70)):
            d.add(cloud(d, cx, cy, s, 0.9))
        d.add(_far_hills(d, 520, "#A9D8C8", 110, 1.0, outline=0.12))
        for i in range(19):
            x = -10 + i * 76 + (i * 29) % 40
            d.add(tree(d, x, 585 + (i * 17) % 30, 0.5 + 0.22 * ((i * 5) % 4) / 3.0, kind=i, sw=2, far=0.5))
        d.add(_far_hills(d, 615, "#95CF73", 50, 0.2, outline=0.25))
        d.add(_ground(d, 700))
    elif variant == 2:
        # late afternoon: warm sky over a lake
        d.add(rect(0, 0, W, H, 0, d.lin("#FFC48A", "#FFF0D6", stops=[(0, "#F7B68A"), (0.45, "#FFD9A8"), (1, "#FFF3DD")]), sw=0))
        d.add(sun(d, 1050, 300, 70))
        for cx, cy, s in ((300, 130, 100), (760, 90, 70), (1220, 160, 80)):
            d.add('<g opacity="0.75">%s</g>' % cloud(d, cx, cy, s, 1.0))
        d.add(_far_hills(d, 500, "#C9A7B8", 120, 2.4, outline=0.1))
        d.add(_far_hills(d, 560, "#A7B98A", 70, 0.9, outline=0.2))
        d.add(rect(0, 600, W, 168, 0, d.lin("#9FD3E8", "#5FA9CC"), sw=0))
        for i in range(9):
            y = 620 + i * 16
            d.add(line_path("M%s %s h%s" % (f(80 + (i * 211) % 900), f(y), f(120 + (i * 37) % 160)), "#FFFFFF", 3, 'opacity="0.45"'))
        d.add(path("M-10 690 Q300 650 520 700 T1000 690 T1380 670 L1380 780 L-10 780 Z",
                   d.lin(GRASS_LIGHT, darker(GRASS, 0.12)), SW, 'stroke-opacity="0.6"'))
    else:
        # the deep wood: tall trunks at the sides, soft light from the top left
        d.add(rect(0, 0, W, H, 0, d.lin("#CDEBD6", "#EAF6E4", stops=[(0, "#B5E0CB"), (0.6, "#E3F4DC"), (1, "#D5EDC6")]), sw=0))
        for i, x in enumerate((300, 560, 860, 1080)):
            d.add(rect(x, -10, 40 + (i % 2) * 14, 640, 18, mix(WOOD_GRAIN, "#CDEBD6", 0.62), 2, 'stroke-opacity="0.15"'))
        for i, x in enumerate((240, 470, 700, 930, 1150)):
            d.add('<g opacity="0.55">%s</g>' % foliage(d, x + 60, 40 + (i % 2) * 30, 120, mix("#6DB84E", "#CDEBD6", 0.5), sw=2, seed=i))
        for i in range(5):
            x = 160 + i * 230
            d.add(path("M%s -10 L%s -10 L%s 778 L%s 778 Z" % (f(x), f(x + 90), f(x + 330), f(x + 200)), "#FFFFFF", sw=0,
                       extra='opacity="0.13"'))
        d.add(_far_hills(d, 610, "#9BCF80", 40, 1.3, outline=0.25))
        for i, x in enumerate(range(150, 1250, 160)):
            d.add(foliage(d, x + (i * 37) % 50, 640, 46 + (i % 3) * 8, "#7CC35A" if i % 2 else "#6DB84E", sw=2.5, seed=i))
        for x, w in ((-40, 160), (1240, 170)):
            d.add(rect(x, -20, w, 760, 40, d.lin(lighter(WOOD_GRAIN, 0.15), darker(WOOD_GRAIN, 0.1), 0, 0, 1, 0), SW))
            for k in range(6):
                d.add(line_path("M%s %s q10 40 0 80" % (f(x + 40 + (k % 3) * 35), f(60 + k * 110)), darker(WOOD_GRAIN, 0.2), 3, 'opacity="0.6"'))
        for cx, cy, r, sd in ((70, 30, 190, 1), (1300, 20, 200, 2), (300, -40, 130, 3), (1080, -50, 130, 4), (690, -90, 150, 5)):
            d.add(foliage(d, cx, cy, r, "#6DB84E", seed=sd))
        d.add(_ground(d, 700))
        for x, s_ in ((160, 1.0), (1190, 0.8)):
            d.add(ellipse(x, 716, 20 * s_, 6 * s_, OUTLINE, sw=0, extra='opacity="0.2"'))
            d.add(rect(x - 7 * s_, 688 * 1, 14 * s_, 28 * s_, 6, CREAM, SW))
            d.add(path("M%s %s Q%s %s %s %s Z" % (f(x - 26 * s_), f(692), f(x), f(650 - 10 * s_), f(x + 26 * s_), f(692)),
                       d.lit("#E8554E"), SW))
            d.add(circle(x - 8 * s_, 676, 4 * s_, "#FFFFFF", sw=0))
            d.add(circle(x + 9 * s_, 681, 3 * s_, "#FFFFFF", sw=0))
    d.add(grass_tufts(10, W, 760, 50, 16, seed=variant))
    return d


def preroll():
    """The loading picture (1364 x 768); the loading bar runs along its bottom edge."""
    from make_title import title_art
    d = Doc(W, H)
    meadow(d)
    d.add(tree(d, 80, 700, 1.7, kind=1))
    d.add(tree(d, 1300, 700, 1.9, kind=2))
    # the bear stands low enough that the title's descenders keep clear of its ears
    d.add(shadow(d, 690, 690, 170, 20))
    d.add(bear_body(d, 690, 350, 1.05, arms=(40, 150), mood="happy", look=(0.3, -0.3)))
    d.add(apple(d, 548, 508, 0.85))
    d.add(group(title_art(d), "translate(360 10) scale(0.86)"))
    return d

"""The game's title lettering, drawn as thick rounded strokes (no font needed)."""

from artlib import Doc, line_path, group, f, ORANGE, ORANGE_SHADE, GREEN, GREEN_SHADE, OUTLINE, lighter, path, star

TW, TH = 900, 260
STROKE = 30

# Each letter: (advance width, list of stroke paths in letter coordinates, baseline y 170).
LETTERS = {
    "P": (66, ["M14 48 L14 172", "M14 52 L36 52 A33 33 0 0 1 36 118 L14 118"]),
    "o": (74, ["M72 130 A35 35 0 1 1 72 129.9"]),
    "g": (74, ["M70 128 A34 34 0 1 1 70 127.9", "M70 98 L70 178 Q70 220 34 220 Q14 220 4 206"]),
    "l": (30, ["M14 36 L14 156 Q14 174 30 172"]),
    "e": (74, ["M6 130 L70 130 A35 35 0 1 0 60 156"]),
    "w": (92, ["M4 100 L22 168 L46 116 L70 168 L88 100"]),
    "d": (74, ["M72 132 A35 35 0 1 1 72 131.9", "M72 36 L72 170"]),
}
WORD = "Pogglewood"
BOB = [-6, 4, -3, 6, -5, 3, -4, 5, -2, 4]
TILT = [-6, 4, -3, 5, -4, 4, -5, 3, -4, 6]


def title_art(d):
    """The lettering in a TW x TH box."""
    total = sum(LETTERS[c][0] for c in WORD) + 18 * (len(WORD) - 1)
    x = (TW - total) / 2.0
    shadow_l, outline_l, fill_l, gloss_l = [], [], [], []
    for i, c in enumerate(WORD):
        adv, strokes = LETTERS[c]
        base, shade = (ORANGE, ORANGE_SHADE) if i < 6 else (GREEN, GREEN_SHADE)
        grad = d.lin(lighter(base, 0.45), shade, stops=[(0, lighter(base, 0.5)), (0.5, base), (1, shade)])
        t = "translate(%s %s) rotate(%s %s 120)" % (f(x), f(BOB[i] - 10), f(TILT[i]), f(adv / 2))
        for s in strokes:
            shadow_l.append(group(line_path(s, OUTLINE, STROKE + 8, 'opacity="0.35"'), "translate(5 8) " + t))
            outline_l.append(group(line_path(s, OUTLINE, STROKE + 8), t))
            fill_l.append(group(line_path(s, grad, STROKE), t))
            gloss_l.append(group(line_path(s, "#FFFFFF", 6, 'opacity="0.55"'), "translate(-4 -6) " + t))
        x += adv + 18
    out = "".join(shadow_l) + "".join(outline_l) + "".join(fill_l) + "".join(gloss_l)
    # a sprout on the capital and a little star: a playful touch
    out += group(path("M0 0 Q-4 -26 -26 -34 Q-30 -12 0 0 Z M0 0 Q8 -30 32 -30 Q30 -6 0 0 Z",
                      d.lit(GREEN), 3), "translate(%s 44)" % f((TW - total) / 2.0 + 14))
    out += star(d, TW - 40, 50, 26)
    return out


def title():
    d = Doc(TW, TH)
    d.add(title_art(d))
    return d

#!/usr/bin/env python3
"""Lays the art out as the screens show it, to judge it together.

mockups.py OUT_DIR  -> OUT_DIR/<screen>.png and OUT_DIR/sheet.png

The positions here are the suggested element positions (top-left corners at
1364 x 768) that assets/art/README.md lists for the screen templates. Needs
rsvg-convert. Nothing here is part of the build.
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

from make_screens import SHOULDER, ARM_PIVOT, ITEM_MARGIN  # noqa: E402

ART = os.path.join(ROOT, "assets", "art")

OUTRO_BEAR = (560, 170)
ARM = (OUTRO_BEAR[0] + SHOULDER[0] - ARM_PIVOT[0], OUTRO_BEAR[1] + SHOULDER[1] - ARM_PIVOT[1])


def items():
    out = []
    for i in range(40):
        r, c = divmod(i, 8)
        name = "AssetFormSelectLevelItemInfo" + ("Bonus" if (i + 1) % 8 == 0 else "Pack")
        frame = [2 + (i % 4), 5, 4, 3, 1, 0, 0, 0][min(i // 5, 7)] if i < 14 else (1 if i == 14 else 0)
        x, y = 158 + c * 134, 118 + r * 112
        out.append((name + "%04d" % (frame + 1), x - ITEM_MARGIN, y - ITEM_MARGIN))
        out.append(("#text", x - 3, y - 3, 45, 45, "%02d" % (i + 1), 26, "#666666", "middle"))
    return out


SCREENS = {
    "main_menu": [
        ("AssetSelectLevelBg", 0, 0), ("AssetMainMenuBg", 70, 180),
        ("AssetPlayBtn0001", 790, 290), ("AssetTopScore2Btn0001", 650, 560), ("AssetSettingsBtn0001", 1060, 560),
        ("AssetGameTittle", 430, 20, 0.9)],
    "settings": [
        ("@main_menu",), ("#dim",),
        ("AssetSettingsBg", 352, 150), ("AssetToggleSwitch0001", 498, 338), ("AssetToggleSwitch0002", 784, 338),
        ("AssetIconMusic", 489, 232), ("AssetSoundIcon", 775, 232),
        ("AssetUniversalBtn0001", 392, 426), ("AssetUniversalBtn0001", 692, 426), ("AssetCloseBtn0001", 952, 140),
        ("#text", 392, 440, 280, 56, "Credits", 36, "#FFFFFF", "middle"),
        ("#text", 692, 440, 280, 56, "English", 36, "#FFFFFF", "middle")],
    "select_level": [("AssetSelectLevelBg", 0, 0), ("AssetBackBtn0001", 14, 14),
                     ("AssetTopScoreBtn0001", 1140, 10), ("AssetMedalsBtn0001", 1250, 10)] + items(),
    "level": [
        ("AssetsGameBg1", 0, 0), ("AssetHelpInfo01", 482, 90), ("AssetBackBtn0001", 14, 14),
        ("#text", 114, 24, 220, 70, "01/40", 44, "#FFFFFF", "start"), ("AssetReplay2Btn0001", 1260, 14),
        ("#text", 1020, 24, 230, 70, "", 44, "#FFFFFF", "end"), ("AssetButtonQuorvane0001", 1184, 684)],
    "level_diving": [
        ("AssetsGameBg2", 0, 0), ("AssetHelpInfo11", 482, 90), ("AssetBackBtn0001", 14, 14),
        ("#text", 114, 24, 220, 70, "08/40", 44, "#FFFFFF", "start"), ("AssetReplay2Btn0001", 1260, 14),
        ("#text", 1020, 24, 230, 70, "0:42", 44, "#FFFFFF", "end"), ("AssetButtonQuorvane0001", 1184, 684)],
    "complete": [
        ("AssetsGameBg3", 0, 0), ("#dim",), ("AssetCompleteBg", 322, 60),
        ("AssetStarIcon20011", 447, 190), ("AssetStarIcon20011", 607, 170, 1.0), ("AssetStarIcon20001", 767, 190),
        ("AssetBackBtn0001", 446, 400), ("AssetReplayBtn0001", 572, 400), ("AssetMoreGames2Btn0001", 698, 400),
        ("AssetNextBtn0001", 824, 400), ("AssetGooglePlay0001", 462, 530), ("AssetAppStore0001", 692, 530)],
    "lost": [
        ("AssetsGameBg2", 0, 0), ("#dim",), ("AssetLostBg", 352, 90),
        ("AssetBackBtn0001", 492, 420), ("AssetReplayBtn0001", 630, 420), ("AssetMoreGames2Btn0001", 771, 420),
        ("AssetGooglePlay0001", 462, 530), ("AssetAppStore0001", 692, 530)],
    "credits": [
        ("AssetSelectLevelBg", 0, 0), ("AssetBackBtn0001", 10, 10),
        ("#text", 182, 50, 1000, 50, "Pogglewood", 34, "#FFFFFF", "middle"),
        ("#text", 182, 150, 1000, 150, "Made with love by the Pogglewood team|Design, code, art and sound", 30, "#FFFFFF", "middle"),
        ("#text", 182, 330, 1000, 150, "Built on an application runtime,|a GPU display list and a physics engine", 30, "#FFFFFF", "middle"),
        ("AssetNoolBtn0001", 362, 560), ("AssetTandrilBtn0001", 582, 560), ("AssetDynorBtn0001", 802, 560)],
    "outro": [
        ("AssetSelectLevelBg", 0, 0), ("AssetBearFunny", 300, 330), ("AssetBearOutro",) + OUTRO_BEAR,
        ("AssetNextBtn0001", 1264, 664), ("AssetBearHand0006", ARM[0], ARM[1])],
    "curtain": [("@main_menu",), ("AssetGatePart1", 0, 0, 1.0, 1.5)],
    "preroll": [("preroll", 0, 0), ("#bar",)],
}


def find(name):
    for store in ("depositary", "depositary_game", "preroll"):
        p = os.path.join(ART, store, name + ".svg")
        if os.path.exists(p):
            return p
    raise SystemExit("no picture " + name)


def size_of(svg):
    import xml.etree.ElementTree as ET
    root = ET.parse(svg).getroot()
    return float(root.get("width")), float(root.get("height"))


def compose(out, screen, rendered):
    parts = []
    for el in SCREENS[screen]:
        if el[0] == "@main_menu":
            parts.extend(compose(out, "main_menu", rendered))
        elif el[0] == "#dim":
            parts.append('<rect width="1364" height="768" fill="#000" opacity="0.5"/>')
        elif el[0] == "#bar":
            sym = os.path.join(ROOT, "assets", "symbols", "AssetFirstPreroll")
            for n in ("frame", "fill"):
                subprocess.run(["rsvg-convert", "-o", os.path.join(out, "bar_%s.png" % n), os.path.join(sym, n + ".svg")], check=True)
            k = (1364 - 20) / 724.0
            parts.append('<g transform="translate(10 %s) scale(%s)"><image width="724" height="28" href="bar_frame.png"/>'
                         '<image x="4" y="4" width="500" height="20" preserveAspectRatio="none" href="bar_fill.png"/></g>'
                         % (768 - 28 * k - 10, k))
        elif el[0] == "#text":
            _, x, y, w, h, txt, size, color, anchor = el
            ax = {"start": x, "middle": x + w / 2.0, "end": x + w}[anchor]
            for i, line in enumerate(txt.split("|")):
                yy = y + size + i * size * 1.3
                parts.append('<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="%s" '
                             'text-anchor="%s" fill="#000" opacity="0.8">%s</text>' % (ax + 1, yy + 1, size, anchor, line))
                parts.append('<text x="%s" y="%s" font-family="Comfortaa" font-weight="bold" font-size="%s" '
                             'text-anchor="%s" fill="%s">%s</text>' % (ax, yy, size, anchor, color, line))
        else:
            name, x, y = el[0], el[1], el[2]
            sx = el[3] if len(el) > 3 else 1.0
            sy = el[4] if len(el) > 4 else sx
            if name not in rendered:
                svg = find(name)
                png = os.path.join(out, name + ".png")
                subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
                rendered[name] = size_of(svg)
            w, h = rendered[name]
            parts.append('<image x="%s" y="%s" width="%s" height="%s" preserveAspectRatio="none" href="%s.png"/>'
                         % (x, y, w * sx, h * sy, name))
    return parts


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    rendered = {}
    for screen in SCREENS:
        body = compose(out, screen, rendered)
        svg = os.path.join(out, screen + ".svg")
        with open(svg, "w") as fh:
            fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="1364" height="768">%s</svg>' % "".join(body))
        subprocess.run(["rsvg-convert", "-o", os.path.join(out, screen + ".png"), svg], check=True)
    cols = 3
    names = list(SCREENS)
    rows = (len(names) + cols - 1) // cols
    k = 0.4
    cw, ch = 1364 * k, 768 * k
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="#333"/>'
             % (cols * (cw + 10) + 10, rows * (ch + 10) + 10)]
    for i, n in enumerate(names):
        x, y = 10 + (i % cols) * (cw + 10), 10 + (i // cols) * (ch + 10)
        parts.append('<image x="%s" y="%s" width="%s" height="%s" href="%s.png"/>' % (x, y, cw, ch, n))
    parts.append("</svg>")
    with open(os.path.join(out, "sheet.svg"), "w") as fh:
        fh.write("".join(parts))
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, "sheet.png"), os.path.join(out, "sheet.svg")], check=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the screen store's layout dictionary, assets/layouts/depositary.json.

make_templates.py [OUT]   (default: assets/layouts/depositary.json)

Each template is described below as it is arranged: the placed things with
their registration points, scales and frame counts. Sizes come from the art
(the SVG canvas is a picture's untrimmed frame), and the derived keys follow
the layout-tree rules: `dxX`, `dyY` are the registration point plus the origin
of the thing's own bounds (or of its "hint" child's), `w`, `h` the bounds with
the scale applied. Positions are top-left corners at 1364 x 768 unless a thing
is registered elsewhere (the stars at their centre, the outro arm at its
shoulder pivot).

Check a change with tools/layouts/mock_templates.py.
"""

import json
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
STORES = ("depositary", "depositary_game")

sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from make_screens import SHOULDER, ARM_PIVOT  # noqa: E402

# Generic class names of plain containers and text fields; they name no picture.
CLIP = "MovieClip"
TEXT = "TextField"
SCREEN = (1364, 768)

FONT = "Rumpelstiltskin Regular"
WHITE = 16777215
SHADOW = {"class": "DropShadowFilter", "distance": 1, "angle": 44.999253346524966, "color": 0, "alpha": 1,
          "blurX": 1, "blurY": 1, "strength": 1, "quality": 1, "inner": False, "knockout": False,
          "hideObject": False}


def art_size(cls):
    """Canvas size of a picture, or of the first picture of a sequence."""
    for store in STORES:
        folder = os.path.join(ART, store)
        for name in (cls + ".svg", cls + "0001.svg"):
            path = os.path.join(folder, name)
            if os.path.exists(path):
                root = ET.parse(path).getroot()
                return float(root.get("width")), float(root.get("height"))
    raise SystemExit("no picture for class " + cls)


def frames_of(cls):
    n = 0
    for store in STORES:
        for f in os.listdir(os.path.join(ART, store)):
            stem = f[:-4] if f.endswith(".svg") else None
            if stem and stem.startswith(cls) and stem[len(cls):].isdigit() and len(stem) - len(cls) == 4:
                n += 1
    return max(n, 1)


class Node:
    """One placed thing while it is being described."""

    def __init__(self, kind, name, cls, x=0, y=0, sx=1, sy=1, shape=None, children=(), text=None):
        self.kind, self.name, self.cls = kind, name, cls
        self.x, self.y, self.sx, self.sy = x, y, sx, sy
        self.shape = shape          # (x, y, w, h) of the thing's own drawing, in its own coordinates
        self.children = list(children)
        self.text = text
        self.nf = 1

    def bounds(self):
        """The thing's own bounds in its own coordinates, unscaled."""
        rects = []
        if self.shape:
            rects.append(self.shape)
        for c in self.children:
            bx, by, bw, bh = c.bounds()
            rects.append((c.x + bx * c.sx, c.y + by * c.sy, bw * c.sx, bh * c.sy))
        if not rects:
            return (0, 0, 0, 0)
        x0 = min(r[0] for r in rects)
        y0 = min(r[1] for r in rects)
        x1 = max(r[0] + r[2] for r in rects)
        y1 = max(r[1] + r[3] for r in rects)
        return (x0, y0, x1 - x0, y1 - y0)

    def origin(self):
        hints = [c for c in self.children if c.name == "hint"]
        if hints:
            h = hints[-1]
            hx, hy, _, _ = h.bounds()
            origins = {(c.x + c.bounds()[0] * c.sx, c.y + c.bounds()[1] * c.sy) for c in hints}
            assert len(origins) == 1, self.name + ": its hints disagree on the corner"
            return (h.x + hx * h.sx, h.y + hy * h.sy)
        bx, by, _, _ = self.bounds()
        return (bx, by)

    def record(self):
        ox, oy = self.origin()
        _, _, bw, bh = self.bounds()
        rec = {"t": self.kind, "n": self.name, "cl": self.cls, "x": num(self.x), "y": num(self.y),
               "dxX": num(self.x + ox), "dyY": num(self.y + oy), "w": num(bw * self.sx), "h": num(bh * self.sy),
               "sx": num(self.sx), "sy": num(self.sy), "r": 0}
        if self.kind == 0:
            rec["nf"] = self.nf
            rec["pr"] = {}
            rec["ch"] = [c.record() for c in self.children]
        elif self.kind == 2:
            size, align, txt = self.text
            rec.update({"fn": FONT, "fs": size, "fc": WHITE, "fa": align, "txt": txt, "ff": [dict(SHADOW)]})
        return rec


def num(v):
    v = round(v, 6)
    return int(v) if v == int(v) else v


def picture(name, cls, x, y, scale=1, art=(0, 0), hints=None, frames=None):
    """A placed clip of a picture class; `hints` are (x, y, w, h) rectangles in its own coordinates."""
    w, h = art_size(cls)
    node = Node(0, name, cls, x, y, scale, scale, shape=(art[0], art[1], w, h))
    for hx, hy, hw, hh in hints or ():
        node.children.append(plain("hint", hx, hy, hw, hh))
    node.nf = frames if frames is not None else 1
    if node.nf != frames_of(cls):
        raise SystemExit("%s has %d pictures, not %d" % (cls, frames_of(cls), node.nf))
    return node


def framed(name, cls, x, y):
    """A picture whose "hint" covers exactly its frame."""
    w, h = art_size(cls)
    return picture(name, cls, x, y, hints=[(0, 0, w, h)])


def button(name, cls, x, y, scale=1):
    w, h = art_size(cls)
    return Node(1, name, cls, x, y, scale, scale, shape=(0, 0, w, h))


def plain(name, x, y, w, h):
    """A plain one-frame clip with a rectangle of its own (a hint or a slot)."""
    return Node(0, name, CLIP, x, y, shape=(0, 0, w, h))


def text(name, x, y, w, h, size, align, txt):
    return Node(2, name, TEXT, x, y, shape=(0, 0, w, h), text=(size, align, txt))


def screen_hint():
    return plain("hint", 0, 0, SCREEN[0], SCREEN[1])


class Names:
    """Automatic instance names, unique over the dictionary."""

    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return "instance%d" % self.n


def template(names, key, elements, hint_beside=False):
    form = Node(0, "form", CLIP, children=elements)
    root = Node(0, names(), key, children=[form] + ([screen_hint()] if hint_beside else []))
    return root


def main_menu():
    return [
        framed("bg", "AssetSelectLevelBg", 0, 0),
        picture("bear", "AssetMainMenuBg", 130, 186),
        button("play_btn", "AssetPlayBtn", 800, 290),
        button("top_score_btn", "AssetTopScore2Btn", 660, 560),
        button("settings_btn", "AssetSettingsBtn", 1010, 560),
        button("facebook_btn", "AssetGameFb", 1264, 624),
        button("twitter_btn", "AssetTw", 0, 624),
        picture("title", "AssetGameTittle", 430, 44, scale=0.8),
        screen_hint(),
    ]


def settings():
    return [
        picture("bg", "AssetSettingsBg", 352, 150),
        picture("m1", "AssetToggleSwitch", 498, 338, frames=2),
        picture("m2", "AssetToggleSwitch", 784, 338, frames=2),
        picture("icon1", "AssetIconMusic", 489, 232),
        picture("icon2", "AssetSoundIcon", 775, 232),
        button("credits_btn", "AssetUniversalBtn", 392, 426),
        button("language_btn", "AssetUniversalBtn", 692, 426),
        button("close_btn", "AssetCloseBtn", 952, 140),
    ]


# The credits texts are word ids: the credits screen adds their Russian and Ukrainian texts
# (src/forms/GameCreditsForm.cpp); the heading "Credits" is one of the main class's words.
CREDITS = (
    "Credits",
    "Made with care by\rthe Pogglewood team",
    "Built with SDL2, SDL2_image, SDL2_mixer,\r"
    "SDL2_ttf, Box2D, pugixml, JSON for Modern C++,\r"
    "zlib, libcurl, stb, librsvg, cairo and the Comfortaa font",
)


def credits():
    # The texts stand in the clear middle of the meadow's sky, between the clouds, and within y 128 to 640,
    # which a 8:3 display keeps; the definition holds the platform cards 10 above the bottom edge.
    return [
        framed("bg", "AssetSelectLevelBg", 0, 0),
        button("back_btn", "AssetBackBtn", 10, 10),
        text("txt1", 182, 150, 1000, 46, 50, "center", CREDITS[0]),
        text("txt2", 182, 204, 1000, 88, 45, "center", CREDITS[1]),
        text("txt3", 182, 300, 1000, 132, 45, "center", CREDITS[2]),
        button("nool", "AssetNoolBtn", 362, 628),
        button("tandril", "AssetTandrilBtn", 582, 628),
        button("dynor", "AssetDynorBtn", 802, 628),
    ]


def game():
    return [
        button("back_btn", "AssetBackBtn", 10, 10),
        text("level_txt", 110, 20, 220, 70, 50, "left", "1/10\r"),
        button("replay_btn", "AssetReplay2Btn", 1264, 10),
        text("time_txt", 1024, 20, 230, 70, 50, "right", "10:10\r"),
        screen_hint(),
        button("logo", "AssetButtonQuorvane", 1184, 682),
    ]


def lost():
    return [
        framed("bg", "AssetLostBg", 352, 80),
        button("more_games_btn", "AssetMoreGames2Btn", 771, 410),
        button("replay_btn", "AssetReplayBtn", 630, 410),
        button("back_btn", "AssetBackBtn", 492, 410),
        button("google", "AssetGooglePlay", 462, 526),
        button("ios", "AssetAppStore", 692, 526),
    ]


def complete():
    star = 75  # the stars are registered at their centre
    return [
        framed("bg", "AssetCompleteBg", 322, 60),
        # the stars and the row of buttons fill the board where the store badges below them are hidden
        button("continue_btn", "AssetNextBtn", 824, 440),
        button("more_games_btn", "AssetMoreGames2Btn", 698, 440),
        button("replay_btn", "AssetReplayBtn", 572, 440),
        button("back_btn", "AssetBackBtn", 446, 440),
        button("google", "AssetGooglePlay", 462, 546),
        button("ios", "AssetAppStore", 692, 546),
        picture("star2", "AssetStarIcon2", 607 + star, 196 + star, art=(-star, -star), frames=11),
        picture("star3", "AssetStarIcon2", 767 + star, 216 + star, art=(-star, -star), frames=11),
        picture("star1", "AssetStarIcon2", 447 + star, 216 + star, art=(-star, -star), frames=11),
    ]


def outro():
    bear = (560, 170)
    pivot = (bear[0] + SHOULDER[0], bear[1] + SHOULDER[1])  # the arm is registered at its shoulder
    px, py = ARM_PIVOT
    arm = picture("arm", "AssetBearHand", pivot[0], pivot[1], art=(-px, -py), frames=24,
                  hints=[(-px, -py, 210, 240), (-px, -py, 250, 250)])
    return [
        framed("bg", "AssetSelectLevelBg", 0, 0),
        picture("bear2", "AssetBearFunny", 300, 330),
        framed("bear", "AssetBearOutro", bear[0], bear[1]),
        button("continue_btn", "AssetNextBtn", 1264, 628),
        arm,
    ]


# Level items: 8 columns by 5 rows, inside the part of the screen that a 4:3 display keeps.
SLOT = 106
GRID = {"x": 195, "y": 110, "dx": 124, "dy": 116}


def select_level():
    slots = []
    for i in range(40):
        row, col = divmod(i, 8)
        slots.append(plain("m%d" % (i + 1), GRID["x"] + GRID["dx"] * col, GRID["y"] + GRID["dy"] * row, SLOT, SLOT))
    return [
        framed("bg", "AssetSelectLevelBg", 0, 0),
        picture("line", "AssetLine", 152, 84),
        button("back_btn", "AssetBackBtn", 10, 10),
    ] + slots + [
        button("score_btn", "AssetTopScoreBtn", 1144, 10),
        button("medals_btn", "AssetMedalsBtn", 1254, 10),
        button("google", "AssetGooglePlay", 211, 690),
        button("ios", "AssetAppStore", 441, 690),
        button("update_btn", "AssetUniversalBtn", 929, 690, scale=0.8),
        picture("ads", "AssetAds", 671, 686, scale=0.7),
        screen_hint(),
    ]


HELP = [("AssetFormHelp1", "help2", "AssetHelpInfo01")] + [
    ("AssetFormHelp%d" % (i + 2), "help1", "AssetHelpInfo%d" % p) for i, p in enumerate(range(5, 13))]
HELP_AT = (482, 90)


def build():
    names = Names()
    out = {}
    out["AssetFormMainMenu"] = template(names, "AssetFormMainMenu", main_menu())
    out["AssetFormSettings"] = template(names, "AssetFormSettings", settings(), hint_beside=True)
    out["AssetFormCredits"] = template(names, "AssetFormCredits", credits(), hint_beside=True)
    out["AssetFormGame"] = template(names, "AssetFormGame", game())
    out["AssetFormLost"] = template(names, "AssetFormLost", lost(), hint_beside=True)
    out["AssetFormComplete"] = template(names, "AssetFormComplete", complete(), hint_beside=True)
    out["AssetFormOutro"] = template(names, "AssetFormOutro", outro(), hint_beside=True)
    out["AssetFormSelectLevel"] = template(names, "AssetFormSelectLevel", select_level())
    for key, child, pic in HELP:
        out[key] = Node(0, names(), key, children=[picture(child, pic, HELP_AT[0], HELP_AT[1])])
    return {k: v.record() for k, v in out.items()}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "layouts", "depositary.json")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as fh:
        json.dump(build(), fh, ensure_ascii=False, indent=1)
        fh.write("\n")


if __name__ == "__main__":
    main()

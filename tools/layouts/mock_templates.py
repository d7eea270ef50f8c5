#!/usr/bin/env python3
"""Draws the screens from the layout dictionary, the way the screens build them.

mock_templates.py OUT_DIR [--forms FORMS.xml] [--dict DICT.json]

Every element is placed as the screens place it: at its `dxX`, `dyY` rounded,
with its scale, then moved against the visible edges by the anchors of its
screen definition. Each screen is drawn three times:

  <screen>.png       "all" (the whole 1364 x 768 area; the same on every screen shape)
  <screen>_4x3.png   "no_border" on a 4:3 display: what is left of the area (x 170 to 1194)
  <screen>_2x1.png   "no_border" on a 2:1 display (y 43 to 725)

plus sheet.png with all of them. The anchors come from --forms when given (the
game's screen definitions), else from the table below. Needs rsvg-convert.
Nothing here is part of the build.
"""

import argparse
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
sys.path.insert(0, HERE)

from ttf_metrics import Font, lay_out  # noqa: E402

FONT_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
W, H = 1364, 768

# Items and their anchors, as the screen definitions give them.
ITEMS = {
    "main_menu": ["bg", "bear", "title", "play_btn", "top_score_btn", "settings_btn",
                  ("facebook_btn", {"right": 0}), ("twitter_btn", {"left": 0})],
    "settings": ["bg", "icon1", "icon2", "txt", "close_btn", ("language_btn", {"caption": "English"}),
                 ("credits_btn", {"caption": "Credits"})],
    "credits": ["bg", ("txt1", {"size": 34}), ("txt2", {"size": 34}), ("txt3", {"size": 34}),
                ("back_btn", {"left": 10, "top": 10}), ("nool", {"bottom": 10}), ("tandril", {"bottom": 10}),
                ("dynor", {"bottom": 10})],
    "select_level": ["bg", "line", ("back_btn", {"left": 10, "top": 10}), ("score_btn", {"right": 120, "top": 10}),
                     ("medals_btn", {"right": 10, "top": 10}), "google", "ios", "update_btn", "ads"],
    "level": [("level_txt", {"left": 110, "top": 20}), ("time_txt", {"right": 110, "top": 20}),
              ("logo", {"right": 10, "bottom": 10}), ("back_btn", {"left": 10, "top": 10}),
              ("replay_btn", {"right": 10, "top": 10})],
    "complete": ["bg", "star1", "star2", "star3", "continue_btn", "replay_btn", "back_btn", "more_games_btn",
                 "google", "ios"],
    "lost": ["bg", "replay_btn", "back_btn", "more_games_btn", "google", "ios"],
    "outro": ["bg", "bear2", "bear", "arm", ("continue_btn", {"right": 10})],
}
TEMPLATE = {"main_menu": "AssetFormMainMenu", "settings": "AssetFormSettings", "credits": "AssetFormCredits",
            "select_level": "AssetFormSelectLevel", "level": "AssetFormGame", "complete": "AssetFormComplete",
            "lost": "AssetFormLost", "outro": "AssetFormOutro"}
# What the screens' code hides (full edition, in a web page).
HIDDEN = {"main_menu": {"facebook_btn", "twitter_btn"},
          "select_level": {"google", "ios", "update_btn", "ads", "line"}}

# The drawings: a screen, optionally over another one, dimmed when it is a popup.
MOCKS = [
    ("main_menu", {}),
    ("settings", {"over": "main_menu", "dim": True}),
    ("select_level", {}),
    ("level", {"bg": "AssetsGameBg1", "help": "AssetFormHelp1", "texts": {"level_txt": "01/40", "time_txt": ""}}),
    ("level_diving", {"screen": "level", "bg": "AssetsGameBg2", "help": "AssetFormHelp8",
                      "texts": {"level_txt": "08/40", "time_txt": "0:42"}}),
    ("complete", {"over": "level", "dim": True, "stars": 2}),
    ("lost", {"over": "level", "dim": True}),
    ("credits", {}),
    ("outro", {}),
]

# Visible parts of the 1364 x 768 area in "no_border".
CROPS = {"": (0, 0, W, H), "_4x3": (170, 0, 1024, H), "_2x1": (0, 42.9, W, 682.2)}


def read_forms(path):
    """Items with anchors and captions from a screen definitions document."""
    doc = ET.parse(path).getroot()
    out = {}
    for form in doc.findall("form"):
        name = form.findtext("name")
        items = []
        for it in form.find("structure") or []:
            opts = {}
            for k in ("left", "right", "top", "bottom"):
                v = it.findtext(k)
                if v not in (None, ""):
                    opts[k] = float(v)
            if it.findtext("caption"):
                opts["caption"] = it.findtext("caption")
            size = it.findtext("font/size")
            if size:
                opts["size"] = float(size)
            items.append((it.findtext("name"), opts))
        out[name] = items
    return out


def find_svg(name):
    for store in ("depositary", "depositary_game"):
        p = os.path.join(ART, store, name + ".svg")
        if os.path.exists(p):
            return p
    return None


def textures(prefix):
    """The pictures of a class, in frame order (the atlas's prefix query)."""
    names = set()
    for store in ("depositary", "depositary_game"):
        for f in os.listdir(os.path.join(ART, store)):
            if f.endswith(".svg") and not f.endswith(".rig.svg") and f.startswith(prefix):
                names.add(f[:-4])
    return sorted(names, key=lambda s: (s.lower(), s))


def svg_size(path):
    root = ET.parse(path).getroot()
    return float(root.get("width")), float(root.get("height"))


class Canvas:
    def __init__(self, out, font):
        self.out, self.font, self.parts, self.rendered = out, font, [], {}

    def image(self, name, x, y, sx=1.0, sy=1.0):
        if name not in self.rendered:
            svg = find_svg(name)
            png = os.path.join(self.out, "tex", name + ".png")
            if not os.path.exists(png):
                subprocess.run(["rsvg-convert", "-o", png, svg], check=True)
            self.rendered[name] = svg_size(svg)
        w, h = self.rendered[name]
        self.parts.append('<image x="%s" y="%s" width="%s" height="%s" preserveAspectRatio="none" href="tex/%s.png"/>'
                          % (x, y, w * sx, h * sy, name))
        return w * sx, h * sy

    def size_of(self, name):
        return svg_size(find_svg(name))

    def text(self, txt, x, y, w, h, size, color, align, shadow=True):
        lines, size = lay_out(self.font, txt, size, w, h)
        skip = self.font.line_skip(size)
        top = y + (h - skip * len(lines)) // 2
        anchor = {"left": "start", "right": "end"}.get(align, "middle")
        ax = {"start": x, "end": x + w}.get(anchor, x + w / 2.0)
        for i, line in enumerate(lines):
            base = top + i * skip + self.font.ascent(size)
            esc = line.replace("&", "&amp;").replace("<", "&lt;")
            common = ('font-family="Comfortaa" font-weight="bold" font-size="%s" text-anchor="%s" '
                      'xml:space="preserve"' % (size, anchor))
            if shadow:
                self.parts.append('<text x="%s" y="%s" %s fill="#000">%s</text>' % (ax + 0.7, base + 0.7, common, esc))
            self.parts.append('<text x="%s" y="%s" %s fill="%s">%s</text>' % (ax, base, common, color, esc))

    def dim(self):
        self.parts.append('<rect width="%d" height="%d" fill="#000" opacity="0.5"/>' % (W, H))


def place(node, opts, edges, size):
    """x, y of a built element: rounded bounds origin, then the anchors."""
    x, y = round(node["dxX"]), round(node["dyY"])
    w, h = size
    left, top, right, bottom = edges
    if "top" in opts:
        y = round(top + opts["top"])
    if "bottom" in opts:
        y = round(bottom - opts["bottom"] - h)
    if "left" in opts:
        x = round(left + opts["left"])
    if "right" in opts:
        x = round(right - opts["right"] - w)
    return x, y


def draw_screen(cv, dic, items, screen, edges, spec):
    form = next(c for c in dic[TEMPLATE[screen]]["ch"] if c["n"] == "form")
    by_name = {}
    for c in form["ch"]:
        by_name[c["n"]] = c
    below, above = [], []
    for item in items:
        name, opts = (item, {}) if isinstance(item, str) else item
        node = by_name.get(name)
        if node is None or name in HIDDEN.get(screen, ()):
            continue
        (below if name == "bg" else above).append((name, opts, node))
    game = []
    if screen == "settings":
        for slot, frame in (("m1", 0), ("m2", 1)):
            n = by_name[slot]
            game.append(("#tex", textures("AssetToggleSwitch")[frame], n["x"], n["y"]))
    if screen == "select_level":
        for i in range(40):
            n = by_name["m%d" % (i + 1)]
            cls = "AssetFormSelectLevelItemInfo" + ("Bonus" if (i + 1) % 8 == 0 else "Pack")
            frame = 5 - (i % 4) if i < 12 else (1 if i == 12 else 0)
            game.append(("#tex", textures(cls)[frame], n["x"], n["y"]))
            game.append(("#text", "%02d" % (i + 1), n["x"] - 3, n["y"] - 3, 45, 45, 28, "#666666", "center"))
    if spec.get("bg"):
        cv.image(spec["bg"], 0, 0)
    for name, opts, node in below:
        draw_element(cv, node, opts, edges, spec)
    if spec.get("help"):
        for c in dic[spec["help"]]["ch"]:
            if "help" in c["n"]:
                cv.image(textures(c["cl"])[0], c["x"], c["y"])
    for g in game:
        if g[0] == "#tex":
            cv.image(g[1], g[2], g[3])
        else:
            cv.text(g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], shadow=False)
    for name, opts, node in above:
        draw_element(cv, node, opts, edges, spec)


def draw_element(cv, node, opts, edges, spec):
    if node["t"] == 2:
        txt = spec.get("texts", {}).get(node["n"], node["txt"].rstrip("\r"))
        size = opts.get("size", node["fs"])
        x, y = place(node, opts, edges, (node["w"], node["h"]))
        # The screens do not apply a text node's filters.
        cv.text(txt, x, y, node["w"], node["h"], size, "#%06X" % node["fc"], node["fa"] or "center", shadow=False)
        return
    tex = textures(node["cl"])
    if not tex:
        return
    frame = 0
    if node["cl"] == "AssetStarIcon2":
        frame = len(tex) - 1 if int(node["n"][-1]) <= spec.get("stars", 3) else 0
    if node["cl"] == "AssetBearHand":
        frame = 5
    w, h = cv.size_of(tex[frame])
    size = (w * node["sx"], h * node["sy"])
    x, y = place(node, opts, edges, size)
    cv.image(tex[frame], x, y, node["sx"], node["sy"])
    if node["t"] == 1 and opts.get("caption"):
        cv.text(opts["caption"], x, y, size[0], size[1] - 6, opts.get("size", 40), "#FFFFFF", "center")


def compose(cv, dic, forms, mock, edges):
    screen, spec = mock
    if spec.get("over"):
        base = next(m for m in MOCKS if m[0] == spec["over"])
        compose(cv, dic, forms, base, edges)
        if spec.get("dim"):
            cv.dim()
        spec = dict(spec)
        for k in ("bg", "help"):
            spec.pop(k, None)
    real = spec.get("screen", screen)
    draw_screen(cv, dic, forms.get(real, ITEMS[real]), real, edges, spec)


def render(out, name, parts, crop):
    x, y, w, h = crop
    svg = os.path.join(out, name + ".svg")
    with open(svg, "w", encoding="utf-8") as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
                 '<rect x="-10" y="-10" width="%d" height="%d" fill="#222"/>%s</svg>'
                 % (round(w), round(h), x, y, w, h, W + 20, H + 20, "".join(parts)))
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, name + ".png"), svg], check=True)
    return round(w), round(h)


def sheet(out, names):
    k = 0.3
    cells = []
    for i, n in enumerate(names):
        cells.append((n, i))
    cw, ch = W * k, H * k
    cols = 3
    rows = len(names)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
             '<rect width="100%%" height="100%%" fill="#333"/>' % (cols * (cw + 10) + 10, rows * (ch + 10) + 10)]
    for r, n in enumerate(names):
        for c, suffix in enumerate(CROPS):
            x0, y0, w, h = CROPS[suffix]
            x, y = 10 + c * (cw + 10) + x0 * k, 10 + r * (ch + 10) + y0 * k
            parts.append('<image x="%s" y="%s" width="%s" height="%s" href="%s%s.png"/>'
                         % (x, y, w * k, h * k, n, suffix))
    parts.append("</svg>")
    with open(os.path.join(out, "sheet.svg"), "w") as fh:
        fh.write("".join(parts))
    subprocess.run(["rsvg-convert", "-o", os.path.join(out, "sheet.png"), os.path.join(out, "sheet.svg")], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--forms")
    ap.add_argument("--dict", default=os.path.join(ROOT, "assets", "layouts", "depositary.json"))
    args = ap.parse_args()
    os.makedirs(os.path.join(args.out, "tex"), exist_ok=True)
    with open(args.dict, encoding="utf-8") as fh:
        dic = json.load(fh)
    forms = read_forms(args.forms) if args.forms else {}
    font = Font(FONT_FILE)
    for mock in MOCKS:
        for suffix, crop in CROPS.items():
            x, y, w, h = crop
            edges = (x, y, x + w, y + h)
            cv = Canvas(args.out, font)
            compose(cv, dic, forms, mock, edges)
            render(args.out, mock[0] + suffix, cv.parts, crop)
    sheet(args.out, [m[0] for m in MOCKS])


if __name__ == "__main__":
    main()

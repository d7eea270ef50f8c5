#!/usr/bin/env python3
"""The layout check of the game store's layout dictionary.

check.py [FILE] [--complete] [--quiet]   (default: assets/layouts/depositary_game.json)

Errors (exit status 1): the node format (fifteen fields, kinds, instance names),
the class and count rules of every entry, each level against its row of the
level table and each figure against the figure table, and the fairness rules
(joint points inside their bodies, hooks on platforms, nothing overlapping at
the start that should not, everything inside the level, touch areas free,
walking pigs fenced in, cannon racks off the food's way into an eater).
Entries not written yet are listed; with --complete they are errors. The
totals (class and key counts) are a report only.
"""

import json
import math
import os
import sys
import xml.etree.ElementTree as ET
from collections import Counter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import classes as C  # noqa: E402
import geometry as G  # noqa: E402
import tables  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DICTIONARY = os.path.join(ROOT, "assets", "layouts", "depositary_game.json")
PACKS = os.path.join(ROOT, "assets", "data", "packs.xml")
SCREEN_LAYOUTS = os.path.join(ROOT, "assets", "layouts", "depositary.json")

FIELDS = ("t", "n", "cl", "x", "y", "dxX", "dyY", "w", "h", "sx", "sy", "r", "nf", "pr", "ch")
LEFT, RIGHT, BOTTOM = -50, 1414, 818
EPS = 0.5  # touching within half a pixel counts as touching


def pack_levels(path=PACKS):
    """Level id -> clip name, for every level with a clip."""
    out = {}
    for level in ET.parse(path).getroot().iter("level"):
        ident, clip = level.find("id"), level.find("level")
        if ident is not None and clip is not None and (clip.text or "").strip():
            out[int(ident.text)] = clip.text.strip()
    return out


def help_areas(packs=PACKS, layouts=SCREEN_LAYOUTS):
    """Level id -> the rectangles (x0, y0, x1, y1) of the help pictures the level screen lays over it."""
    with open(layouts, encoding="utf-8") as f:
        screens = json.load(f)
    out = {}
    for level in ET.parse(packs).getroot().iter("level"):
        ident, helps = level.find("id"), level.find("help")
        if ident is None or helps is None or not (helps.text or "").strip():
            continue
        pictures = (screens.get(helps.text.strip()) or {}).get("ch") or []
        out[int(ident.text)] = [(c["x"], c["y"], c["x"] + c["w"], c["y"] + c["h"]) for c in pictures
                                if all(isinstance(c.get(k), (int, float)) for k in ("x", "y", "w", "h"))]
    return out


def check_help_areas(key, leaves, areas, report):
    """The help picture stays over the level while it is played: nothing of the level may lie under it."""
    for leaf in leaves:
        x0, y0, x1, y1 = leaf.extent()
        for ax0, ay0, ax1, ay1 in areas:
            if x0 < ax1 and x1 > ax0 and y0 < ay1 and y1 > ay0:
                report.error(key, "%s lies under the help picture (x %.0f..%.0f, y %.0f..%.0f)"
                             % (leaf.label(), ax0, ax1, ay0, ay1))


class Body:
    """One physics body of a leaf as it stands when the level starts."""

    def __init__(self, leaf, shapes, solid, dynamic, role=""):
        self.leaf, self.shapes, self.solid, self.dynamic, self.role = leaf, shapes, solid, dynamic, role

    def inside(self, px, py):
        return max(s.inside(px, py) for s in self.shapes)


class Leaf:
    def __init__(self, index, node):
        self.index = index
        self.node = node
        self.pr = node.get("pr") or {}
        self.class_name = self.pr.get("className", "")
        self.short = C.short_name(self.class_name)
        self.name = node.get("n", "")
        self.x, self.y = node.get("x", 0), node.get("y", 0)
        self.w, self.h, self.r = node.get("w", 0), node.get("h", 0), node.get("r", 0)

    def key(self, name):
        return self.pr.get(name, C.KEYS.get(self.short, {}).get(name))

    def label(self):
        return "%s %s at (%g, %g)" % (self.short, self.name, self.x, self.y)

    def group(self):
        return self.pr.get("group", C.DEFAULT_GROUP.get(self.short, 0))

    def star_start(self):
        if self.short != "MovingStar":
            return self.x, self.y
        a = math.radians(self.r)
        length = self.w
        sx, sy = self.x - length / 2 * math.cos(a), self.y - length / 2 * math.sin(a)
        ex, ey = self.x + length / 2 * math.cos(a), self.y + length / 2 * math.sin(a)
        p = self.key("initProgress") or 0
        e = 2 * p * p if p < 0.5 else 1 - (-2 * p + 2) ** 2 / 2  # quadratic in-out
        return sx + (ex - sx) * e, sy + (ey - sy) * e

    def bodies(self):
        s, x, y, w, h, r = self.short, self.x, self.y, self.w, self.h, self.r
        if C.is_platform(s) or s == "Chain":
            table = C.ROCK if s in C.ROCK else C.WOOD if s in C.WOOD else {"Chain": (None, False, False)}
            _, circle, sensor = table[s]
            shape = G.Circle(x, y, w / 2) if circle else G.Poly.box(x, y, w, h, r)
            dynamic = bool(self.key("isDynamic")) or s == "Chain"
            return [Body(self, [shape], not sensor, dynamic, "platform")]
        if s in C.FOOD_RADIUS:
            return [Body(self, [G.Circle(x, y, C.FOOD_RADIUS[s])], True, True, "food")]
        if s in C.FOOD_BOX:
            bw, bh = C.FOOD_BOX[s]
            return [Body(self, [G.Poly.box(x, y, bw, bh, r)], True, True, "food")]
        if s == "Hero":
            dynamic = bool(self.key("isDynamic"))
            return [Body(self, [G.Circle(x, y, 45)], dynamic, dynamic, "hero"),
                    Body(self, [G.Circle(x, y, 120)], False, False, "mouth")]
        if s in ("Pig", "CrazyPig"):
            out = [Body(self, [G.Poly.box(x, y, 78, 39, r, 0, -19.5)], True, True, "pig"),
                   Body(self, [G.Circle(x, y, 39)], True, True, "pig")]
            if s == "CrazyPig":
                out.append(Body(self, [G.Poly.box(x, y, 768, 51)], False, False, "sensor"))
            return out
        if s == "Juicer":
            return [Body(self, [G.Poly.box(x, y, 70, 45, r, 0, 25)], False, False, "juicer")]
        if s in ("StandingStar", "MovingStar"):
            sx, sy = self.star_start()
            return [Body(self, [G.Circle(sx, sy, 30)], False, False, "star")]
        if s == "Tramplin":
            return [Body(self, [G.Poly.box(x, y, 77, 50, r)], True, False, "mech"),
                    Body(self, [G.Poly.box(x, y - 31.5, 77, 13)], False, False, "sensor")]
        if s == "Cushion":
            return [Body(self, [G.Circle(x, y, 51)], False, False, "mech")]
        if s == "Fan":
            out = [Body(self, [G.Circle(x, y, 38)], False, False, "mech")]
            if self.key("isTurnOn"):
                dx = -110 if self.key("inverted") else 110
                out.append(Body(self, [G.Poly.box(x, y, 220, h, r, dx, 0)], False, False, "sensor"))
            return out
        if s == "Cannon":
            return [Body(self, [G.Poly.box(x, y, w, h, r)], False, False, "gun"),
                    Body(self, [G.Poly.box(x, y, 52, 52, 0, 0, 20)], True, False, "rack")]
        if s == "PulleyLink":
            return [Body(self, [G.Circle(x, y, 10)], False, False, "sensor")]
        return []

    def extent(self):
        """Bounds of what the leaf occupies (joints: their point; moving stars: the whole path)."""
        boxes = [shape.bounds() for body in self.bodies() for shape in body.shapes if body.role != "sensor"
                 and body.role != "mouth"]
        if self.short == "MovingStar":
            a = math.radians(self.r)
            for sign in (-1, 1):
                px, py = self.x + sign * self.w / 2 * math.cos(a), self.y + sign * self.w / 2 * math.sin(a)
                boxes.append((px - 30, py - 30, px + 30, py + 30))
        if not boxes:
            boxes = [(self.x, self.y, self.x, self.y)]
        return G.union(boxes)


class Report:
    def __init__(self):
        self.errors, self.notes = [], []

    def error(self, entry, text):
        self.errors.append("%s: %s" % (entry, text))

    def note(self, text):
        self.notes.append(text)


def _is_number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def check_format(key, root, report, names):
    def node_check(node, where, is_root):
        missing = [f for f in FIELDS if f not in node]
        if missing:
            report.error(key, "%s lacks %s" % (where, ", ".join(missing)))
            return
        extra = [f for f in node if f not in FIELDS]
        if extra:
            report.error(key, "%s has fields no node of this dictionary has: %s" % (where, ", ".join(extra)))
        if node["t"] != 0 or node["nf"] != 1:
            report.error(key, "%s: t must be 0 and nf 1" % where)
        for f in ("x", "y", "dxX", "dyY", "w", "h", "sx", "sy", "r"):
            if not _is_number(node[f]):
                report.error(key, "%s: %s is not a number" % (where, f))
                return
        if not isinstance(node["pr"], dict) or not isinstance(node["ch"], list):
            report.error(key, "%s: pr must be an object and ch an array" % where)
            return
        if node["sx"] < 0 or node["sy"] < 0:
            report.error(key, "%s: negative scale" % where)
        if not -180 <= node["r"] <= 180:
            report.error(key, "%s: rotation %g outside -180..180" % (where, node["r"]))
        name = node["n"]
        if name in names:
            report.error(key, "%s: instance name %s is also used by %s" % (where, name, names[name]))
        names[name] = key
        plain = name.startswith("instance") and name[8:].isdigit()
        component = name.startswith("__id") and name.endswith("_") and name[4:-1].isdigit()
        params = node["pr"]
        is_component = "componentInspectorSetting" in params
        if is_root:
            if (node["x"], node["y"], node["r"], node["sx"], node["sy"]) != (0, 0, 0, 1, 1) or params:
                report.error(key, "the root must lie at 0, 0 unturned and unscaled with empty pr")
            if node["cl"] != key:
                report.error(key, "the root's cl must be its entry key")
            if not plain:
                report.error(key, "the root's name %s is not 'instance' and digits" % name)
            return
        if node["ch"]:
            report.error(key, "%s has children" % where)
        if is_component and not component:
            report.error(key, "%s: a component leaf is named '__id', digits and '_', not %s" % (where, name))
        if not is_component and not plain:
            report.error(key, "%s: a plain leaf is named 'instance' and digits, not %s" % (where, name))
        if not is_component and set(params) - {"className"} and not (
                set(params) == {"className", "inverted"} and params["className"] == "game.mech.Cushion"):
            report.error(key, "%s: a plain leaf carries only className (a cushion also inverted)" % where)
        if is_component:
            if params["componentInspectorSetting"] is not False:
                report.error(key, "%s: componentInspectorSetting must be false" % where)
            engine = [k for k in C.ENGINE_KEYS if k in params]
            if params.get("className") == "game.mech.Cannon":
                if engine or set(params) != {"className", "componentInspectorSetting", "shotVelocity"}:
                    report.error(key, "%s: a cannon carries only componentInspectorSetting and shotVelocity"
                                 % where)
            elif len(engine) != len(C.ENGINE_KEYS):
                report.error(key, "%s: a component leaf carries all engine keys (%s missing)"
                             % (where, ", ".join(k for k in C.ENGINE_KEYS if k not in params)))

    node_check(root, "root", True)
    for i, child in enumerate(root.get("ch") or []):
        if isinstance(child, dict):
            node_check(child, "leaf %d (%s)" % (i, child.get("n", "?")), False)
        else:
            report.error(key, "leaf %d is not an object" % i)


def _diff(expected, got):
    lines = []
    for name in sorted(set(expected) | set(got)):
        if expected.get(name, 0) != got.get(name, 0):
            lines.append("%s %d, table %d" % (name, got.get(name, 0), expected.get(name, 0)))
    return lines


def check_level(key, level_id, row, leaves, report):
    counts = Counter(leaf.short for leaf in leaves)
    problems = []
    if len(leaves) != row["leaves"]:
        problems.append("leaves %d, table %d" % (len(leaves), row["leaves"]))
    for label, got, want in (("standing stars", counts["StandingStar"], row["standing"]),
                             ("moving stars", counts["MovingStar"], row["moving"]),
                             ("rock pieces", sum(counts[c] for c in C.ROCK), row["rock"]),
                             ("wood pieces", sum(counts[c] for c in C.WOOD), row["wood"]),
                             ("heroes", counts["Hero"], 1)):
        if got != want:
            problems.append("%s %d, table %d" % (label, got, want))
    foods = {c: n for c, n in counts.items() if c in C.FOOD_RADIUS or c in C.FOOD_BOX}
    problems += _diff(row["food"], foods)
    others = {c: n for c, n in counts.items() if not (c in foods or C.is_platform(c) or c in (
        "Hero", "StandingStar", "MovingStar"))}
    problems += _diff(row["others"], others)
    for p in problems:
        report.error(key, "level %d: %s" % (level_id, p))


def check_level_rules(key, leaves, report):
    counts = Counter(leaf.short for leaf in leaves)
    if counts["Hero"] != 1:
        report.error(key, "%d Hero leaves, a level has exactly one" % counts["Hero"])
    if counts["StandingStar"] + counts["MovingStar"] != 3:
        report.error(key, "%d stars, a level has exactly three" % (counts["StandingStar"] + counts["MovingStar"]))
    if not any(counts[c] for c in C.GOOD_FOOD):
        report.error(key, "no good food")
    if not 8 <= len(leaves) <= 58:
        report.error(key, "%d leaves, a level has 8 to 58" % len(leaves))
    for leaf in leaves:
        if leaf.short in C.DIVING_ONLY:
            report.error(key, "%s belongs in figures only" % leaf.label())


def check_figure(key, row, leaves, report):
    _, count, contents, (ew, eh) = row
    got = Counter(leaf.short for leaf in leaves)
    if len(leaves) != count:
        report.error(key, "leaves %d, table %d" % (len(leaves), count))
    for p in _diff(contents, got):
        report.error(key, p)
    if not 3 <= len(leaves) <= 9:
        report.error(key, "%d leaves, a figure has 3 to 9" % len(leaves))
    for leaf in leaves:
        if leaf.short not in C.DIVING_ONLY and leaf.short not in C.FIGURE_FOOD:
            report.error(key, "%s cannot stand in a figure" % leaf.label())
        if leaf.short in ("FallPig", "CrazyFallPig") and leaf.r != 0:
            report.error(key, "%s: pigs in figures are not turned" % leaf.label())
    if leaves:
        x0, y0, x1, y1 = G.union([(l.x - l.w / 2, l.y - l.h / 2, l.x + l.w / 2, l.y + l.h / 2) for l in leaves])
        w, h = x1 - x0, y1 - y0
        if abs(w - ew) > 0.25 * ew or abs(h - eh) > 0.25 * eh:
            report.note("%s: extent %.0f x %.0f, table %d x %d" % (key, w, h, ew, eh))


def _joined_pairs(leaves, bodies):
    """Pairs of leaves that a pin or weld joins (their contacts are ignored)."""
    pairs = set()
    for j in leaves:
        if j.short in C.JOINTS:
            under = [b.leaf.index for b in bodies if b.inside(j.x, j.y) > 0]
            for a in under:
                for b in under:
                    if a != b:
                        pairs.add((a, b))
    return pairs


def check_fairness(key, leaves, report):
    bodies = [b for leaf in leaves for b in leaf.bodies()]
    # Joint points.
    for j in leaves:
        if j.short in C.JOINTS:
            under = [b for b in bodies if b.inside(j.x, j.y) > 0]
            if not under:
                report.error(key, "%s lies over no body" % j.label())
            elif len(under) > 2:
                report.error(key, "%s lies over %d bodies (%s); a joint joins one or two"
                             % (j.label(), len(under), ", ".join(b.leaf.short for b in under)))
            for b in under:
                if b.inside(j.x, j.y) < 1:
                    report.error(key, "%s is %.2f px inside %s; keep it 1 px inside"
                                 % (j.label(), b.inside(j.x, j.y), b.leaf.label()))
        if j.short == "PulleyHook":
            on = [b for b in bodies if b.role == "platform" and b.inside(j.x, j.y) >= 1]
            if not on:
                report.error(key, "%s is not over a platform" % j.label())
    # Stars free of collectors, food free of eaters.
    collectors = [b for b in bodies if b.role in ("food", "hero", "pig")]
    for star in (b for b in bodies if b.role == "star"):
        for c in collectors:
            if any(G.depth(s, t) > -EPS for s in star.shapes for t in c.shapes):
                report.error(key, "%s starts overlapped by %s" % (star.leaf.label(), c.leaf.label()))
    eaters = [b for b in bodies if b.role in ("hero", "pig", "juicer", "rack")]
    for food in (b for b in bodies if b.role == "food"):
        for e in eaters:
            if any(G.depth(s, t) > -EPS for s in food.shapes for t in e.shapes):
                report.error(key, "%s starts touching %s" % (food.leaf.label(), e.leaf.label()))
    # Solid pieces that overlap at the start (static against static cannot collide).
    joined = _joined_pairs(leaves, bodies)
    solids = [b for b in bodies if b.solid]
    for i, a in enumerate(solids):
        for b in solids[i + 1:]:
            if a.leaf is b.leaf or not (a.dynamic or b.dynamic):
                continue
            if (a.leaf.index, b.leaf.index) in joined:
                continue
            d = max(G.depth(s, t) for s in a.shapes for t in b.shapes)
            if d > EPS:
                report.error(key, "%s and %s overlap by %.1f px" % (a.leaf.label(), b.leaf.label(), d))
    # Inside the level.
    for leaf in leaves:
        x0, y0, x1, y1 = leaf.extent()
        if x0 < LEFT or x1 > RIGHT or y1 > BOTTOM:
            report.error(key, "%s reaches outside x %d..%d, y < %d (%.0f..%.0f, bottom %.0f)"
                         % (leaf.label(), LEFT, RIGHT, BOTTOM, x0, x1, y1))
    check_touch_areas(key, leaves, report)
    check_pig_walks(key, leaves, bodies, report)
    check_racks(key, bodies, report)


def _touch_shapes(leaf):
    """Where a touchable leaf takes touches."""
    if C.is_wood(leaf.short):
        out = [G.Circle(leaf.x, leaf.y, leaf.w / 2)] if C.WOOD[leaf.short][1] else [
            G.Poly.box(leaf.x, leaf.y, leaf.w, leaf.h, leaf.r)]
        if leaf.h <= 25.8 and not C.WOOD[leaf.short][1] and leaf.short != "WoodSquare40":
            inset = 25.6 if leaf.w >= 51.2 else 0
            out.append(G.Poly.box(leaf.x, leaf.y, leaf.w - 2 * inset, 3 * leaf.h, leaf.r))
        return out, leaf.group()
    if leaf.short == "TouchableRevoluteJoint":
        return [G.Poly.box(leaf.x, leaf.y, 30, 30, leaf.r)], 6
    if C.is_platform(leaf.short) and leaf.pr.get("touchable") is True:
        return [G.Poly.box(leaf.x, leaf.y, leaf.w, leaf.h, leaf.r)], leaf.group()
    return [], 0


def check_touch_areas(key, leaves, report):
    for mech in leaves:
        if mech.short not in ("Cushion", "Tramplin", "Fan"):
            continue
        if mech.short == "Cushion":
            area = G.Poly.box(mech.x, mech.y, int(mech.h), int(mech.h))
        elif mech.short == "Fan":
            area = G.Poly.box(mech.x, mech.y, int(mech.h), int(mech.h))
        else:
            x0, y0, x1, y1 = G.Poly.box(mech.x, mech.y, 77, 50, mech.r).bounds()
            area = G.Poly.box((x0 + x1) / 2, (y0 + y1) / 2, int(x1 - x0), int(y1 - y0))
        area_group = mech.group() + 1
        for other in leaves:
            shapes, group = _touch_shapes(other)
            if not shapes or other is mech:
                continue
            if group > area_group or (group == area_group and other.index > mech.index):
                if any(G.depth(area, s) > EPS for s in shapes):
                    report.error(key, "the touch area of %s is covered by %s" % (mech.label(), other.label()))


def check_pig_walks(key, leaves, bodies, report):
    turners = [b for b in bodies if (b.role == "platform" and not b.leaf.key("isInvisForPig"))
               or b.role in ("gun", "rack", "juicer", "hero", "pig") or (b.role == "mech" and b.solid)]
    for pig in leaves:
        if pig.short not in ("Pig", "CrazyPig") or pig.key("isStanding"):
            continue
        for side, sign in (("left", -1), ("right", 1)):
            found = False
            for line in (pig.y - 30, pig.y - 10):
                for b in turners:
                    if b.leaf is pig:
                        continue
                    for s in b.shapes:
                        span = s.span(line)
                        if span and ((sign < 0 and span[0] < pig.x - 39 and span[1] > LEFT) or
                                     (sign > 0 and span[1] > pig.x + 39 and span[0] < RIGHT)):
                            found = True
            if not found:
                report.error(key, "%s has nothing to turn at on its %s" % (pig.label(), side))


def check_racks(key, bodies, report):
    racks = [b for b in bodies if b.role == "rack"]
    eaters = [b for b in bodies if b.role in ("pig", "juicer") or (b.role == "hero")]
    reach = max(C.FOOD_RADIUS.values())
    for rack in racks:
        for e in eaters:
            if e.role == "juicer":
                zone = e.shapes[0]
                hit = G.depth(zone, rack.shapes[0]) > -reach
            else:
                zone = G.Circle(e.leaf.x, e.leaf.y, (45 if e.role == "hero" else 39) + 2 * reach)
                hit = G.depth(zone, rack.shapes[0]) > 0
            if hit:
                report.error(key, "the rack of %s lies in the way of food into %s"
                             % (rack.leaf.label(), e.leaf.label()))
                break


def check(dictionary, levels=None, complete=False, helps=None):
    """A Report over a whole dictionary (levels: level id -> clip of the pack table; helps: level id -> the
    help pictures' rectangles, by default those of the pack when its levels are checked)."""
    report = Report()
    if helps is None:
        helps = help_areas() if levels is None else {}
    levels = pack_levels() if levels is None else levels
    if not isinstance(dictionary, dict):
        report.error("dictionary", "is not a JSON object")
        return report
    rows = tables.level_rows()
    figures = {row[0]: row for row in tables.FIGURES}
    level_of = {clip: ident for ident, clip in levels.items()}
    names = {}
    class_counts, key_counts = Counter(), Counter()
    for key, root in dictionary.items():
        if not isinstance(root, dict):
            report.error(key, "is not a node")
            continue
        check_format(key, root, report, names)
        leaves = [Leaf(i, n) for i, n in enumerate(root.get("ch") or []) if isinstance(n, dict)]
        for leaf in leaves:
            if leaf.class_name not in C.REGISTERED:
                report.error(key, "leaf %s names class '%s', which the game does not register"
                             % (leaf.name, leaf.class_name))
            class_counts[leaf.short] += 1
            for k in leaf.pr:
                key_counts[k] += 1
        if any(leaf.class_name not in C.REGISTERED for leaf in leaves):
            continue
        if key in level_of:
            ident = level_of[key]
            check_level_rules(key, leaves, report)
            if ident in rows:
                check_level(key, ident, rows[ident], leaves, report)
            check_fairness(key, leaves, report)
            check_help_areas(key, leaves, helps.get(ident, []), report)
        elif key in figures:
            check_figure(key, figures[key], leaves, report)
        else:
            report.error(key, "is neither a level of the pack table nor a figure clip")
    missing = [clip for _, clip in sorted(levels.items()) if clip not in dictionary]
    missing += [clip for clip in figures if clip not in dictionary]
    if missing:
        text = "not written yet: %d of %d entries (%s)" % (len(missing), len(levels) + len(figures),
                                                           ", ".join(missing))
        if complete:
            report.error("dictionary", text)
        else:
            report.note(text)
    report.note("totals: %d entries, %d leaves (%d plain, %d component); a full dictionary has %d, %d (%d, %d)" % (
        len(dictionary), sum(class_counts.values()), key_counts["className"] - key_counts["componentInspectorSetting"],
        key_counts["componentInspectorSetting"], tables.TOTALS["entries"], tables.TOTALS["leaves"],
        tables.TOTALS["plain"], tables.TOTALS["component"]))
    if class_counts:
        report.note("classes: " + ", ".join("%s %d" % kv for kv in sorted(class_counts.items())))
        report.note("keys: " + ", ".join("%s %d" % kv for kv in sorted(key_counts.items())))
    return report


def print_report(report, quiet=False, out=sys.stdout):
    for e in report.errors:
        print("error: " + e, file=out)
    if not quiet:
        for n in report.notes:
            print("note: " + n, file=out)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    path = args[0] if args else DICTIONARY
    with open(path, encoding="utf-8") as f:
        dictionary = json.load(f)
    report = check(dictionary, complete="--complete" in argv)
    print_report(report, "--quiet" in argv)
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""The level generator and the layout check on small fixture levels: the
format it writes, what a source may do, and each rule of the check catching
the fault it is for (and not firing on the fair case next to it)."""

import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels"))
import check as CHECK  # noqa: E402
import generate  # noqa: E402
import levelkit  # noqa: E402

FIXTURES = os.path.join(ROOT, "tests", "fixtures", "levels", "sources")
FIXTURE_LEVELS = {1: "LevelInit1Clip"}

# A fair level under a clip without a table row: the rules apply, the row does not.
BASE = """
plank("RockRect4x80", 400, 400)
plank("RockRect4x80", 900, 600)
apple(300, 387.2 - 26)
hero(1000, 600 - 12.8 - 45)
star(200, 150)
star(700, 150)
star(1200, 150)
plank("RockRect80", 1300, 400)
"""


def errors_of(source, extra_levels=None):
    leaves = levelkit.evaluate(source, "t.py")
    dictionary = {"TestClip": generate.root_node("TestClip", 9900, leaves)}
    report = CHECK.check(dictionary, levels={99: "TestClip"})
    # Cases add a leaf or a star: the count rules have their own test.
    return [e for e in report.errors if "a level has" not in e]


C_GOOD = CHECK.C.GOOD_FOOD


def errors_of_raw(source):
    leaves = levelkit.evaluate(source, "t.py")
    return CHECK.check({"TestClip": generate.root_node("TestClip", 9900, leaves)}, levels={99: "TestClip"}).errors


class Generator(unittest.TestCase):
    def setUp(self):
        self.dictionary, errors = generate.build(FIXTURES, FIXTURE_LEVELS)
        self.assertEqual(errors, [])

    def test_fixture_sources_give_checked_nodes_with_all_fifteen_fields(self):
        report = CHECK.check(self.dictionary, levels=FIXTURE_LEVELS)
        self.assertEqual(report.errors, [])
        self.assertEqual(list(self.dictionary), ["LevelInit1Clip", "ThreePigFigureClip"])
        root = self.dictionary["LevelInit1Clip"]
        for node in [root] + root["ch"]:
            self.assertEqual(list(node), list(CHECK.FIELDS))
        self.assertEqual((root["n"], root["cl"], root["pr"]), ("instance100", "LevelInit1Clip", {}))
        apple = root["ch"][4]
        self.assertEqual((apple["n"], apple["x"], apple["y"], apple["w"], apple["pr"]),
                         ("instance105", 300, 261.2, 52, {"className": "game.food.Apple"}))
        self.assertEqual(self.dictionary["ThreePigFigureClip"]["n"], "instance6100")

    def test_the_store_test_fixture_is_what_the_fixture_sources_give(self):
        with open(os.path.join(ROOT, "tests", "fixtures", "levels", "depositary_game.json"), encoding="utf-8") as f:
            self.assertEqual(f.read(), generate.dump(self.dictionary))

    def test_the_output_is_stable(self):
        again, _ = generate.build(FIXTURES, FIXTURE_LEVELS)
        self.assertEqual(generate.dump(again), generate.dump(self.dictionary))

    def test_plain_component_and_cannon_leaves(self):
        leaves = levelkit.evaluate(
            'plank("WoodRect80", 1, 2)\nplank("RockRect80", 1, 2, dynamic=True, density=0.2)\n'
            'plank("RockRect80", 1, 2, dynamic=False)\ncushion(1, 2, inverted=True)\ncushion(1, 2, power=1600)\n'
            'cannon(1, 2, r=-45)\nstar(1, 2, path=(200, 90))\nstar(1, 2, path=(200, 90), time=2)\n'
            'apple(1, 2, group=3)\nplank("WoodRect80", 1, 2, w=51.2)', "t.py")
        nodes = generate.root_node("TestClip", 200, leaves)["ch"]
        pr = [n["pr"] for n in nodes]
        names = [n["n"] for n in nodes]
        self.assertEqual(pr[0], {"className": "game.woodItems.WoodRect80"})
        self.assertEqual(names[:3], ["instance201", "__id202_", "instance203"])
        self.assertEqual(pr[1]["isDynamic"], True)
        self.assertEqual(pr[1]["density"], 0.2)
        self.assertEqual([k for k in CHECK.C.ENGINE_KEYS if k not in pr[1]], [])
        self.assertEqual(pr[1]["group"], 2)  # drawn where a plain rock piece is
        self.assertEqual(pr[3], {"className": "game.mech.Cushion", "inverted": True})
        self.assertEqual(pr[4]["pushPower"], 1600)
        self.assertEqual(pr[5], {"className": "game.mech.Cannon", "componentInspectorSetting": False,
                                 "shotVelocity": 512})
        self.assertEqual(pr[6], {"className": "game.stars.MovingStar"})
        self.assertEqual((pr[7]["movingTime"], pr[7]["initProgress"]), (2, 0))
        self.assertEqual((nodes[7]["w"], nodes[7]["r"]), (200, 90))
        self.assertEqual(pr[8]["group"], 3)
        self.assertEqual(nodes[9]["sx"], 0.5)
        report = CHECK.Report()
        CHECK.check_format("TestClip", generate.root_node("TestClip", 200, leaves), report, {})
        self.assertEqual(report.errors, [])

    def test_check_mode_fails_on_a_stale_file(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "d.json")
            with open(out, "w") as f:
                f.write("{}\n")
            argv = ["--sources", FIXTURES, "--out", out, "--check", "--quiet"]
            self.assertEqual(generate.main(argv), 1)
            with open(out, "w") as f:
                f.write(generate.dump(self.dictionary))
            self.assertEqual(generate.main(argv), 0)


class Sources(unittest.TestCase):
    REFUSED = [
        ("import os", "Import"),
        ("().__class__", "Attribute"),
        ("open(1)", "not defined"),
        ("exec('1')", "names no class"),
        ("x = 'a' * 100", "names no class"),
        ("plank = 3", "cannot be redefined"),
        ("_x = 1", "'_'"),
        ("for i in range(1000):\n    pin(1, 2)", "at most"),
        ("lambda: 1", "Lambda"),
        ("plank('Apple', 1, 2)", "not a rock or wood piece"),
        ("plank('WoodRect80', 1, 2, dynamic=1)", "True or False"),
        ("pin(1, 2, invisible=True, touchable=True)", "not both"),
        ("star(1, 2, time=2)", "need a path"),
    ]

    def test_only_the_builder_functions_numbers_and_loops_are_allowed(self):
        for source, why in self.REFUSED:
            with self.subTest(source=source):
                with self.assertRaises(levelkit.SourceError) as caught:
                    levelkit.evaluate(source, "t.py")
                self.assertIn(why, str(caught.exception))

    def test_a_loop_places_a_chain(self):
        leaves = levelkit.evaluate('top = 100\nfor i in range(4):\n    chain(500, top + 48 * i)\n', "t.py")
        self.assertEqual([(l.short, l.y) for l in leaves], [("Chain", 100), ("Chain", 148), ("Chain", 196),
                                                            ("Chain", 244)])


class Rules(unittest.TestCase):
    def test_the_base_level_is_fair(self):
        self.assertEqual(errors_of(BASE), [])

    # (what is added to the base level, an error that must appear, or None: no error at all)
    CASES = [
        ("pin(600, 100)", "lies over no body"),
        ("pin(400, 387.7)", "0.50 px inside"),
        ("pin(400, 389)", None),
        ("plank('RockRect80', 560, 300, dynamic=True)\nplank('RockRect80', 640, 300, dynamic=True)\n"
         "pin(600, 300)", None),
        ("plank('RockRect80', 560, 300, dynamic=True)\nplank('RockRect80', 640, 300, dynamic=True)",
         "overlap by"),
        ("plank('RockRect80', 560, 300, dynamic=True)\nplank('RockRect80', 640, 300, dynamic=True)\n"
         "plank('RockRect80', 600, 300)\npin(600, 300)", "lies over 3 bodies"),
        ("hook(600, 100)\nhook(700, 380)", "is not over a platform"),
        ("star(300, 340)", "overlapped by Apple"),
        ("star(1000, 480, path=(200, 0), progress=0.5)", "overlapped by Hero"),
        ("star(1000, 480, path=(200, 0))", None),
        ("apple(1000, 480)", "starts touching Hero"),
        ("apple(1300, 100)", None),
        ("plank('RockRect80', 1380, 100)", "reaches outside"),
        ("plank('RockRect80', 600, 810)", "reaches outside"),
        ("pig(900, 600 - 12.8 - 39)", "nothing to turn at"),
        ("pig(900, 600 - 12.8 - 39)\npost(750, 520)\npost(1200, 520)", None),
        ("pig(900, 600 - 12.8 - 39, standing=True)", None),
        ("cushion(700, 300)\nplank('RockRect80', 700, 320, dynamic=True, touchable=True, group=5)",
         "touch area of Cushion"),
        ("cushion(700, 250)\npin(700, 250, touchable=True)", "touch area of Cushion"),
        ("cushion(700, 250)\nplank('WoodRect80', 700, 250)", None),
        ("cannon(950, 520)", "in the way of food into Hero"),
        ("cannon(600, 250)", None),
        ("random_item(600, 100)", "figures only"),
    ]

    def test_each_rule_catches_its_fault(self):
        for extra, expected in self.CASES:
            with self.subTest(extra=extra):
                errors = errors_of(BASE + extra)
                if expected is None:
                    self.assertEqual(errors, [])
                else:
                    self.assertTrue(any(expected in e for e in errors), "\n".join(errors) or "no error")

    def test_nothing_lies_under_the_help_picture(self):
        helps = {99: [(482, 200, 882, 350)]}
        for extra, expected in [("plank('WoodRect80', 484, 286)", "lies under the help picture"),
                                ("star(880, 450, path=(220, 90))", "lies under the help picture"),
                                ("plank('WoodRect80', 430, 286)", None)]:
            with self.subTest(extra=extra):
                leaves = levelkit.evaluate(BASE + extra, "t.py")
                report = CHECK.check({"TestClip": generate.root_node("TestClip", 9900, leaves)},
                                     levels={99: "TestClip"}, helps=helps)
                errors = [e for e in report.errors if "a level has" not in e]
                if expected is None:
                    self.assertEqual(errors, [])
                else:
                    self.assertTrue(any(expected in e for e in errors), "\n".join(errors) or "no error")

    def test_a_level_is_compared_with_its_table_row(self):
        dictionary, _ = generate.build(FIXTURES, FIXTURE_LEVELS)
        root = dictionary["LevelInit1Clip"]
        with open(os.path.join(FIXTURES, "LevelInit1Clip.py")) as f:
            leaves = levelkit.evaluate(f.read() + "\napple(1300, 100)\npepper(1300, 200)\n", "t.py")
        dictionary["LevelInit1Clip"] = generate.root_node("LevelInit1Clip", 100, leaves)
        errors = CHECK.check(dictionary, levels=FIXTURE_LEVELS).errors
        self.assertIn("LevelInit1Clip: level 1: leaves 11, table 9", errors)
        self.assertIn("LevelInit1Clip: level 1: Apple 2, table 1", errors)
        self.assertIn("LevelInit1Clip: level 1: Pepper 1, table 0", errors)
        self.assertIsNotNone(root)

    def test_figures_keep_their_table_and_unturned_pigs(self):
        leaves = levelkit.evaluate("fall_pig(0, 0)\nfall_pig(-250, 100)\nham(250, 100)", "t.py")
        leaves[0].r = 10
        dictionary = {"ThreePigFigureClip": generate.root_node("ThreePigFigureClip", 6100, leaves, False)}
        errors = CHECK.check(dictionary, levels={}).errors
        self.assertIn("ThreePigFigureClip: FallPig 2, table 3", errors)
        self.assertIn("ThreePigFigureClip: Ham 1, table 0", errors)
        self.assertTrue(any("pigs in figures are not turned" in e for e in errors))

    def test_the_count_rules(self):
        leaves = levelkit.evaluate(BASE + "hero(1300, 300)\nstar(50, 50)", "t.py")
        leaves = [l for l in leaves if l.short not in C_GOOD]
        dictionary = {"TestClip": generate.root_node("TestClip", 9900, leaves)}
        errors = CHECK.check(dictionary, levels={99: "TestClip"}).errors
        for expected in ("2 Hero leaves", "4 stars", "no good food"):
            self.assertTrue(any(expected in e for e in errors), expected)
        self.assertTrue(any("7 leaves, a level has 8 to 58" in e for e in errors_of_raw(BASE.replace(
            'plank("RockRect80", 1300, 400)', ""))))

    def test_missing_entries_are_a_note_until_the_dictionary_must_be_complete(self):
        self.assertEqual(CHECK.check({}, levels=FIXTURE_LEVELS).errors, [])
        self.assertTrue(CHECK.check({}, levels=FIXTURE_LEVELS, complete=True).errors)

    def test_format_faults_are_named(self):
        dictionary, _ = generate.build(FIXTURES, FIXTURE_LEVELS)
        broken = json.loads(json.dumps(dictionary))
        level = broken["LevelInit1Clip"]
        del level["ch"][0]["sx"]
        level["ch"][1]["n"] = level["ch"][2]["n"]
        level["ch"][3]["n"] = "__id7_"
        level["ch"][4]["pr"]["className"] = "game.food.Banana"
        errors = CHECK.check(broken, levels=FIXTURE_LEVELS).errors
        for expected in ("lacks sx", "is also used by", "a plain leaf is named 'instance' and digits",
                         "which the game does not register"):
            self.assertTrue(any(expected in e for e in errors), expected + "\n" + "\n".join(errors))


if __name__ == "__main__":
    unittest.main()

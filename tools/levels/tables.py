"""What each entry of the game store's layout dictionary must hold: the row of
every puzzle level (leaves, stars, food, pigs/mechanisms/joints, platforms) and
of every figure clip (leaves, contents, extent). The layout check compares the
sources against these rows.
"""

# Level | Clip | Leaves | Stars (standing + moving) | Food | Pigs, mechanisms, joints | Platforms (rock, wood)
LEVEL_ROWS = """
| 1 | LevelInit1Clip | 9 | 3 + 0 | Apple 1 | none | 3, 1 |
| 2 | LevelInit2Clip | 16 | 2 + 1 | Coconut 1, Melon 1 | none | 6, 4 |
| 3 | LevelInit3Clip | 15 | 2 + 1 | Melon 1 | Juicer 1 | 7, 2 |
| 4 | LevelInit4Clip | 8 | 2 + 1 | Melon 1 | Cushion 1 | 2, 0 |
| 5 | LevelInit4_3Clip | 12 | 2 + 1 | Apple 1 | Juicer 1, Cushion 1, Fan 1 | 4, 0 |
| 6 | LevelInit4_4Clip | 15 | 3 + 0 | Apple 1, Pepper 1 | none | 7, 2 |
| 7 | LevelInit4_5Clip | 15 | 2 + 1 | Apple 1, Pepper 1 | CrazyPig 1, Cushion 1 | 5, 2 |
| 9 | LevelInit7_2Clip | 15 | 1 + 2 | Apple 1 | CrazyPig 1, Cannon 1 | 6, 2 |
| 10 | Level2_2Clip | 13 | 1 + 2 | Apple 1 | Tramplin 1 | 6, 1 |
| 11 | Level2Clip | 29 | 1 + 2 | Coconut 3 | CrazyPig 1, Tramplin 2 | 15, 4 |
| 12 | Level29Clip | 33 | 1 + 2 | Apple 1, Coconut 1, Fish 1, Ham 1, Melon 1 | GameWeldJoint 2, RevoluteJoint 2 | 7, 13 |
| 13 | Level3Clip | 49 | 1 + 2 | Apple 1 | CrazyPig 2, Tramplin 1 | 29, 12 |
| 14 | Level7Clip | 31 | 2 + 1 | Coconut 1 | CrazyPig 2, GameWeldJoint 1 | 18, 5 |
| 15 | Level14Clip | 31 | 2 + 1 | Apple 1 | Pig 2, CrazyPig 1, Tramplin 1 | 16, 6 |
| 17 | Level5Clip | 44 | 1 + 2 | Melon 1, Pepper 6 | CrazyPig 1, GameWeldJoint 6, RevoluteJoint 1, PulleyHook 2, PulleyLink 2 | 17, 4 |
| 18 | Level6Clip | 21 | 1 + 2 | Apple 1, Pepper 2 | Pig 3 | 7, 4 |
| 19 | Level22Clip | 34 | 2 + 1 | Apple 3, Pepper 1 | Pig 1, Tramplin 1, RevoluteJoint 4 | 15, 5 |
| 20 | Level10Clip | 28 | 2 + 1 | Apple 2, Apr 4, Ham 1, Pepper 1 | CrazyPig 1, Fan 1 | 4, 10 |
| 21 | Level9Clip | 40 | 2 + 1 | Coconut 1, Melon 1 | Pig 1, CrazyPig 3, Tramplin 1, GameWeldJoint 6, PulleyHook 2, PulleyLink 2 | 14, 5 |
| 22 | Level20Clip | 32 | 1 + 2 | Apple 1, Pepper 1 | CrazyPig 1, Cannon 1, GameWeldJoint 3, TouchableRevoluteJoint 1 | 13, 7 |
| 23 | Level1Clip | 33 | 2 + 1 | Apple 2, Pepper 1 | CrazyPig 1 | 20, 5 |
| 25 | Level34Clip | 31 | 2 + 1 | Apple 2, Pepper 2 | CrazyPig 1, Cushion 2, GameWeldJoint 2, RevoluteJoint 2 | 11, 5 |
| 26 | Level35Clip | 33 | 1 + 2 | Apple 1, Melon 1, Pepper 2 | Pig 1, CrazyPig 1, Cushion 1 | 11, 11 |
| 27 | Level12Clip | 46 | 1 + 2 | Apple 1, Coconut 2, Pepper 4 | CrazyPig 1, Juicer 1, Tramplin 1, GameWeldJoint 1, RevoluteJoint 2 | 20, 9 |
| 28 | Level21Clip | 58 | 2 + 1 | Apple 1, Coconut 1, Fish 1, Ham 1, Melon 1 | Tramplin 1, Chain 10, GameWeldJoint 1, RevoluteJoint 4, RevoluteInvisJoint 9 | 18, 6 |
| 29 | Level19Clip | 28 | 1 + 2 | Apple 1, Pepper 1 | Pig 2, CrazyPig 1, Tramplin 2 | 13, 4 |
| 30 | Level26Clip | 32 | 2 + 1 | Apple 2, Melon 1, Pepper 2 | CrazyPig 1, Cushion 1 | 13, 8 |
| 31 | Level27Clip | 22 | 2 + 1 | Melon 1, Pepper 2 | CrazyPig 1 | 7, 7 |
| 33 | Level33Clip | 25 | 1 + 2 | Apple 1, Pepper 3 | Pig 1, CrazyPig 1, Fan 3 | 6, 6 |
| 34 | Level15Clip | 32 | 2 + 1 | Apple 1, Pepper 3 | Pig 1, Cannon 1 | 16, 6 |
| 35 | Level18Clip | 31 | 1 + 2 | Apple 3 | Pig 1, Tramplin 1 | 12, 10 |
| 36 | Level17Clip | 42 | 1 + 2 | Apple 1, Pepper 2 | CrazyPig 1, Tramplin 1, Fan 1 | 10, 22 |
| 37 | Level23Clip | 49 | 1 + 2 | Apple 1, Coconut 1, Pepper 1 | Tramplin 1, Cannon 1 | 36, 4 |
| 38 | Level16Clip | 29 | 3 + 0 | Apple 3, Melon 1 | Tramplin 1, Cushion 1, Cannon 1 | 12, 6 |
| 39 | Level13Clip | 41 | 1 + 2 | Apple 1, Melon 1, Pepper 3 | Pig 1, Cushion 3, Cannon 1 | 20, 7 |
"""

# Clip, leaves, contents, extent (w, h) around the anchor.
FIGURES = [
    ("CircleFigureClip", 8, {"Ham": 8}, (231, 231)),
    ("QuadFigureClip", 8, {"Coconut": 8}, (272, 267)),
    ("WedgeFigureClip", 7, {"Fish": 7}, (427, 292)),
    ("LineFigureClip", 9, {"Apr": 9}, (36, 1234)),
    ("SLineFigureClip", 9, {"Apr": 9}, (364, 1234)),
    ("SkewLineFigureClip", 9, {"Apr": 9}, (274, 1234)),
    ("FoodCloudFigureClip", 5, {"RandomItem": 5}, (162, 146)),
    ("CircleFoodCrazyPigFigureClip", 5, {"CrazyFallPig": 1, "RandomItem": 4}, (235, 276)),
    ("CircleFoodPigFigureClip", 9, {"FallPig": 1, "RandomItem": 8}, (340, 449)),
    ("CircleHamPigFigureClip", 5, {"FallPig": 1, "Apple": 4}, (259, 379)),
    ("Complex3PigsFigureClip", 3, {"CrazyFallPig": 1, "FallPig": 2}, (610, 344)),
    ("ThreePigFigureClip", 3, {"FallPig": 3}, (617, 258)),
    ("ThreeCrazyPigFigureClip", 3, {"CrazyFallPig": 3}, (585, 317)),
]


def _counts(cell):
    out = {}
    if cell.strip() == "none":
        return out
    for part in cell.split(","):
        name, count = part.split()
        out[name] = int(count)
    return out


def level_rows():
    """Level id -> {clip, leaves, standing, moving, food, others, rock, wood}."""
    rows = {}
    for line in LEVEL_ROWS.strip().splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        level, clip, leaves, stars, food, others, platforms = cells
        standing, moving = (int(v) for v in stars.split("+"))
        rock, wood = (int(v) for v in platforms.split(","))
        rows[int(level)] = {"clip": clip, "leaves": int(leaves), "standing": standing, "moving": moving,
                            "food": _counts(food), "others": _counts(others), "rock": rock, "wood": wood}
    return rows


# Totals over the whole dictionary: a report, not a rule.
TOTALS = {"entries": 48, "nodes": 1153, "leaves": 1105, "plain": 893, "component": 212}

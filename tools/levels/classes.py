"""The level-object classes a layout leaf may name: package, family, placing
size, body shape and the layout keys each class reads.

Shared by the level builder functions (levelkit.py) and the layout check
(check.py). Sizes are the unscaled sizes at which the pictures are drawn; a leaf
placed at another size gets the ratio as its scale.
"""

# Rock and wood pieces: short name -> (placing size or None, circle, sensor).
ROCK = {
    "RockRect40": ((51.3, 25.6), False, False),
    "RockRect80": ((102.4, 25.6), False, False),
    "RockRect2x80": ((204.8, 25.6), False, False),
    "RockRect3x80": ((307.2, 25.6), False, False),
    "RockRect4x80": ((409.6, 25.6), False, False),
    "RockRect10x80": ((1024, 25.6), False, False),
    "RockRect320": ((409.6, 25.6), False, False),
    "RockSquare20": ((25.6, 25.6), False, False),
    "RockSquare40": ((51.2, 51.2), False, False),
    "RockSquare100": ((128, 128), False, False),
    "RockCircle40": ((51.2, 51.2), True, False),
    "RockCircle80": ((102, 102), True, False),
    "SolidRockRect2x80": ((102.4, 25.6), False, False),
    "SolidRockRect3x80": ((305, 25.6), False, False),
    "SolidRockRect4x80": ((409.6, 25.6), False, False),
    "SolidRockRect6x80": ((614.4, 25.6), False, False),
    "SolidRockRect8x80": ((820, 25.6), False, False),
    "InvisRect": ((26.9, 103.7), False, True),
    "TransparentRect80": ((102.4, 25.6), False, True),
    "TransparentNarrowRect200": ((200, 10), False, True),
}
WOOD = {
    "WoodRect80": ((102.4, 25.6), False, False),
    "WoodRect320": ((409.6, 25.6), False, False),
    "WoodSquare20": ((25.6, 25.6), False, False),
    "WoodSquare40": ((51.2, 51.2), False, False),
    "WoodCircle40": ((51.2, 51.2), True, False),
    "WoodCircle80": ((102, 102), True, False),
    "SolidWoodRect2x80": ((205, 25.6), False, False),
    "SolidWoodRect4x80": ((409.6, 25.6), False, False),
    "SolidWoodRect8x80": ((819.2, 25.6), False, False),
    "SolidWoodRect10x80": ((1024, 25.6), False, False),
}

# Food: short name -> circle radius, or the box that stands for a polygon body.
FOOD_RADIUS = {"Apple": 26, "Apr": 13, "Coconut": 32, "Melon": 38, "Grape": 9, "Pepper": 26, "Jelly": 30}
FOOD_BOX = {"Ham": (88, 40), "Fish": (86, 37)}
GOOD_FOOD = ("Apple", "Apr", "Coconut", "Fish", "Ham", "Melon", "Grape", "Jelly")
BAD_FOOD = ("Pepper",)

PACKAGES = {
    "game": ["Hero"],
    "game.food": list(FOOD_RADIUS) + list(FOOD_BOX),
    "game.bad": ["CrazyPig", "Pig"],
    "game.stars": ["StandingStar", "MovingStar"],
    "game.mech": ["Tramplin", "Cushion", "Chain", "Cannon", "Fan", "Juicer"],
    "game.joints": ["GameWeldJoint", "RevoluteJoint", "RevoluteInvisJoint", "PulleyHook", "PulleyLink",
                    "TouchableRevoluteJoint"],
    "game.rockItems": list(ROCK),
    "game.woodItems": list(WOOD),
    "game.diving": ["RandomItem", "FallPig", "CrazyFallPig"],
}
QUALIFIED = {short: pkg + "." + short for pkg, names in PACKAGES.items() for short in names}
REGISTERED = set(QUALIFIED.values())

DIVING_ONLY = ("RandomItem", "FallPig", "CrazyFallPig")
FIGURE_FOOD = ("Apple", "Apr", "Coconut", "Fish", "Ham")
JOINTS = ("GameWeldJoint", "RevoluteJoint", "RevoluteInvisJoint", "TouchableRevoluteJoint")
PINS = ("RevoluteJoint", "RevoluteInvisJoint", "TouchableRevoluteJoint")

# Placing sizes of everything else (the bodies of most of these do not follow the node's size).
SIZE = {
    "Hero": (124, 132),
    "StandingStar": (60.95, 58.35),
    "MovingStar": (200, 58.35),
    "Pig": (78, 78), "CrazyPig": (78, 78),
    "Juicer": (70, 45),
    "Cushion": (118, 92),
    "Tramplin": (77, 50),
    "Fan": (110.4, 108.65),
    "Cannon": (162, 105),
    "Chain": (16, 48),
    "RevoluteJoint": (24, 24), "RevoluteInvisJoint": (24, 24), "TouchableRevoluteJoint": (30, 30),
    "GameWeldJoint": (24, 24), "PulleyHook": (24, 24), "PulleyLink": (20, 20),
    "RandomItem": (52, 52), "FallPig": (78, 78), "CrazyFallPig": (78, 78),
}
for _table in (ROCK, WOOD):
    for _name, (_size, _c, _s) in _table.items():
        SIZE[_name] = _size
for _name, _r in FOOD_RADIUS.items():
    SIZE[_name] = (2 * _r, 2 * _r)
SIZE.update(FOOD_BOX)

# The z-layer a class draws at without a layout "group"; written into component leaves so that
# making a leaf a component does not move it to another layer. 0 where the class sets its own.
DEFAULT_GROUP = {name: 2 for name in list(ROCK) + list(WOOD)}
DEFAULT_GROUP.update({name: 5 for name in list(FOOD_RADIUS) + list(FOOD_BOX)})
DEFAULT_GROUP.update({"Tramplin": 3, "Cushion": 3, "Fan": 3, "Chain": 2})

# Layout keys each class reads, with their defaults.
KEYS = {name: {"isDynamic": False, "isInvisForPig": False, "density": 1} for name in list(ROCK) + list(WOOD)}
KEYS["Chain"] = {"isDynamic": False, "isInvisForPig": False, "density": 1}
KEYS["Hero"] = {"isDynamic": False}
KEYS["Pig"] = KEYS["CrazyPig"] = {"isStanding": False}
KEYS["Tramplin"] = {"pushPower": 512}
KEYS["Cushion"] = {"pushPower": 1280, "inverted": False}
KEYS["Fan"] = {"pushPower": 1280, "isTurnOn": False, "inverted": False}
KEYS["Cannon"] = {"shotVelocity": 512}
KEYS["MovingStar"] = {"movingTime": 2.5, "initProgress": 0}
# Keys written into every component leaf of a class even when they hold their default.
ALWAYS = {name: ("isDynamic",) for name in list(ROCK) + list(WOOD) + ["Chain", "Hero"]}
ALWAYS.update({"Tramplin": ("pushPower",), "Fan": ("pushPower", "isTurnOn"), "Cushion": ("pushPower",),
               "MovingStar": ("movingTime", "initProgress"), "Cannon": ("shotVelocity",)})
# The engine's own object keys of a component leaf, in their written order.
ENGINE_KEYS = ("registration", "parallaxX", "parallaxY", "offsetX", "offsetY", "radius", "view", "group",
               "touchable")


def short_name(class_name):
    return class_name.rsplit(".", 1)[-1]


def package_of(class_name):
    return class_name.rsplit(".", 1)[0] if "." in class_name else ""


def is_platform(short):
    return short in ROCK or short in WOOD


def is_wood(short):
    return short in WOOD

"""The builder functions of a level or figure source and the restricted
evaluator that runs a source with nothing else in reach.

A source is a list of calls, one placed object each, bottom of the stacking
order first: `plank("WoodRect80", 500, 400, w=102.4, r=-15)`, `pin(610, 380)`,
`star(300, 200, path=(200, 90), time=2.0)`, `pig(900, 520, crazy=True)`.
Positions are the object's centre in the 1364 x 768 level (a pig: the centre of
its wheel; a figure: offsets from its anchor); `r` is degrees, clockwise.
Simple assignments, arithmetic and `for i in range(n):` loops are allowed;
imports, attributes and names starting with "_" are not.
"""

import ast

import classes as C


# Instance names are numbered in blocks of 100 per entry.
MAX_LEAVES = 99


class SourceError(Exception):
    pass


class Leaf:
    """One placed object: class, place, size and the layout keys given."""

    def __init__(self, short, x, y, w=None, h=None, r=0, keys=None, engine=None, line=0):
        if short not in C.QUALIFIED:
            raise SourceError("unknown class '%s'" % short)
        size = C.SIZE.get(short, (20, 20))
        self.short = short
        self.class_name = C.QUALIFIED[short]
        self.x, self.y = _num(x, "x"), _num(y, "y")
        self.w = _num(size[0] if w is None else w, "w")
        self.h = _num(size[1] if h is None else h, "h")
        self.r = _num(r, "r")
        self.keys = dict(keys or {})      # class keys given by the source
        self.engine = dict(engine or {})  # engine keys given by the source ("group", "touchable")
        self.line = line

    def is_component(self):
        if self.short == "Cannon":
            return True
        if self.engine:
            return True
        defaults = C.KEYS.get(self.short, {})
        for key, value in self.keys.items():
            if self.short == "Cushion" and key == "inverted":
                continue  # a plain cushion leaf may carry it
            if value != defaults.get(key):
                return True
        return False

    def params(self):
        pr = {"className": self.class_name}
        if not self.is_component():
            if self.keys.get("inverted"):
                pr["inverted"] = True
            return pr
        pr["componentInspectorSetting"] = False
        defaults = C.KEYS.get(self.short, {})
        for key in C.ALWAYS.get(self.short, ()):
            pr[key] = self.keys.get(key, defaults[key])
        for key, value in self.keys.items():
            pr[key] = value
        if self.short == "Cannon":
            return pr
        pr.update({"registration": "center", "parallaxX": 1, "parallaxY": 1, "offsetX": 0, "offsetY": 0,
                   "radius": 0, "view": "", "group": C.DEFAULT_GROUP.get(self.short, 0),
                   "touchable": C.is_wood(self.short)})
        pr.update(self.engine)
        return pr


def _num(value, what):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise SourceError("%s must be a number, not %r" % (what, value))
    return value


def _flag(value, what):
    if not isinstance(value, bool):
        raise SourceError("%s must be True or False, not %r" % (what, value))
    return value


class Kit:
    """The functions a source may call; each appends one leaf (or two, never)."""

    def __init__(self):
        self.leaves = []
        self.line = 0

    def _add(self, short, x, y, w=None, h=None, r=0, keys=None, engine=None):
        if len(self.leaves) >= MAX_LEAVES:
            raise SourceError("a source places at most %d objects" % MAX_LEAVES)
        leaf = Leaf(short, x, y, w, h, r, keys, engine, self.line)
        self.leaves.append(leaf)
        return None

    @staticmethod
    def _engine(group, touchable):
        out = {}
        if group is not None:
            out["group"] = int(_num(group, "group"))
        if touchable is not None:
            out["touchable"] = _flag(touchable, "touchable")
        return out

    # Platforms: any rock or wood piece by its class name.
    def plank(self, cls, x, y, w=None, h=None, r=0, dynamic=None, density=None, invis_for_pig=None,
              group=None, touchable=None):
        if not C.is_platform(cls):
            raise SourceError("'%s' is not a rock or wood piece" % cls)
        keys = {}
        if dynamic is not None:
            keys["isDynamic"] = _flag(dynamic, "dynamic")
        if invis_for_pig is not None:
            keys["isInvisForPig"] = _flag(invis_for_pig, "invis_for_pig")
        if density is not None:
            keys["density"] = _num(density, "density")
        return self._add(cls, x, y, w, h, r, keys, self._engine(group, touchable))

    def post(self, x, y, h=None):
        """An invisible turning post for walking pigs."""
        return self._add("InvisRect", x, y, None, h)

    def chain(self, x, y, w=None, h=None, r=0):
        return self._add("Chain", x, y, w, h, r)

    def hero(self, x, y, dynamic=None, r=0):
        keys = {} if dynamic is None else {"isDynamic": _flag(dynamic, "dynamic")}
        return self._add("Hero", x, y, None, None, r, keys)

    def food(self, cls, x, y, r=0, group=None):
        if cls not in C.FOOD_RADIUS and cls not in C.FOOD_BOX:
            raise SourceError("'%s' is not a food" % cls)
        return self._add(cls, x, y, None, None, r, None, self._engine(group, None))

    def star(self, x, y, path=None, time=None, progress=None):
        """A standing star, or with path=(length, direction in degrees) a moving one."""
        if path is None:
            if time is not None or progress is not None:
                raise SourceError("time and progress need a path")
            return self._add("StandingStar", x, y)
        if not isinstance(path, (tuple, list)) or len(path) != 2:
            raise SourceError("path is (length, direction)")
        keys = {}
        if time is not None:
            keys["movingTime"] = _num(time, "time")
        if progress is not None:
            keys["initProgress"] = _num(progress, "progress")
        return self._add("MovingStar", x, y, _num(path[0], "path length"), None, _num(path[1], "path direction"),
                         keys)

    def pig(self, x, y, crazy=False, standing=False, r=0):
        keys = {"isStanding": True} if _flag(standing, "standing") else {}
        return self._add("CrazyPig" if _flag(crazy, "crazy") else "Pig", x, y, None, None, r, keys)

    def juicer(self, x, y, r=0):
        return self._add("Juicer", x, y, None, None, r)

    def cushion(self, x, y, power=None, inverted=False, r=0, group=None):
        keys = {}
        if power is not None:
            keys["pushPower"] = _num(power, "power")
        if _flag(inverted, "inverted"):
            keys["inverted"] = True
        return self._add("Cushion", x, y, None, None, r, keys, self._engine(group, None))

    def tramplin(self, x, y, power=None, r=0, group=None):
        keys = {} if power is None else {"pushPower": _num(power, "power")}
        return self._add("Tramplin", x, y, None, None, r, keys, self._engine(group, None))

    def fan(self, x, y, power=None, on=None, inverted=False, r=0, group=None):
        keys = {}
        if power is not None:
            keys["pushPower"] = _num(power, "power")
        if on is not None:
            keys["isTurnOn"] = _flag(on, "on")
        if _flag(inverted, "inverted"):
            keys["inverted"] = True
        return self._add("Fan", x, y, None, None, r, keys, self._engine(group, None))

    def cannon(self, x, y, r=0, velocity=None):
        keys = {} if velocity is None else {"shotVelocity": _num(velocity, "velocity")}
        return self._add("Cannon", x, y, None, None, r, keys)

    def pin(self, x, y, invisible=False, touchable=False):
        if _flag(invisible, "invisible") and _flag(touchable, "touchable"):
            raise SourceError("a pin is invisible or touchable, not both")
        cls = "RevoluteInvisJoint" if invisible else "TouchableRevoluteJoint" if touchable else "RevoluteJoint"
        return self._add(cls, x, y)

    def weld(self, x, y):
        return self._add("GameWeldJoint", x, y)

    def hook(self, x, y):
        return self._add("PulleyHook", x, y)

    def wheel(self, x, y):
        return self._add("PulleyLink", x, y)

    # Figures of the diving levels.
    def random_item(self, x, y, r=0):
        return self._add("RandomItem", x, y, None, None, r)

    def fall_pig(self, x, y, crazy=False):
        return self._add("CrazyFallPig" if _flag(crazy, "crazy") else "FallPig", x, y)

    def namespace(self):
        ns = {name: getattr(self, name) for name in (
            "plank", "post", "chain", "hero", "food", "star", "pig", "juicer", "cushion", "tramplin", "fan",
            "cannon", "pin", "weld", "hook", "wheel", "random_item", "fall_pig")}
        for name in list(C.FOOD_RADIUS) + list(C.FOOD_BOX):
            ns[name.lower()] = (lambda cls: lambda x, y, r=0, group=None: self.food(cls, x, y, r, group))(name)
        ns["range"] = _range
        ns["True"], ns["False"], ns["None"] = True, False, None
        return ns


MAX_LOOP = 100


def _range(*args):
    steps = range(*args)
    if len(steps) > MAX_LOOP:
        raise SourceError("a loop runs at most %d times" % MAX_LOOP)
    return steps


_ALLOWED = (ast.Module, ast.Expr, ast.Call, ast.Name, ast.Load, ast.Store, ast.Constant, ast.keyword, ast.Tuple,
            ast.List, ast.UnaryOp, ast.USub, ast.UAdd, ast.BinOp, ast.Add, ast.Sub, ast.Mult, ast.Div,
            ast.FloorDiv, ast.Mod, ast.Assign, ast.For)


def _vet(tree, source_name):
    docstrings = set()
    first = tree.body[0] if tree.body else None
    if isinstance(first, ast.Expr) and isinstance(first.value, ast.Constant) and isinstance(first.value.value, str):
        docstrings.add(first.value)
    classes_named = set(C.QUALIFIED)
    for node in ast.walk(tree):
        if not isinstance(node, _ALLOWED):
            raise SourceError("%s:%d: %s is not allowed in a level source"
                              % (source_name, getattr(node, "lineno", 0), type(node).__name__))
        if isinstance(node, ast.Name) and node.id.startswith("_"):
            raise SourceError("%s:%d: names starting with '_' are not allowed" % (source_name, node.lineno))
        if isinstance(node, ast.Call) and not isinstance(node.func, ast.Name):
            raise SourceError("%s:%d: only the builder functions can be called" % (source_name, node.lineno))
        if isinstance(node, ast.For) and (node.orelse or not isinstance(node.target, ast.Name)):
            raise SourceError("%s:%d: only 'for NAME in range(...)' loops" % (source_name, node.lineno))
        if isinstance(node, ast.Constant) and isinstance(node.value, str) and node not in docstrings:
            if node.value not in classes_named:
                raise SourceError("%s:%d: text %r names no class" % (source_name, node.lineno, node.value[:40]))


def evaluate(text, source_name):
    """The leaves a source places, in order. Raises SourceError on anything else."""
    try:
        tree = ast.parse(text, source_name)
    except SyntaxError as e:
        raise SourceError("%s:%s: %s" % (source_name, e.lineno, e.msg))
    _vet(tree, source_name)
    kit = Kit()
    ns = kit.namespace()
    env = {"__builtins__": {}}
    env.update(ns)
    for statement in tree.body:
        kit.line = statement.lineno
        code = compile(ast.Module(body=[statement], type_ignores=[]), source_name, "exec")
        try:
            exec(code, env)  # vetted: calls of the kit's functions, numbers and loops only
        except SourceError as e:
            raise SourceError("%s:%d: %s" % (source_name, statement.lineno, e))
        except Exception as e:  # a wrong argument, a name that is not defined
            raise SourceError("%s:%d: %s" % (source_name, statement.lineno, e))
        for name in ns:
            if env.get(name) is not ns[name]:
                raise SourceError("%s:%d: '%s' cannot be redefined" % (source_name, statement.lineno, name))
    return kit.leaves

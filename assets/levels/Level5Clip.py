"""Level 17: the pulley. The melon's basket and an empty basket hang on one rope over two wheels; the heavier
side sinks and lifts the other. One shelf of peppers does not outweigh the melon's side, both do: drop both
batches into the empty basket, the melon rises to the bear's ledge; then open its basket's wooden side."""
s6 = 0.10453
c6 = 0.99452
s8 = 0.13917
c8 = 0.99027
# The wheels.
wheel(420, 50)
wheel(800, 50)
# The empty basket: a floor, two walls and the strap the hook hangs on, all welded.
bx = 420
by = 360
plank("RockRect2x80", bx, by, dynamic=True)
plank("RockRect80", bx - 89.6, by - 51.2, r=90, dynamic=True)
plank("RockRect80", bx + 89.6, by - 51.2, r=90, dynamic=True)
plank("TransparentNarrowRect200", bx, by - 70, w=150, r=90, dynamic=True)
weld(bx - 89.6, by - 4)
weld(bx + 89.6, by - 4)
weld(bx, by - 4)
hook(bx, by - 140)
plank("RockRect2x80", bx, by + 338.4)
# The pepper shelves over it, each held by a wooden latch.
lx = 250
ly = 212
hw = 125
plank("RockRect2x80", lx, ly, w=2 * hw, r=8)
plank("RockRect40", lx - (hw + 12.8) * c8 + 30 * s8, ly - (hw + 12.8) * s8 - 30 * c8, r=98)
plank("WoodSquare40", lx + (hw - 25.6) * c8 + 38.4 * s8, ly + (hw - 25.6) * s8 - 38.4 * c8, r=8)
for i in range(3):
    pepper(lx + (hw - 80 - 53 * i) * c8 + 38.8 * s8, ly + (hw - 80 - 53 * i) * s8 - 38.8 * c8)
rx = 590
plank("RockRect2x80", rx, ly, w=2 * hw, r=-8)
plank("WoodSquare40", rx - (hw - 25.6) * c8 - 38.4 * s8, ly + (hw - 25.6) * s8 - 38.4 * c8, r=-8)
for i in range(3):
    pepper(rx - (hw - 80 - 53 * i) * c8 - 38.8 * s8, ly + (hw - 80 - 53 * i) * s8 - 38.8 * c8)
# The melon's basket: a heavy floor that leans towards the wooden side; it rests on a stop.
ax = 800
ay = 530
plank("RockRect80", ax, ay, r=6, dynamic=True, density=4)
plank("RockRect40", ax - 58, ay - 58 * s6 - 25.65 + 6, r=90, dynamic=True)
plank("WoodRect80", ax + 58, ay + 58 * s6 - 51.2 + 6, r=90, dynamic=True)
plank("TransparentNarrowRect200", ax, ay - 70, w=150, r=90, dynamic=True)
weld(ax - 48, ay - 48 * s6 - 1)
weld(ax + 48, ay + 48 * s6 - 1)
weld(ax, ay - 2)
hook(ax, ay - 140)
melon(ax + 6, ay - 12.8 / c6 - 38 - 6 * s6 - 1)
plank("RockRect80", ax, ay + 32)
# The crazy pig's floor below the bear's ledge: a rock plank pinned to the wall, propped by wood over the pit.
pfx = 992.4
pfy = 626.6
plank("RockRect2x80", pfx, pfy, dynamic=True)
pin(pfx - 94, pfy)
plank("WoodSquare40", pfx - 50, pfy + 38.4)
plank("RockSquare40", pfx - 50, pfy + 89.6)
plank("RockRect3x80", 1060, 755)
pig(1040, pfy - 12.8 - 39, crazy=True, standing=True)
# The bear's ledge.
plank("RockRect4x80", 1082, ay - 280, r=3)
plank("RockRect80", 1300, ay - 334, r=90)
star(1050, 690)
star(800, 400, path=(220, 0), time=1.6)
star(1040, ay - 370, path=(100, 90), time=1.4)
hero(1210, ay - 331)

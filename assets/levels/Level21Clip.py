"""Level 28: a rock ball hangs on a chain, pulled aside onto a rock ledge and held there by a wooden block. Ham
and fish lie on the shelf under the bottom of the swing, where nothing rolls them away; melon and coconut wait on
a ledge over the bear behind a wooden stop; the apple lies on a perch beside the bear, out of its reach. Tap the
block: the ball swings down on its chain, pushes ham and fish off the shelf down the slope into the bear and is
stopped by a stone. Tap the stop: melon and coconut roll off the ledge onto the bear. Tap the trampoline under
the bear: it jumps and takes the apple."""
# The swing: ten links pinned end to end under a rock block, the ball pinned to the last link.
px = 560
py = 36
dx = -0.9063
dy = 0.4226
plank("RockSquare20", px, py - 10)
for i in range(10):
    chain(px + (20 + 40 * i) * dx, py + (20 + 40 * i) * dy, r=65)
for i in range(9):
    pin(px + (40 + 40 * i) * dx, py + (40 + 40 * i) * dy, invisible=True)
pin(px, py)
bx = px + 440 * dx
by = py + 440 * dy
plank("RockCircle80", bx, by, dynamic=True)
pin(px + 400 * dx, py + 400 * dy)
# The ball sits on a rock ledge; the chain pulls it against a wooden block.
plank("RockRect80", bx, by + 51 + 12.8)
plank("WoodSquare40", bx + 51 + 25.6, by + 25.6)
# The shelf under the bottom of the swing, on its pillar: ham and fish.
plank("RockRect2x80", 560, 577.8, r=6)
plank("RockRect80", 620, 642.6, r=90)
pin(620, 594)
ham(560, 543.5, r=6)
fish(655, 555.5, r=6)
# A stone past the shelf stops the ball once it has pushed.
plank("RockSquare40", 735, 470)
# The short slope down to the bear, who stands on the trampoline at its foot, held in the notch between the
# slope's end and the floor on the right.
plank("RockRect2x80", 750.7, 640.2, r=30)
tramplin(884.5, 727, power=400)
hero(884.5, 657, dynamic=True)
plank("RockRect2x80", 1026.9, 692.8)
# The apple on a perch beside the bear: only the bear's jump reaches it.
plank("RockSquare40", 960, 612)
apple(947, 560.4)
# The round foods on a ledge over the bear, behind a wooden stop; they roll off its end onto the bear.
plank("RockRect3x80", 1033, 440, r=-5)
plank("RockRect80", 1140, 490, r=90)
pin(1140, 441.5)
plank("RockRect80", 1140, 585, r=90)
weld(1140, 538)
plank("WoodRect80", 1020, 376, r=90)
melon(1072, 385)
coconut(1145, 384.4)
# The ground under the swing, with wooden crates.
for i in range(4):
    plank("RockRect80", 62 + 102.4 * i, 755.2)
plank("RockSquare40", 465, 716.8)
plank("RockRect80", 700, 677, r=90)
for i in range(3):
    plank("WoodSquare40", 90 + 52 * i, 716.8)
plank("WoodSquare40", 116, 665.6)
star(770, 598)
star(950, 398)
star(970, 495, path=(150, 0), time=1.0)

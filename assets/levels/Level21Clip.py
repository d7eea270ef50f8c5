"""Level 28: a rock ball hangs on a chain, pulled aside onto a rock ledge and held there by a wooden block. Ham
and fish lie on the shelf under the bottom of the swing, where nothing rolls them away; the round foods wait on a
ledge behind a wooden stop. Tap the block: the ball swings down on its chain and pushes ham and fish off the shelf
onto the slope to the bear. Tap the stop and the round foods roll off their ledge into the bear."""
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
# The slope down to the bear, a trampoline behind it.
plank("RockRect3x80", 795, 666, r=30)
plank("RockRect2x80", 1030.4, 740.8)
hero(990, 662)
tramplin(1172, 740)
plank("RockRect80", 1235, 693, r=90)
plank("RockRect80", 1235, 593, r=90)
weld(1235, 643)
# The round foods on a ledge behind a wooden stop.
plank("RockRect3x80", 1110, 440, r=-5)
plank("RockRect80", 1200, 503, r=90)
pin(1200, 460)
plank("WoodRect80", 944, 400, r=90)
melon(996, 397)
coconut(1070, 397)
apple(1135, 397)
# The ground under the swing, with wooden crates.
for i in range(4):
    plank("RockRect80", 62 + 102.4 * i, 755.2)
plank("RockSquare40", 465, 716.8)
plank("RockSquare40", 700, 742.4)
plank("RockRect80", 700, 690, r=90)
for i in range(3):
    plank("WoodSquare40", 90 + 52 * i, 716.8)
plank("WoodSquare40", 116, 665.6)
star(876, 661)
star(945, 532)
star(813, 540, path=(120, -60), time=0.8)

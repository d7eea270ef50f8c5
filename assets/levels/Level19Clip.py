"""Level 29: a trampoline throws what runs or rolls across it. Drop the pepper: the crazy pig charges at it up its
shelf, and a tap on the upper trampoline as it crosses throws it over the wall. Then drop the apple: it rolls down
the shelf and the ramp, and a tap on the lower trampoline as it crosses hops it over the pit, where two pigs walk,
into the bear."""
fy = 755
# The apple's ramp down to the lower trampoline; past it a gap, then the bear's ledge.
plank("RockRect2x80", 340, 576, r=12)
plank("RockRect80", 215, 518, r=90)
tx = 482
tramplin(tx, 625, power=500)
plank("RockRect2x80", 760, 668)
plank("RockRect80", 850, 605, r=90)
hero(705, 668 - 12.8 - 45)
# The pit under the ramp and the gap, where two pigs walk.
plank("RockRect4x80", 435, fy)
plank("RockRect80", 230, fy - 63, r=90)
plank("RockRect80", 645, fy - 63, r=90)
pig(330, fy - 12.8 - 39)
pig(540, fy - 12.8 - 39)
# The upper shelf, falling to the left, with the crazy pig, the apple's cup over it, the upper trampoline and a wall.
sy = 270
plank("RockRect4x80", 622, sy - 6, r=-8)
pig(700, sy - 17 - 12.9 - 39, crazy=True, standing=True)
plank("WoodRect80", 710, 115)
plank("RockRect40", 652, 95, r=90)
plank("RockRect40", 768, 95, r=90)
apple(710, 115 - 12.8 - 26)
tramplin(866, sy - 22.4, power=500)
plank("RockRect80", 866, sy + 16)
plank("RockRect80", 950, sy - 60, r=90)
# The pepper over its ledge past the wall and the pit.
plank("WoodRect80", 1070, 150)
plank("WoodRect80", 1013, 130, r=90, h=20, w=60)
plank("WoodRect80", 1127, 130, r=90, h=20, w=60)
pepper(1070, 150 - 12.8 - 26)
plank("RockRect80", 1070, sy - 17)
star(950, 110)
star(600, 140, path=(75, 90), time=1.0)
star(1060, 180, path=(160, 0), time=1.5)

"""Level 19: jump the apples, let the pepper fall. Three apples and a pepper wait on rock flaps, each pinned at its
left end and propped up by a small wooden block; the pepper's flap lies under one apple's. Knock a prop away and
its flap swings down: the food rolls down the ramp and over the trampoline at its foot. Tap the trampoline under
each apple and it jumps the gap onto the bear's ledge; let the pepper roll on into the pen below, where the pig
eats it."""
# The ramp down to the trampoline, with its back wall.
plank("RockRect80", 290, 390, r=90)
plank("RockRect4x80", 505, 470, r=10)
tramplin(747, 518, power=400)
plank("RockRect80", 747, 556)
plank("RockRect2x80", 600, 612, r=90)
plank("RockRect2x80", 400, 576, r=90)
# The flaps: two stacks of two, each flap pinned at its left end and propped at its right end.
plank("RockRect80", 360, 260, dynamic=True)
pin(314, 260)
plank("WoodSquare20", 398, 285.6)
plank("RockRect80", 360, 145, dynamic=True)
pin(314, 145)
plank("WoodSquare20", 398, 170.6)
plank("RockRect80", 500, 290, dynamic=True)
pin(454, 290)
plank("WoodSquare20", 538, 315.6)
plank("RockRect80", 500, 175, dynamic=True)
pin(454, 175)
plank("WoodSquare20", 538, 200.6)
apple(385, 260 - 38.8)
apple(385, 145 - 38.8)
pepper(525, 290 - 38.8)
apple(525, 175 - 38.8)
# The pen under the gap, with the pig walking in it.
plank("RockRect2x80", 800, 662, r=90)
plank("RockRect4x80", 1018, 740)
plank("RockRect2x80", 1252, 612, r=90)
plank("WoodSquare40", 1196, 701.6)
pig(950, 688)
# The bear's ledge.
plank("RockRect3x80", 1085, 487)
plank("RockRect80", 1252, 410, r=90)
plank("RockRect2x80", 1162, 346)
hero(1160, 430)
star(845, 380)
star(975, 345)
star(930, 560, path=(180, 0), time=1.0)

"""Level 39: the cannon catches the first food that touches it. On each side of it a pepper waits on a wooden
trapdoor in front of the cannon, with a good food behind it in a cushion's blow: drop each pepper to the pig's
floor below before blowing its good food across the trapdoor's hole into the cannon. A third pepper lies on the
bear's floor where the shots land and roll into the bear: blow it back to the pig before the first shot."""
top = 380
low = 660
# The upper shelf: the apple's side, the cannon, the melon's side. The melon's trapdoor is too narrow for the
# melon to fall through.
plank("RockRect2x80", 204.4, top + 12.8)
plank("WoodRect80", 358, top + 12.8)
plank("WoodRect80", 460.4, top + 12.8)
plank("WoodRect80", 562.8, top + 12.8)
cannon(640, top - 46, r=-45, velocity=315)
plank("WoodRect80", 698, top + 12.8, w=64)
plank("WoodRect80", 781.2, top + 12.8)
plank("RockRect80", 883.6, top + 12.8)
plank("WoodRect80", 114.8, top - 51.2, r=90)
cushion(160, top - 46, power=3400)
apple(340, top - 26)
pepper(580, top - 26)
pepper(700, top - 26)
melon(870, top - 38)
cushion(1000, top - 46, power=3400, inverted=True)
# The pig's floor below, from its crate to its post.
for i in range(13):
    plank("RockRect80", 51.2 + 102.4 * i, low + 12.8)
for i in range(3):
    plank("RockRect80", 90, low - 51.2 - 102.4 * i, r=90)
plank("WoodSquare40", 200, low - 25.6)
post(950, low - 52)
pig(500, low - 39)
# The bear's end of the floor: the last pepper in the shots' way, and the cushion that blows it back.
pepper(1060, low - 26)
cushion(1170, low - 46, power=3400, inverted=True)
plank("RockRect80", 1352, low - 51.2, r=90)
hero(1280, low - 44)
# The standing star hangs over the shots; the moving stars bob over the apple's way and over the bear's floor.
star(790, 230)
star(450, 280, path=(160, 90), time=1.5)
star(1000, 530, path=(160, 90), time=1.5)

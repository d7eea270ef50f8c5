"""Level 22: the touchable pin. A crazy pig guards the ledge where the cannon's shot lands. Drop the pepper onto
the rock bridge: the pig runs out and eats it there. Tap the pin that holds the bridge and the pig falls with it;
then drop the apple into the cannon and fire it across to the bear."""
ly = 560
# The cannon on its pedestal, the apple's cup over the rack.
plank("RockRect80", 170, 724, r=90)
plank("RockRect80", 290, 724, r=90)
plank("RockRect2x80", 230, 660)
cannon(230, 600, r=-45, velocity=700)
plank("RockRect2x80", 200, 266)
plank("RockRect80", 140, 330, r=90)
plank("RockRect80", 260, 330, r=90)
plank("WoodRect80", 200, 380)
plank("WoodSquare40", 170, 227.6)
plank("WoodSquare40", 230, 227.6)
plank("WoodSquare40", 200, 176.4)
apple(200, 341)
# The pepper's cup over the bridge.
plank("RockRect2x80", 880, 151)
plank("WoodRect80", 820, 215, r=90)
plank("WoodRect80", 940, 215, r=90)
plank("WoodRect80", 880, 240)
pepper(880, 201)
# The ledge: a rock bridge held by the touchable pin, the rock floor, the bear's wall and the pillar.
plank("RockRect80", 851.2, ly)
plank("RockRect80", 945, ly)
pin(898, ly, touchable=True)
plank("RockRect3x80", 1158.4, ly)
plank("RockRect80", 1320, ly - 64, r=90)
weld(1310, ly - 4)
plank("RockRect80", 1100, ly + 64, r=90)
plank("RockRect80", 1100, ly + 156, r=90)
weld(1100, ly + 8)
weld(1100, ly + 110)
pig(1070, ly - 12.8 - 39, crazy=True, standing=True)
star(930, 690)
star(500, 380, path=(120, 90), time=1.0)
star(800, 380, path=(160, 0), time=1.2)
hero(1240, ly - 57)

"""Level 31: the crazy pig stands between the melon and the bear. Drop the left pepper: the pig rushes at it and
falls into the hole in between; then the melon rolls past where the pig stood. The right pepper lures the pig the
wrong way."""
# The pepper that lures the pig into the hole.
plank("RockRect80", 118, 399, r=90)
plank("RockRect2x80", 230, 450)
plank("WoodSquare40", 157, 411)
plank("WoodSquare40", 157, 360)
plank("WoodRect80", 230, 330)
pepper(230, 291)
# The hole, with a star the falling pig takes.
star(385, 560)
# The pig's shelf, sloping to the bear, shut by a wooden gate.
plank("RockRect3x80", 640, 460, r=4)
pig(560, 400, crazy=True, standing=True)
plank("RockRect40", 640, 322, r=90)
plank("WoodRect80", 690, 300)
melon(690, 249)
plank("WoodRect80", 900, 360)
plank("WoodRect80", 960, 322, r=90)
pepper(900, 321)
plank("WoodRect80", 780, 420, r=90)
# Down to the bear.
plank("RockRect2x80", 900, 560, r=18)
star(905, 520)
plank("RockRect2x80", 1110, 690)
plank("RockRect80", 1200, 615, r=90)
star(1080, 540, path=(160, 0), time=1.5)
hero(1100, 633)

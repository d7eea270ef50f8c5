"""Level 1: the apple lies on a wooden plank; tap the plank and the apple drops onto the ramp and rolls into the
bear, through the three stars on its way."""
plank("WoodRect80", 420, 300)
apple(420, 261)
star(420, 375)
plank("RockRect4x80", 560, 470, r=15)
star(615, 440)
plank("RockRect2x80", 900, 690)
plank("RockRect80", 975, 615, r=90)
star(810, 515)
hero(890, 633)

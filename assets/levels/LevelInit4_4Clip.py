"""Level 6: the pepper sits in a cup over the ramp down which the apple must roll. Drop the apple: it rolls under
the cup and into the bear. Open the cup and the pepper falls onto the same ramp and reaches the bear."""
dx = 60
dy = 40
plank("RockRect80", 130 + dx, 230 + dy, r=90)
plank("WoodRect80", 220 + dx, 250 + dy)
apple(220 + dx, 211 + dy)
star(330 + dx, 340 + dy)
plank("RockRect4x80", 380 + dx, 400 + dy, r=15)
plank("RockRect3x80", 726 + dx, 493 + dy, r=15)
plank("RockRect40", 700 + dx, 355 + dy, r=90)
plank("WoodRect80", 760 + dx, 380 + dy)
pepper(760 + dx, 341 + dy)
plank("RockRect40", 820 + dx, 355 + dy, r=90)
star(760 + dx, 462 + dy)
plank("RockRect2x80", 1000 + dx, 700 + dy)
plank("RockRect80", 1095 + dx, 625 + dy, r=90)
star(930 + dx, 560 + dy)
hero(1000 + dx, 643 + dy)

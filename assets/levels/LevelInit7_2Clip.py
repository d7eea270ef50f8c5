"""Level 9: the apple sits on a plank above a cannon, with a wooden ramp in between that would roll it down to
the crazy pig. Take the ramp away, drop the apple into the cannon and fire it over the pig into the bear."""
# The apple's plank between two rock walls, and the ramp below it.
plank("RockRect80", 185, 220, r=90)
plank("RockRect80", 315, 220, r=90)
plank("WoodRect80", 250, 250)
apple(250, 211)
plank("WoodRect80", 300, 400, r=25)
# The cannon on its base.
plank("RockRect80", 250, 668)
cannon(250, 600, r=-45, velocity=540)
# The floor, the crazy pig and the bear.
plank("RockRect2x80", 420, 708)
plank("RockRect4x80", 830, 708)
plank("RockRect80", 1045, 633, r=90)
pig(660, 656, crazy=True, standing=True)
hero(950, 651)
star(600, 420)
star(250, 470, path=(200, 0), time=1.0)
star(800, 480, path=(160, 90), time=1.0)

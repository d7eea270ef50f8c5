"""Level 18: the apple waits over two peppers on a wooden shelf above a rock ridge. Dropped, the peppers part on
the ridge: the left one rolls to a pig, the right one crosses the long wooden bridge to a second pig. That pig and
the third stand on wooden bridges over the way down to the bear; each bridge taken away drops its pig out of the
level and lets food fall one step further. Drop the peppers first, then take both bridges away, then drop the
apple: it rolls down the ridge, falls from step to step and reaches the bear."""
# The apple's shelf over the peppers' shelf, both over the ridge's top.
plank("WoodRect80", 400, 95)
apple(400, 56.2)
plank("WoodRect80", 385, 175)
pepper(353, 136.2)
pepper(417, 136.2)
# The ridge: a short slope down to the left, a long one down to the right.
plank("RockRect2x80", 288.8, 295, r=-20)
plank("RockRect3x80", 533.4, 299.8, r=15)
# Left of the ridge: a pig at the foot of the short slope.
plank("RockRect80", 150, 355)
pig(120, 303, standing=True)
# Right of the ridge: the long bridge with a pig at its far end.
plank("WoodRect320", 887, 341)
pig(960, 289.2, standing=True)
# The step below, down to the left, with a wall that stops what flies off the ridge, and a long bridge with
# the third pig.
plank("RockRect80", 862, 410, r=90)
plank("RockRect3x80", 700, 470, r=-15)
plank("WoodRect320", 346, 511)
pig(180, 459.2, standing=True)
# The last step down to the bear.
plank("RockRect3x80", 400, 640, r=15)
plank("RockRect80", 590, 750)
hero(590, 671)
star(560, 262)
star(620, 410, path=(70, 90), time=0.8)
star(510, 590, path=(70, 90), time=0.8)

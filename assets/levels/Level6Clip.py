"""Level 18: two peppers and the apple wait on wooden shelves over one ramp. While the wooden bridge lies at the
ramp's foot, whatever rolls down crosses it into the pig; once it is gone, food drops to the bear. Feed both
peppers to the pig first, then take the bridge away and drop the apple."""
# The shelves and the ramp under them.
plank("WoodRect80", 200, 200)
pepper(200, 161)
plank("WoodRect80", 320, 200)
pepper(320, 161)
plank("WoodRect80", 440, 200)
apple(440, 161)
plank("RockRect4x80", 355, 330, r=15)
# The bridge and the pig at its far end.
plank("WoodRect320", 765, 400)
plank("RockRect2x80", 1072, 400)
plank("RockRect80", 1160, 337, r=90)
pig(1100, 348, standing=True)
# Below: the catch ramp and the bear between two more pigs.
plank("RockRect3x80", 700, 560, r=20)
plank("RockRect3x80", 1010, 720)
plank("RockRect80", 1060, 645, r=90)
plank("RockRect80", 300, 720)
pig(300, 668, standing=True)
pig(1120, 668, standing=True)
hero(950, 663)
star(640, 445, path=(240, 0), time=0.8)
star(440, 250)
star(800, 530, path=(60, 90), time=1.5)

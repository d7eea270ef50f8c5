"""Level 20: the fan holds the pepper up out of the crazy pig's sight. Switch it off: the pepper drops onto the ledge
at the pig's height, the pig charges at it and falls into the gap. Then drop the aprs, the apples and the ham; they
roll down the floor to the bear (dropped first, they roll into the pig)."""
fy = 640
fx = 320
# The pepper hovers over the fan on its ledge, across the gap from the pig.
plank("RockRect80", 190, fy - 63, r=90)
plank("RockRect2x80", 305, fy)
fan(fx, fy - 12.8 - 54, power=2000, r=-90, on=True)
pepper(fx, fy - 12.8 - 54 - 141)
# The bear's floor across the gap, falling gently to the bear.
for i in range(4):
    plank("WoodRect80", 592 + 144.4 * i, fy + 12.6 * i, w=145, r=5)
plank("RockRect80", 532, fy + 75, r=90)
plank("RockRect80", 1122, fy - 25, r=90)
hero(1050, fy + 34 - 12.8 - 45)
pig(700, fy + 2 - 12.8 - 39, crazy=True, standing=True)
# The shelves over the floor: the apples, and the aprs in two pairs.
sx = 600
plank("WoodRect80", 780, 420)
apple(780 - 26, 420 - 12.8 - 26)
apple(780 + 26, 420 - 12.8 - 26)
plank("WoodRect80", sx - 32, 470, w=62)
plank("WoodRect80", sx + 32, 470, w=62)
for i in range(4):
    apr(sx - 48 + 32 * i, 470 - 12.8 - 13)
# The ham over the bear.
plank("WoodRect80", 1060, 330)
plank("WoodRect80", 1000, 292, r=90, h=20)
plank("WoodRect80", 1120, 292, r=90, h=20)
ham(1060, 330 - 12.8 - 20)
star(410, 720)
star(sx, 560)
star(1060, 450, path=(200, 0), time=1.5)

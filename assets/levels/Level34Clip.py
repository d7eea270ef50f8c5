"""Level 25: two cushions each blow a row to the bear, and each row starts with a pepper on wood. Drop the lower
row's pepper onto the crazy pig, then the upper row's pepper onto the trapdoor: the pig runs over and eats it
there, out of reach of the slope; drop the trapdoor with the pig, then blow the lower row and the upper row."""
fy = 640
# The floor: rock, the wooden trapdoor over the pit, rock, and the slope down to the bear.
plank("RockRect2x80", 337.6, fy)
plank("WoodRect80", 520, fy, w=160)
plank("RockRect2x80", 702.4, fy)
plank("RockRect3x80", 958.4, fy + 8, r=3)
plank("RockRect2x80", 1214, fy + 17)
plank("RockRect80", 1303, fy - 47, r=90)
weld(1300, fy + 10)
plank("RockRect80", 427, fy + 64, r=90)
plank("RockRect80", 613, fy + 64, r=90)
weld(613, fy + 8)
plank("WoodSquare40", 262, fy - 38.4)
plank("WoodSquare40", 314, fy - 38.4)
# The lower row: cushion, pepper on wood, apple, and the shelf on to the slope.
ly = 420
plank("RockRect80", 578, ly)
plank("WoodRect80", 680, ly)
plank("RockRect3x80", 884.6, ly)
pin(550, ly + 6)
cushion(590, ly - 12.8 - 37, power=3400)
pepper(680, ly - 12.8 - 26)
apple(760, ly - 12.8 - 26)
# The upper row over the trapdoor.
uy = 250
plank("RockRect80", 368, uy)
plank("WoodRect80", 470.4, uy)
plank("RockRect2x80", 624, uy)
pin(340, uy + 6)
cushion(378, uy - 12.8 - 37, power=4000)
pepper(470.4, uy - 12.8 - 26)
apple(558, uy - 12.8 - 26)
pig(700, fy - 12.8 - 39, crazy=True, standing=True)
star(520, 725)
star(830, 290)
star(1105, 510, path=(150, 90), time=1.5)
hero(1200, 600)

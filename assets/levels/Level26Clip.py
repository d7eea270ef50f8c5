"""Level 30: a crazy pig guards the floor by the bear, and a pepper lies in the row the cushion blows to the
bear. Drop that pepper out of the row (the pig eats it), lure the pig onto the trapdoor with the second pepper and
drop it, then blow the melon and the apple off their shelf and drop the last apple."""
fy = 640
# The floor: rock, the wooden trapdoor over the pit, rock, and the slope down to the bear.
plank("RockRect2x80", 337.6, fy)
plank("WoodRect80", 520, fy, w=160)
plank("RockRect2x80", 702.4, fy)
plank("RockRect3x80", 958.4, fy + 8, r=3)
plank("RockRect2x80", 1214, fy + 17)
plank("RockRect80", 1303, fy - 47, r=90)
plank("RockRect80", 1303, fy - 149, r=90)
plank("RockRect80", 427, fy + 64, r=90)
plank("RockRect80", 613, fy + 64, r=90)
plank("WoodSquare40", 262, fy - 38.4)
plank("WoodSquare40", 314, fy - 38.4)
plank("WoodSquare40", 288, fy - 89.6)
# The lure pepper's cup over the trapdoor.
plank("RockRect80", 410, 330, r=90)
plank("RockRect80", 530, 330, r=90)
plank("WoodRect80", 470, 380)
pepper(470, 341)
# The shelf the cushion blows along: rock under the cushion, wood under the pepper, then rock.
sy = 420
plank("RockRect80", 578, sy)
plank("WoodRect80", 680, sy)
plank("RockRect3x80", 884.6, sy)
cushion(590, sy - 12.8 - 37, power=3400)
pepper(680, sy - 12.8 - 26)
melon(752, sy - 12.8 - 38)
apple(822, sy - 12.8 - 26)
# The last apple's cup over the slope's end.
plank("RockRect80", 1040, 275, r=90)
plank("WoodRect80", 1160, 275, r=90)
plank("WoodRect80", 1100, 300)
apple(1100, 261)
pig(700, fy - 12.8 - 39, crazy=True, standing=True)
star(520, 725)
star(1070, 520)
star(1160, 340, path=(120, 0), time=1.0)
hero(1200, 600)

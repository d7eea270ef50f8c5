"""Level 15: the walking pig. A pig walks to and fro along the ramp under the apple's shelf, turning at the wall
and at the trampoline by the bear. Drop the apple once the pig has passed under the shelf on its way up, so the
apple rolls down ahead of it, over the trampoline and into the bear."""
# The apple's shelf.
plank("RockRect80", 420, 150, r=90)
plank("RockRect80", 540, 150, r=90)
plank("RockRect80", 480, 86)
plank("WoodRect80", 480, 215)
apple(480, 176)
star(480, 290)
# The ramp the pig walks, from the left wall down to the trampoline.
plank("RockRect80", 175, 340, r=90)
plank("RockRect2x80", 288, 399, r=6)
plank("RockRect2x80", 492, 420, r=6)
plank("RockRect2x80", 695, 442, r=6)
plank("RockRect2x80", 899, 463, r=6)
pig(300, 346)
post(985, 375)
star(760, 400)
tramplin(1040, 489, power=400)
plank("RockRect80", 1040, 527)
plank("RockRect40", 1040, 565, r=90)
star(1060, 365, path=(60, 0), time=1.0)
# The bear against its wall.
plank("RockRect2x80", 1181, 477)
hero(1150, 420)
plank("RockRect80", 1236, 412, r=90)
plank("RockRect80", 1236, 310, r=90)
# Under the ramp: a crazy pig and a pig walk to and fro in their pit.
for i in range(4):
    plank("WoodRect80", 560 + 102.4 * i, 720)
plank("RockRect80", 505, 655, r=90)
plank("RockRect80", 935, 655, r=90)
pig(620, 668, crazy=True)
pig(820, 668)
plank("WoodRect80", 1040, 640, r=90)

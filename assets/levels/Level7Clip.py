"""Level 14: a charging crazy pig turns back at a wall. Two crazy pigs are on the top of the long floor that runs
down to the bear: one stands, the other walks to and fro between it and a post. The coconut waits on a shelf above
the floor's middle, and a heavy rock block hangs welded under a wooden beam between them. Wait until the walking
pig is back on the left, drop the block in front of it, then drop the coconut: it rolls down to the bear, and the
pigs that charge at it turn back at the block."""
t = 0.0524                      # the upper floor's slope (3 degrees)
# The floor on its piers, from its left wall down to the bear under its roof.
plank("RockRect80", 120, 436, r=90)
plank("RockRect4x80", 330, 500, r=3)
plank("RockRect4x80", 739, 500 + 409 * t, r=3)
plank("RockRect2x80", 1043, 558.5, r=15)
plank("RockRect2x80", 1243, 591)
plank("RockRect80", 1339, 527, r=90)
plank("RockRect80", 1339, 425, r=90)
plank("RockRect2x80", 1236, 400)
for px in (200, 480, 760):
    plank("RockRect2x80", px, 500 + (px - 330) * t + 115, r=90)
plank("RockRect80", 1180, 655, r=90)
hero(1230, 534)
pig(250, 500 - 80 * t - 51.8, crazy=True, standing=True)
pig(420, 500 + 90 * t - 51.8, crazy=True)
post(820, 500 + 490 * t - 64.6)
# The rock block welded under its wooden beam, between two rock stops.
plank("RockRect40", 466, 300, r=90)
plank("RockRect40", 594, 300, r=90)
plank("WoodRect80", 530, 300)
plank("RockSquare40", 530, 334, dynamic=True, density=4)
weld(530, 310.6)
# The coconut's shelf.
plank("RockRect40", 596, 215, r=90)
plank("RockRect40", 724, 215, r=90)
plank("WoodRect80", 660, 240)
coconut(660, 195.2)
# Crates stored on the bear's roof.
plank("WoodSquare40", 1210, 361.6)
plank("WoodSquare40", 1262, 361.6)
plank("WoodSquare40", 1236, 310.4)
star(660, 380)
star(880, 440)
star(1080, 425, path=(150, 90), time=1.0)

"""Level 13: the apple is its own bait. Two crazy pigs stand on the bear's floor beyond a pit under a wooden lid.
Take the lid away, then drop the apple onto the perch at the pigs' height: they charge at it and fall into the
pit. Then drop the perch: the apple rolls into the dip below and rocks over the trampoline; tap the trampoline as
it crosses towards the bear and it jumps over the pit onto the empty floor."""
ft = 417.2                      # top of the pigs' floor
# The dip: a ramp down from each side to the trampoline, on its rock foot, between two tall walls.
plank("RockRect2x80", 150, 420, r=90)
plank("RockRect2x80", 150, 215, r=90)
plank("RockRect2x80", 150, 626, r=90)
plank("RockRect2x80", 302, 519, r=25)
tramplin(440, 577, power=750)
plank("RockRect80", 360, 615)
plank("RockRect80", 440, 615)
plank("RockRect80", 520, 615)
plank("RockRect2x80", 578, 519, r=-25)
plank("RockRect80", 440, 679, r=90)
plank("RockRect2x80", 440, 743)
# The apple's shelf, and the perch at the pigs' height.
plank("WoodRect80", 640, 226)
apple(640, 187.2)
plank("WoodRect80", 640, ft + 12.8)
# The pit under its lid.
plank("RockRect2x80", 684, 548, r=90)
plank("RockRect80", 684, 700, r=90)
plank("RockRect2x80", 813, 587, r=90)
plank("RockRect80", 748, 705)
plank("RockRect80", 748, 743)
plank("RockRect80", 593, 743)
plank("WoodRect80", 748, ft + 12.8, w=110)
# The bear's floor with the two crazy pigs, on its rock pillars.
plank("RockRect4x80", 1005, ft + 12.8)
plank("RockRect80", 1261, ft + 12.8)
plank("RockRect80", 1300, ft - 51.2, r=90)
plank("RockRect80", 1300, ft - 153.6, r=90)
plank("RockRect2x80", 1000, 545, r=90)
plank("RockRect2x80", 1200, 545, r=90)
plank("RockRect80", 1000, 700, r=90)
plank("RockRect80", 1200, 700, r=90)
plank("RockRect4x80", 1045, 743)
plank("RockRect80", 1300, 743)
pig(845, ft - 39, crazy=True, standing=True)
pig(1010, ft - 39, crazy=True, standing=True)
hero(1215, ft - 44)
# Crates stored at both sides.
plank("RockRect80", 70, 743)
plank("RockRect80", 172.4, 743)
plank("RockRect80", 274.8, 743)
for i in range(2):
    plank("WoodSquare40", 44 + 52 * i, 704.6)
plank("WoodSquare40", 70, 653.4)
for i in range(3):
    plank("WoodSquare40", 1048 + 52 * i, 704.6)
for i in range(2):
    plank("WoodSquare40", 1074 + 52 * i, 653.4)
plank("WoodSquare40", 1100, 602.2)
# One star on the apple's drop to the perch, one over the pit's mouth, one over the landing.
star(640, 310)
star(748, 300, path=(100, 90), time=1.5)
star(1000, 250, path=(300, 0), time=1.5)

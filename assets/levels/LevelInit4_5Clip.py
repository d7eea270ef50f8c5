"""Level 7: a crazy pig stands on the bear's floor, where the apple will land. Drop the pepper onto the ledge
across the gap: the pig sees it, charges and runs into the gap. Then open the gate and blow the apple off its
ledge; it lands on the empty floor and rolls into the bear."""
# The pepper's ledge across the gap.
plank("RockRect80", 170, 708)
plank("WoodRect80", 170, 560)
pepper(170, 521)
# The apple's ledge, its cushion and its gate.
plank("RockRect80", 420, 350)
cushion(330, 311, power=1600)
apple(420, 311)
plank("WoodRect80", 460, 286, r=90)
# The bear's floor with the crazy pig on it.
plank("RockRect4x80", 565, 708)
plank("RockRect4x80", 975, 708)
plank("RockRect80", 1190, 633, r=90)
pig(480, 656, crazy=True, standing=True)
hero(1100, 651)
star(520, 470)
star(820, 650)
star(960, 560, path=(200, 90), time=1.2)

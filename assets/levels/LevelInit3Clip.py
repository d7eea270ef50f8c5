"""Level 3: the melon sits in a wooden V over a rock roof. One side of the roof leads to the juicer, the other
to the bear: open the arm of the V on the bear's side and the melon rolls down that side of the roof into the
bear; open the other arm and it rolls into the juicer."""
# The wooden V holding the melon.
plank("WoodRect80", 634, 420, r=30)
plank("WoodRect80", 730, 420, r=-30)
melon(682, 388)
# The roof under the V, with a ridge that keeps the melon on one side.
plank("RockRect3x80", 534, 570, r=-15)
plank("RockRect3x80", 830, 570, r=15)
plank("RockRect40", 682, 505, r=90)
# The juicer's corner on the left.
plank("RockRect80", 310, 708)
plank("RockRect80", 250, 640, r=90)
juicer(320, 668)
# The bear on the right.
plank("RockRect2x80", 1110, 708)
plank("RockRect80", 1200, 633, r=90)
hero(1100, 651)
star(716, 478)
star(995, 575)
star(870, 485, path=(200, 90), time=1.5)

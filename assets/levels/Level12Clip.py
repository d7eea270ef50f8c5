"""Level 27: seven foods wait in a row on a gentle gutter, each behind its own wooden stop: a coconut, a pepper, the
apple, a pepper, a coconut and two more peppers. Whatever rolls off the gutter's end crosses a trampoline and drops
into the juicer below, unless the trampoline throws it over onto the bear's ledge. Release the row one food at a time
from the bottom: throw the coconuts and the apple to the bear, let the peppers fall into the juicer. A pepper thrown
over feeds the bear a pepper; a good food left to roll falls into the juicer; two foods released together cross the
trampoline together. The crazy pig in the juicer's pit eats what the juicer misses."""
# The gutter, on pillars, and the stops with their foods.
plank("RockRect3x80", 192.3, 323.5, r=4)
plank("RockRect3x80", 498.8, 344.9, r=4)
plank("RockRect3x80", 805.2, 366.3, r=4)
for i in range(3):
    plank("RockRect80", 192.3 + 306.5 * i, 385 + 21.4 * i, r=90)
    plank("RockRect80", 192.3 + 306.5 * i, 487 + 21.4 * i, r=90)
pin(192.3, 335.2)
pin(498.8, 356.6)
plank("WoodSquare40", 921.2, 336.0, r=4)
plank("WoodSquare40", 803.3, 327.7, r=4)
plank("WoodSquare40", 697.4, 320.3, r=4)
plank("WoodSquare40", 591.4, 312.9, r=4)
plank("WoodSquare40", 485.5, 305.5, r=4)
plank("WoodSquare40", 367.6, 297.2, r=4)
plank("WoodSquare40", 261.6, 289.8, r=4)
coconut(862.8, 325.0)
pepper(750.4, 323.1)
apple(644.5, 315.7)
pepper(538.5, 308.3)
coconut(427.0, 294.5)
pepper(314.7, 292.6)
pepper(208.7, 285.2)
# The trampoline at the gutter's end, the juicer's pit under the gap, the bear's ledge beyond it.
tramplin(997.9, 389.3)
plank("RockRect80", 1010, 429, r=90)
juicer(1073, 420)
plank("RockRect2x80", 1102, 492.8)
pig(1170, 441, crazy=True, standing=True)
plank("RockRect2x80", 1212.4, 342.1)
plank("RockRect80", 1290, 406, r=90)
plank("RockRect80", 1328, 278, r=90)
plank("RockRect80", 1328, 178, r=90)
weld(1328, 228)
hero(1200, 263.3)
# The ground.
plank("RockRect4x80", 213, 755.2)
plank("RockRect4x80", 622.6, 755.2)
plank("RockRect4x80", 1032.2, 755.2)
plank("RockRect80", 1102, 557, r=90)
plank("RockRect80", 1102, 659.4, r=90)
plank("WoodSquare40", 1240, 716.8)
plank("WoodSquare40", 1292, 716.8)
star(975, 220)
star(1110, 105, path=(200, 0), time=1.6)
star(1175, 170, path=(120, 0), time=0.8)

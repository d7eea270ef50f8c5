"""Level 11: a crazy pig walks the floor between a rock post and the bear, over a trampoline at each end, and
three coconuts wait behind wooden stops on a ramp above. Throw the pig away first: tap the left trampoline while
the pig walks over it towards the post; it flies over the post and falls. Then open the stops: the coconuts roll
down onto the empty floor and into the bear. The right trampoline only throws the pig back onto its floor, but
through the moving star above it."""
# The coconuts' ramp, its supports and the three wooden stops.
plank("RockRect80", 80, 190, r=90)
plank("RockRect80", 80, 292, r=90)
plank("RockRect4x80", 300, 280, r=20)
plank("RockRect80", 200, 296, r=90)
plank("RockRect80", 400, 368, r=90)
coconut(168, 184)
plank("WoodRect80", 215, 209, r=90)
coconut(288, 227)
plank("WoodRect80", 335, 253, r=90)
coconut(423, 276)
plank("WoodRect80", 470, 302, r=90)
# The pig's floor: a post, a trampoline at each end, a wooden bridge, the bear.
plank("RockRect80", 458, 585, r=90)
tramplin(510, 612, power=500)
plank("RockRect80", 510, 660)
plank("RockRect2x80", 651, 600)
plank("WoodRect80", 805, 600)
plank("RockRect80", 651, 640, r=90)
tramplin(894, 612, power=500)
plank("RockRect80", 894, 660)
plank("RockRect2x80", 1034, 600)
plank("RockRect80", 1034, 640, r=90)
plank("RockRect80", 458, 687, r=90)
plank("RockRect80", 1150, 530, r=90)
plank("RockRect40", 1150, 465)
hero(1040, 543)
pig(700, 548, crazy=True)
star(894, 400)
star(510, 380, path=(120, 0), time=1.0)
star(750, 470, path=(160, 0), time=1.2)

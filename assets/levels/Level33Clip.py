"""Level 33: fans blow pigs as well as food. Switch the walking pig's fan on: the pig walks into the fan's back and is
blown off past the bear, eating the two peppers on its floor on the way. Switch the hovering pepper's fan off:
the crazy pig runs at the pepper and eats it in front of the upper fan, which then blows it off its floor. With both
fans off again, open the gate and the apple rolls along the upper floor and down to the bear."""
# The apple's ramp, shut by a wooden gate, with a crate at its top.
plank("WoodSquare40", 196, 196, r=15)
plank("RockRect2x80", 290, 260, r=15)
apple(258, 210)
plank("WoodRect80", 320, 205, r=105)
# The upper floor: a wooden middle, the crazy pig and the fan that blows it away.
plank("RockRect2x80", 460, 420)
plank("WoodRect80", 614, 420)
plank("WoodRect80", 717, 420)
plank("RockRect80", 820, 420)
pig(450, 368, crazy=True, standing=True)
fan(800, 375, power=2000, inverted=True)
# The hovering pepper, leaning on its wall.
plank("RockRect80", 780, 120, r=90)
fan(820, 250, power=1600, r=-92, on=True)
pepper(819.5, 135)
# The bear's floor: the walking pig, its two peppers and its fan.
plank("WoodRect80", 811, 690)
plank("WoodRect80", 913, 690)
plank("RockRect2x80", 1067, 690)
post(790, 626)
pig(880, 638)
pepper(980, 651)
pepper(1040, 651)
fan(910, 640, power=1600, r=-15)
hero(1150, 633)
# Stars: where the walking pig leaves the bear's floor, beside the crazy pig's fall and under the apple's drop.
star(1265, 640)
star(250, 430, path=(240, 90), time=1.2)
star(880, 560, path=(220, 0), time=1.5)

"""Level 36: the crazy pig stands on the trampoline between the wooden tray and the bear. Release the two peppers
first (it eats them where it stands), switch the fan on and throw the pig up into its stream: it is blown off the
level. Then release the apple. Thrown early, the pig leaves the peppers free to roll into the bear."""
# The wooden tray on its crate pile: a pepper, a pepper and the apple, each behind its own wooden stop.
for i in range(4):
    plank("WoodRect80", 150 + 101.4 * i, 416 + 14.25 * i, r=8)
plank("WoodSquare40", 112.4, 372.9, r=8)
plank("WoodSquare40", 105.3, 322.2, r=8)
apple(166.4, 379.6)
plank("WoodSquare40", 219.4, 387.5, r=8)
pepper(272.4, 394.5)
plank("WoodSquare40", 325.4, 402.4, r=8)
pepper(378.4, 409.4)
plank("WoodSquare40", 431.4, 417.3, r=8)
for i in range(3):
    plank("WoodSquare40", 198.8 + 51.2 * i, 571.6)
for i in range(2):
    plank("WoodSquare40", 224.4 + 51.2 * i, 520.4)
plank("WoodSquare40", 250, 469.2)
# The floor, with the trampoline sunk into it under the crazy pig, and the fan above.
plank("RockRect3x80", 348, 610)
for i in range(2):
    plank("WoodRect80", 552.8 + 102.4 * i, 610)
tramplin(744.9, 622, power=750)
plank("RockRect80", 744.9, 660)
for i in range(2):
    plank("WoodRect80", 834.6 + 102.4 * i, 610)
plank("RockRect80", 1039.4, 610)
plank("RockSquare40", 501.6, 648)
plank("RockSquare40", 1039.4, 648)
plank("RockSquare40", 1039.4, 700)
plank("RockSquare40", 220, 648)
plank("RockSquare40", 744.9, 700)
plank("RockSquare40", 501.6, 700)
plank("RockSquare40", 220, 700)
pig(744.9, 558, crazy=True, standing=True)
fan(725, 330, power=2000)
hero(1010, 553)
for i in range(3):
    plank("WoodSquare40", 1066, 571.6 - 51.2 * i)
# Stars: on the thrown pig's way off the level, across it, and over the apple's last stretch.
star(1080, 200)
star(900, 305, path=(400, 0), time=1.0)
star(900, 470, path=(200, 90), time=1.0)

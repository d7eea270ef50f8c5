"""Level 35: a walking pig patrols the floor between the apples' ramp and the bear. Take the wooden lid away, then
open the gate and throw the pig up with the trampoline as it walks back over it, so that the three apples roll
underneath while it is in the air. Under the lid the throw is too short."""
# The hopper: three apples behind a wooden gate.
plank("WoodRect80", 118, 240, r=90)
plank("RockRect3x80", 270, 300, r=12)
apple(170, 238.8)
apple(224, 250.3)
apple(278, 261.7)
plank("WoodRect80", 330, 258, r=90)
plank("RockRect2x80", 500, 400, r=25)
# The pig's floor with the trampoline sunk into it, under a wooden lid.
plank("RockRect80", 560, 545, r=90)
plank("RockSquare40", 600, 648)
plank("RockRect2x80", 680, 610)
tramplin(820, 622, power=750)
plank("RockRect80", 820, 660)
plank("RockRect80", 910, 610)
plank("RockSquare40", 940, 648)
pig(700, 558)
plank("WoodRect80", 770, 300)
plank("WoodRect80", 872, 300)
# The wooden bridge to the bear, and the crates behind it.
for i in range(3):
    plank("WoodRect80", 1012 + 102.4 * i, 610)
plank("RockSquare40", 1242, 648)
plank("RockSquare40", 1242, 700)
hero(1165, 553)
for i in range(3):
    plank("WoodSquare40", 1240, 571.6 - 51.2 * i)
plank("RockSquare40", 1114, 648)
plank("RockSquare40", 1114, 700)
# Stars: at the top of the pig's throw, across its way up and down, and across the apples' jump off the ramp.
star(765, 200)
star(930, 350, path=(300, 0), time=1.0)
star(640, 345, path=(250, 90), time=1.0)

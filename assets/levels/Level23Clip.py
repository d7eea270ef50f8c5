"""Level 37: the cannon fires whatever reaches it first, and the pepper heads the queue on the chute. Let it roll
and hop it over the cannon with the trampoline as it crosses, then feed the apple and the coconut to the cannon
one at a time and fire each up onto the bear's ledge."""
ft = 350
# The chute, each food behind its own wooden stop: pepper lowest, then the apple, then the coconut.
a = 20
plank("RockRect4x80", 430, 290, r=a)
plank("WoodSquare40", 430 + 152.6 * 0.9397 + 38.4 * 0.342, 290 + 152.6 * 0.342 - 38.4 * 0.9397, r=a)
pepper(430 + 100 * 0.9397 + 38.8 * 0.342, 290 + 100 * 0.342 - 38.8 * 0.9397)
plank("WoodSquare40", 430 + 47.4 * 0.9397 + 38.4 * 0.342, 290 + 47.4 * 0.342 - 38.4 * 0.9397, r=a)
apple(430 - 5.2 * 0.9397 + 38.8 * 0.342, 290 - 5.2 * 0.342 - 38.8 * 0.9397)
plank("WoodSquare40", 430 - 57.8 * 0.9397 + 38.4 * 0.342, 290 - 57.8 * 0.342 - 38.4 * 0.9397, r=a)
coconut(430 - 116.4 * 0.9397 + 44.8 * 0.342, 290 - 116.4 * 0.342 - 44.8 * 0.9397)
# The floor with the trampoline, then the cannon.
plank("RockRect80", 630, ft + 12.8)
tramplin(720, ft + 25)
plank("RockRect2x80", 860.9, ft + 12.8)
cannon(860, ft - 46, r=-45, velocity=450)
# The bear's ledge across the pit, its wooden back wall and its pillar.
plank("RockRect2x80", 1220, ft - 50 + 12.8)
plank("WoodRect80", 1310, ft - 50 - 51.2, r=90)
for i in range(8):
    plank("RockSquare40", 1143, ft - 50 + 25.6 + 25.6 + 51.2 * i)
hero(1230, ft - 50 - 44)
# The ground, the chute's end wall and the pillars.
for i in range(3):
    plank("RockRect4x80", 204.8 + 409.6 * i, 742.8)
plank("RockRect80", 243, 184, r=90)
for i in range(4):
    plank("RockRect80", 330, 318.4 + 102.4 * i, r=90)
plank("RockSquare40", 330, 703.2)
plank("RockSquare40", 1020, 704.4)
for i in range(7):
    plank("RockSquare40", 610, 704.4 - 51.2 * i)
    plank("RockSquare40", 860, 704.4 - 51.2 * i)
# The pepper's hop takes the standing star; one moving star bobs over the chute's foot, low enough at the bottom of
# its path only for the big coconut, the other bobs across the shots.
star(1000, 200)
star(645, 165, path=(200, 90), time=1.5)
star(1090, 260, path=(300, 90), time=1.5)

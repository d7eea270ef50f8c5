"""Level 21: pigs are weight too. The coconut and the melon sit in a heavy basket on the pulley; the empty basket
on the other side needs every pig in the level to lift them. Drop the three crazy pigs into it, throw the walking
pig in with the trampoline; the foods rise to the bear's ledge; then open their basket's wooden side."""
s6 = 0.10453
c6 = 0.99452
# The wheels.
wheel(460, 50)
wheel(1040, 50)
# The empty basket: a wide heavy floor, two walls and the strap the hook hangs on, all welded.
bx = 460
by = 380
plank("RockRect4x80", bx, by, dynamic=True, density=2)
plank("RockRect80", bx - 192, by - 51.2, r=90, dynamic=True)
plank("RockRect80", bx + 192, by - 51.2, r=90, dynamic=True)
plank("TransparentNarrowRect200", bx, by - 95, r=90, dynamic=True)
weld(bx - 192, by - 4)
weld(bx + 192, by - 4)
weld(bx, by - 4)
hook(bx, by - 190)
plank("RockRect4x80", bx, by + 365.6)
# Three crazy pigs on wooden planks over it, clear of its rope.
for px in (bx - 95, bx + 55, bx + 137):
    plank("WoodRect80", px, by - 125, w=80)
    pig(px, by - 125 - 12.8 - 39, crazy=True, standing=True)
# The walking pig's shelf beside it, with the trampoline at its end.
sy = 260
plank("RockRect2x80", 68, sy + 12.8)
plank("RockRect80", 20, sy - 51.2, r=90)
tramplin(210, sy + 25, power=500)
plank("RockRect40", 210, sy + 62.8)
post(282, sy - 52)
pig(100, sy - 39)
# The foods' basket: a heavy floor that leans towards the wooden gate; it rests on a stop.
ax = 1040
ay = 640
plank("RockRect2x80", ax, ay, r=6, dynamic=True, density=4.77)
plank("WoodRect80", ax - 109.2, ay - 109.2 * s6 - 51.2 + 6, r=90, dynamic=True)
plank("WoodRect80", ax + 109.2, ay + 109.2 * s6 - 51.2 + 6, r=90, dynamic=True)
plank("TransparentNarrowRect200", ax, ay - 70, w=150, r=90, dynamic=True)
weld(ax - 99, ay - 99 * s6 - 1)
weld(ax + 99, ay + 99 * s6 - 1)
weld(ax, ay - 2)
hook(ax, ay - 140)
food("Melon", ax + 56, ay + 56 * s6 - 12.8 / c6 - 38 - 1)
food("Coconut", ax - 17, ay - 17 * s6 - 12.8 / c6 - 32 - 1)
plank("RockRect80", ax, ay + 25.8, r=6)
# The bear's ledge.
plank("RockRect2x80", 1267, ay - 302, r=3)
plank("RockRect80", 1352, ay - 356, r=90)
star(1060, 470)
star(300, 110)
star(1205, ay - 470, path=(140, 90), time=1.5)
hero(1280, ay - 343)

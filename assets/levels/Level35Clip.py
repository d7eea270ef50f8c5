"""Level 26: the cushion blows pigs as well as food. Blow the standing pig off the cushion's shelf into the pit,
drop the left pepper so the crazy pig on the bear's floor charges into the pit after it, then drop the melon and
the apple in front of the cushion and blow them twice across the pit (once, the melon falls short). The right
pepper lures the crazy pig towards the bear instead."""
sy = 300
fy = 560
ex = 420
# The cushion's shelf on its pillar, the standing pig on it, and the foods' tray over it.
plank("RockRect80", 40, sy - 63, r=90)
plank("RockRect3x80", 230, sy)
plank("RockRect80", ex - 51.2, sy)
plank("RockRect80", 160, sy + 64, r=90)
cushion(130, sy - 12.8 - 46, power=3400)
pig(255, sy - 12.8 - 39, standing=True)
ty = 185
plank("WoodRect80", 265, ty, w=150)
plank("WoodRect80", 182, ty - 25, r=90, h=20, w=60)
plank("WoodRect80", 348, ty - 25, r=90, h=20, w=60)
melon(230, ty - 12.8 - 38)
apple(300, ty - 12.8 - 26)
# The lure pepper's cup over its ledge under the shelf.
lx = 320
plank("WoodRect80", lx, 470)
plank("WoodRect80", lx - 57, 450, r=90, h=20, w=60)
plank("WoodRect80", lx + 57, 450, r=90, h=20, w=60)
pepper(lx, 470 - 12.8 - 26)
plank("RockRect80", lx, fy)
plank("RockRect80", lx, fy + 64, r=90)
# The bear's floor across the pit, with the crazy pig and the wrong pepper's cup.
plank("RockRect2x80", 662, fy)
plank("RockRect80", 572, fy + 64, r=90)
for i in range(2):
    plank("WoodRect80", 816 + 102.4 * i, fy)
plank("RockRect80", 1020, fy)
plank("RockRect80", 1060, fy - 63, r=90)
plank("RockRect80", 1060, fy - 165, r=90)
hero(990, fy - 12.8 - 45)
pig(620, fy - 12.8 - 39, crazy=True, standing=True)
plank("WoodRect80", 840, 400)
plank("WoodRect80", 783, 380, r=90, h=20, w=60)
plank("WoodRect80", 897, 380, r=90, h=20, w=60)
pepper(840, 400 - 12.8 - 26)
star(480, 700)
star(580, 250, path=(170, 90), time=1.5)
star(740, 370, path=(130, 90), time=1.2)

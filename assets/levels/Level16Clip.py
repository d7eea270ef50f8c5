"""Level 38: every food reaches the cannon the same way, one at a time. The melon lies on the trampoline in a
pocket, the apples wait on the chute above it, each behind its own wooden stop. The trampoline throws the food up,
a blow of the cushion at the top of the throw carries it over the pocket's wall onto the ramp down to the cannon,
and the cannon fires it to the bear."""
c = 0.9659
s = 0.2588
ex = 380
ey = 560
# The chute: three apples, each behind its own wooden stop, rolling down into the pocket.
plank("RockRect4x80", ex - 204.8 * c - 12.8 * s, ey - 204.8 * s + 12.8 * c, r=15)
for u in (35, 140.2, 245.4):
    plank("WoodSquare40", ex - u * c + 25.6 * s, ey - u * s - 25.6 * c, r=15)
    apple(ex - (u + 52.6) * c + 26 * s, ey - (u + 52.6) * s - 26 * c)
plank("RockSquare40", ex - 25.6, ey + 25.6)
# The pocket: the trampoline and the wall that keeps a resting food on it.
tramplin(430, 625, power=600)
melon(430, 561.9)
plank("RockRect80", 491.3, 501.2, r=90)
plank("RockRect80", 491.3, 603.6, r=90)
# The cushion over the pocket, blowing across the top of the throw.
plank("RockRect2x80", 250, 343.8)
cushion(300, 285, power=3400)
# The wooden ramp down to the cannon.
for i in range(3):
    plank("WoodRect80", 480 + (51.2 + 102.4 * i) * c - 12.8 * s, 450 + (51.2 + 102.4 * i) * s + 12.8 * c, r=15)
plank("RockRect80", 796, 547.8)
plank("RockRect80", 796, 611.8, r=90)
cannon(796, 489, r=-50, velocity=500)
# The bear's ledge.
plank("RockRect2x80", 1221.2, 432.8)
plank("RockRect80", 1330, 368.8, r=90)
plank("RockRect80", 1140, 496.8, r=90)
plank("RockRect80", 1140, 599.2, r=90)
plank("RockRect80", 1140, 701.6, r=90)
hero(1230, 376)
# A food blown early, while it still rises, passes the first star; the others lie on the way.
star(560, 255)
star(620, 330)
star(1000, 300)

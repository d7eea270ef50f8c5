"""Level 2: two foods, each on its own plank above a ramp, and a wooden gate at the foot of each ramp. Drop each
food onto its ramp and open its gate; the bear between the ramps eats both. The moving star over the bear is
caught only by a food that passes while the star is there."""
# The coconut's side.
plank("RockRect80", 150, 300, r=90)
plank("WoodRect80", 250, 270)
coconut(250, 225)
star(250, 350)
plank("RockRect4x80", 390, 450, r=15)
plank("WoodRect80", 596, 470, r=90)
# The melon's side.
plank("RockRect80", 1214, 300, r=-90)
plank("WoodRect80", 1114, 270)
melon(1114, 219)
star(1114, 350)
plank("RockRect4x80", 974, 450, r=-15)
plank("WoodRect80", 768, 470, r=90)
# The bear.
plank("RockRect80", 631, 690)
plank("RockRect80", 733, 690)
star(682, 530, path=(160, 0), time=1.5)
hero(682, 633)

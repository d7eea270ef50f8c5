"""Level 34: the cannon fires what reaches it in turn: three peppers queued before the apple. Shoot the peppers
onto the pig while it stands under the shot, so that it eats them before they slide into the bear, and shoot the
apple while the pig walks back to the crates; a post keeps the pig from the bear's end of the walk, where only the
apple rolls."""
# The cannon's cup on its stand.
cannon(300, 430, r=-30, velocity=420)
plank("RockRect80", 300, 493)
plank("RockRect80", 254, 440, r=90)
plank("RockSquare40", 300, 532)
plank("RockSquare40", 300, 584)
plank("RockSquare40", 300, 636)
plank("RockRect80", 300, 675)
# The chute down to the cup: three peppers before the apple, held by a wooden gate.
plank("RockRect3x80", 503, 466, r=-10)
plank("WoodSquare40", 600, 475)
plank("WoodSquare40", 600, 527)
plank("WoodSquare40", 600, 579)
pepper(407.5, 442.7)
pepper(462.7, 433)
pepper(517.8, 423.3)
apple(573, 413.6)
plank("WoodRect80", 366, 440, r=90)
# Two standing stars on the shot's arc: the first shot takes both.
star(497, 330)
star(700, 390)
# The pig's walk, between the crates and the post.
plank("SolidRockRect6x80", 860, 620)
plank("RockSquare40", 700, 659)
plank("RockSquare40", 700, 711)
plank("RockSquare40", 1020, 659)
plank("RockSquare40", 1020, 711)
plank("RockRect80", 1200, 570, r=90)
plank("RockSquare40", 1200, 647)
plank("RockSquare40", 1200, 699)
plank("WoodRect80", 860, 745)
plank("WoodSquare40", 860, 707)
post(945, 570)
pig(800, 568)
# Only the apple rolls past the post: timed to pass while this star is down, it takes it.
star(1005, 455, path=(160, 90), time=1.0)
hero(1110, 563)

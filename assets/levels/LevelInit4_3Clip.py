"""Level 5: the apple lies on a ledge beside a cushion; blown off, it drops into the juicer below. Switch the fan
under the ledge on first: it catches the falling apple and blows it over the juicer to the bear."""
plank("RockRect2x80", 252, 330)
cushion(150, 280)
apple(240, 291)
fan(380, 580, power=2000, r=-45)
juicer(440, 650)
plank("RockRect80", 440, 710)
plank("RockRect4x80", 715, 708)
plank("RockRect80", 935, 633, r=90)
hero(840, 651)
star(480, 565)
star(640, 650)
star(405, 330, path=(200, 90), time=1.2)

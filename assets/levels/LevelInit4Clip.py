"""Level 4: the melon lies on a rock ledge beside a cushion, and the bear's floor starts well beyond the ledge.
One blow only drops the melon into the gap; a second blow while it is still in front of the cushion sends it
far enough to land on the floor and roll into the bear."""
plank("RockRect2x80", 352, 300)
cushion(200, 250, power=3400)
melon(300, 248)
plank("RockRect4x80", 860, 708)
hero(1010, 651)
star(640, 400)
star(870, 650)
star(760, 505, path=(240, 90), time=1.2)

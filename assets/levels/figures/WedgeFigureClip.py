"""A wedge of seven fish, its point at the anchor, opening forward."""
fish(0, 0)
for i in range(1, 4):
    fish(-56.7 * i, -85 * i)
    fish(56.7 * i, -85 * i)

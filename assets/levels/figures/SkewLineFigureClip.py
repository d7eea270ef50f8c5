"""A slanted line of nine Apr reaching forward from the anchor."""
for i in range(9):
    apr(31 * i, -151 * i)

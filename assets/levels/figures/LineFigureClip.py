"""A straight line of nine Apr reaching forward from the anchor."""
for i in range(9):
    apr(-5 + 10 * (i % 2), -151 * i)

"""A small cloud of five foods of any kind."""
random_item(0, 0)
random_item(-55, -47)
random_item(55, -47)
random_item(-25, -94)
random_item(25, -94)

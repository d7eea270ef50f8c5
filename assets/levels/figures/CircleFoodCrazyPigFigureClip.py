"""A crazy pig bathyscaphe among four foods of any kind."""
random_item(-91.5, -112)
random_item(91.5, -112)
fall_pig(0, 0, crazy=True)
random_item(-91.5, 112)
random_item(91.5, 112)

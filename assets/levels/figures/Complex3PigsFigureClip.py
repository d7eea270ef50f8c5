"""A crazy pig bathyscaphe ahead of two plain ones."""
fall_pig(0, -133, crazy=True)
fall_pig(-266, 133)
fall_pig(266, 133)

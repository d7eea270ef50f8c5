"""Three crazy pig bathyscaphes in a V, its point ahead."""
fall_pig(0, 0, crazy=True)
fall_pig(-253.5, 239, crazy=True)
fall_pig(253.5, 239, crazy=True)

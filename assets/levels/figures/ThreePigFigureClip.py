"""Three pig bathyscaphes in a V, its point ahead."""
fall_pig(0, 0)
fall_pig(-269.5, 180)
fall_pig(269.5, 180)

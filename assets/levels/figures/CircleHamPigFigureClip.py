"""A pig bathyscaphe behind a ring of four apples."""
apple(0, -103.5)
apple(103.5, 0)
apple(-103.5, 0)
apple(0, 103.5)
fall_pig(0, 210)

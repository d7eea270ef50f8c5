#pragma once
// What level objects ask of the running level state without depending on its
// class: the diving state and the puzzle state derive from these, and food and
// the bear test the engine's current state with dynamic_cast.
namespace game {

// The diving level state: food built while it runs floats (sensors, no spin damping).
class DivingLevel {
 public:
  virtual ~DivingLevel() = default;
};

// The puzzle level state: the bear ends its eating only while the level does
// not wait for its victory.
class PuzzleLevel {
 public:
  virtual ~PuzzleLevel() = default;
  virtual bool waitingForVictory() const = 0;
};

}  // namespace game

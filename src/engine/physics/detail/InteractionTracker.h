#pragma once
// Internal: folds shape contacts into one state per body pair and turns the
// changes of one step into notices. Ends come before begins; a body taken out
// of the world ends its pairs even when it is put back before the notices go.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Interaction.h"

namespace engine::physics::detail {

class InteractionTracker {
 public:
  using Key = std::pair<std::uint64_t, std::uint64_t>;

  struct Notices {
    std::vector<Interaction> ends;
    std::vector<Interaction> begins;
    // Pairs that began and ended within one step: told after the begins.
    std::vector<Interaction> lateEnds;
  };

  void began(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b, bool solid);
  // forced: the pair ends for the game even if it touches again before the notices.
  void ended(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b, bool forced);
  // Impulse on body b (by a) during the current step, in game units.
  void addImpulse(std::uint64_t a, std::uint64_t b, Vec2 impulse, std::uint64_t step);

  std::optional<PreVerdict> cachedVerdict(std::uint64_t a, std::uint64_t b, std::uint64_t step) const;
  void cacheVerdict(std::uint64_t a, std::uint64_t b, std::uint64_t step, PreVerdict v);

  // The notices since the last call; the window starts afresh.
  Notices collect(std::uint64_t step);
  void clear() { pairs_.clear(); touched_.clear(); }

 private:
  struct Pair {
    std::shared_ptr<Body> first, second;
    int count = 0;
    bool reported = false;
    bool cycled = false;
    bool begunInWindow = false;
    bool solidInWindow = false;
    bool touched = false;
    Vec2 impulse;
    std::uint64_t impulseStep = ~0ull;
    std::uint64_t verdictStep = ~0ull;
    PreVerdict verdict = PreVerdict::Accept;
  };
  static Key key(std::uint64_t a, std::uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }
  Pair& pair(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b);
  void touch(const Key& k, Pair& p);
  Interaction record(const Pair& p, bool withImpulse, std::uint64_t step) const;

  std::map<Key, Pair> pairs_;
  std::vector<Key> touched_;
};

}  // namespace engine::physics::detail

/*
 * Counts the shape contacts of each body pair and turns the net change between two collect calls
 * into notices. began and ended adjust the count and list the pair as touched; collect visits just
 * those pairs, compares the count with what was last reported and resets the window's flags.
 * Impulses and verdicts carry the step they belong to, so one from another step is ignored.
 */
#include "engine/physics/detail/InteractionTracker.h"

#include "engine/physics/Body.h"

namespace engine::physics::detail {

InteractionTracker::Pair& InteractionTracker::pair(const std::shared_ptr<Body>& a,
                                                   const std::shared_ptr<Body>& b) {
  Key k = key(a->id(), b->id());
  auto [it, fresh] = pairs_.try_emplace(k);
  if (fresh) {
    // The lower id goes first, matching the key, so the order of the arguments has no effect on
    // the stored pair.
    it->second.first = a->id() < b->id() ? a : b;
    it->second.second = a->id() < b->id() ? b : a;
  }
  return it->second;
}

void InteractionTracker::touch(const Key& k, Pair& p) {
  if (p.touched) return;
  p.touched = true;
  touched_.push_back(k);
}

void InteractionTracker::began(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b, bool solid) {
  Pair& p = pair(a, b);
  ++p.count;
  p.begunInWindow = true;
  p.solidInWindow = p.solidInWindow || solid;
  touch(key(a->id(), b->id()), p);
}

void InteractionTracker::ended(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b, bool forced) {
  auto it = pairs_.find(key(a->id(), b->id()));
  // An end with no counted begin is dropped, which keeps the count from going below zero.
  if (it == pairs_.end() || it->second.count == 0) return;
  Pair& p = it->second;
  --p.count;
  // If the pair touches again before collect, its count is back above zero and would look
  // unchanged; this flag still yields an end and a new begin.
  if (forced && p.reported) p.cycled = true;
  touch(it->first, p);
}

void InteractionTracker::addImpulse(std::uint64_t a, std::uint64_t b, Vec2 impulse, std::uint64_t step) {
  auto it = pairs_.find(key(a, b));
  if (it == pairs_.end()) return;
  Pair& p = it->second;
  // The first impulse of a new step replaces the old sum; later ones in that step add to it.
  if (p.impulseStep != step) {
    p.impulse = {};
    p.impulseStep = step;
  }
  // Stored as the impulse on the pair's second body.
  p.impulse += p.second->id() == b ? impulse : -impulse;
}

std::optional<PreVerdict> InteractionTracker::cachedVerdict(std::uint64_t a, std::uint64_t b,
                                                            std::uint64_t step) const {
  auto it = pairs_.find(key(a, b));
  if (it == pairs_.end() || it->second.verdictStep != step) return std::nullopt;
  return it->second.verdict;
}

void InteractionTracker::cacheVerdict(std::uint64_t a, std::uint64_t b, std::uint64_t step, PreVerdict v) {
  auto it = pairs_.find(key(a, b));
  if (it == pairs_.end()) return;
  it->second.verdictStep = step;
  it->second.verdict = v;
}

Interaction InteractionTracker::record(const Pair& p, bool withImpulse, std::uint64_t step) const {
  Interaction i;
  i.first = p.first;
  i.second = p.second;
  i.collision = p.solidInWindow;
  if (withImpulse && p.impulseStep == step) i.totalImpulse = p.impulse;
  return i;
}

InteractionTracker::Notices InteractionTracker::collect(std::uint64_t step) {
  Notices n;
  for (const Key& k : touched_) {
    auto it = pairs_.find(k);
    if (it == pairs_.end()) continue;
    Pair& p = it->second;
    // Taken before the end is recorded: a reported pair that ends, touches and ends again in one
    // window must give its end alone, not a begin and late end too.
    bool wasReported = p.reported;
    if (p.reported && (p.count == 0 || p.cycled)) {
      n.ends.push_back(record(p, false, step));
      p.reported = false;
    }
    if (!p.reported && p.count > 0) {
      n.begins.push_back(record(p, true, step));
      p.reported = true;
    } else if (!wasReported && p.count == 0 && p.begunInWindow) {
      n.begins.push_back(record(p, true, step));
      n.lateEnds.push_back(record(p, false, step));
    }
    p.cycled = p.begunInWindow = p.solidInWindow = p.touched = false;
    // Erasing also gives up the pair's hold on both bodies; a pair still in contact stays for its
    // later end.
    if (p.count == 0 && !p.reported) pairs_.erase(it);
  }
  touched_.clear();
  return n;
}

}  // namespace engine::physics::detail

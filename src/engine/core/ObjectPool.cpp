/*
 * Recycles objects between a free list and an in-play list, both owned here. getObject takes from
 * the free list, initialises and inserts into the state; State::update calls takeBack for a marked
 * object, which reverses this. The state is held by raw pointer, so it must outlive these calls.
 */
#include "engine/core/ObjectPool.h"

#include <algorithm>

#include "engine/core/State.h"

namespace engine {

ObjectPool::ObjectPool(State& state, Factory factory, rt::Record defaults, std::size_t growBy)
    : state_(&state), factory_(std::move(factory)), defaults_(std::move(defaults)), growBy_(growBy ? growBy : 1) {}

ObjectPool::~ObjectPool() = default;

void ObjectPool::grow(std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    GameObjectPtr o = factory_();
    if (!o) continue;
    // The pool must itself be held by a shared_ptr, or this link is empty and State::update
    // removes the object for good instead of returning it.
    o->pool_ = weak_from_this();
    free_.push_back(o);
  }
}

void ObjectPool::prefill(std::size_t n) {
  if (free_.size() < n) grow(n - free_.size());
}

GameObjectPtr ObjectPool::getObject(const rt::Record& params) {
  if (free_.empty()) grow(growBy_);
  if (free_.empty()) return nullptr;
  // Taken from the front and returned to the back: with A and B free, A used and returned, the
  // next one out is B.
  GameObjectPtr o = free_.front();
  free_.erase(free_.begin());
  o->setKill(false);
  // Parameters win over defaults: {x:10, y:5} with {y:8} gives x 10, y 8. A property named in
  // neither keeps its value from the last use.
  rt::Record merged = defaults_.is_object() ? defaults_ : rt::Record::object();
  if (params.is_object())
    for (auto& [k, v] : params.items()) merged[k] = v;
  o->initialize(merged);
  inPlay_.push_back(o);
  // Read before insert, which sets everAdded_; a first use gets addedToState, a later one
  // returnToPlay.
  bool firstTime = !o->everAdded_;
  state_->insert(o, true);
  if (!firstTime) o->returnToPlay();
  return o;
}

void ObjectPool::takeBack(const GameObjectPtr& o) {
  auto it = std::find(inPlay_.begin(), inPlay_.end(), o);
  if (it == inPlay_.end()) return;
  inPlay_.erase(it);
  state_->takeOut(o);
  o->state_ = nullptr;
  o->leavePlay();
  if (killTweens_) killTweens_(*o);
  free_.push_back(o);
  // Sent last, when the object is already free and a listener may draw it again.
  disposed_.dispatch(o);
}

void ObjectPool::destroy() {
  auto playing = std::move(inPlay_);
  inPlay_.clear();
  for (auto& o : playing) state_->remove(o);
  auto waiting = std::move(free_);
  free_.clear();
  for (auto& o : waiting) o->runRemoval();
}

}  // namespace engine

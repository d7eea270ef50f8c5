/*
 * Drives one state from a per-frame callback and swaps states through handOver, either at once or,
 * when asked during an update, right after it.
 */
#include "engine/core/Engine.h"

#include "runtime/core/Runtime.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine() {
  current = this;
  frameSlot_ = rt::Runtime::instance().gpuPhase(rt::GpuPhase::Engine).add([this](double dt) { update(dt); });
}

Engine::~Engine() {
  rt::Runtime::instance().gpuPhase(rt::GpuPhase::Engine).remove(frameSlot_);
  if (state_) state_->destroy();
  // Another engine may have registered since, and its entry must stay.
  if (current == this) current = nullptr;
}

Engine* Engine::instance() { return current; }

void Engine::setState(StatePtr next) {
  if (updating_) {
    // A flag apart from next_ is needed because null is a valid request, made by clearState. A
    // later request in the same update replaces the earlier one.
    pending_ = true;
    next_ = std::move(next);
    return;
  }
  handOver(std::move(next));
}

void Engine::handOver(StatePtr next) {
  if (next == state_) return;
  StatePtr old = std::move(state_);
  // The engine has no current state while the old one is being destroyed.
  state_.reset();
  if (old) old->destroy();
  state_ = std::move(next);
  if (!state_ || state_->destroyed()) return;
  if (root_) root_->addChildAt(state_->display(), 0);
  state_->initialize();
}

void Engine::update(double dt) {
  if (!running_ || !state_ || updating_) return;
  StatePtr keep = state_;
  updating_ = true;
  if (!keep->destroyed()) keep->update(dt);
  updating_ = false;
  if (pending_) {
    pending_ = false;
    handOver(std::move(next_));
  }
}

}  // namespace engine

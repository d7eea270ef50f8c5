#pragma once
// The engine object: one current state, updated once per GPU frame (the
// runtime's Engine phase) while the running flag is on.
//
// Handover: setState destroys the previous state (exactly once), makes the new
// one current and runs its set-up while it is current, before its first
// update. Asked for during an update, the handover waits until that update
// has ended. A destroyed state is never updated again.
#include <memory>

#include "engine/core/State.h"
#include "runtime/core/Signal.h"

namespace engine {

class Engine {
 public:
  // Registers as the instance at once, so objects made while a subclass's
  // constructor runs already find it.
  Engine();
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine being built or alive (null when there is none).
  static Engine* instance();

  bool running() const { return running_; }
  void setRunning(bool on) { running_ = on; }

  State* state() const { return state_.get(); }
  const StatePtr& currentState() const { return state_; }
  void setState(StatePtr next);
  // Destroys the current state and leaves none.
  void clearState() { setState(nullptr); }

  // The display root; the current state's own display sits at its bottom.
  const rt::ContainerPtr& root() const { return root_; }
  void setRoot(rt::ContainerPtr root) { root_ = std::move(root); }

  // One frame: the current state's update while running.
  void update(double dt);

 private:
  void handOver(StatePtr next);

  bool running_ = false;
  StatePtr state_;
  rt::ContainerPtr root_;
  bool updating_ = false;
  bool pending_ = false;
  StatePtr next_;
  rt::SlotId frameSlot_ = 0;
};

}  // namespace engine

#pragma once
// A state of the engine: its objects in add order, their per-frame updates,
// removal by kill flag, lookups by type, a camera and a view.
//
// Update: marked objects leave (pooled ones go back to their pool, others run
// their removal); then the physics object steps its world; then every other
// unmarked object with updates switched on runs its update in add order
// (objects added meanwhile wait for the next update); then the camera and the
// view. Destroy runs every remaining object's removal without marking it,
// the physics object last.
#include <memory>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace engine {

class Physics;
class StateView;

class State : public std::enable_shared_from_this<State> {
 public:
  State();
  virtual ~State();
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // The set-up; the engine runs it once the state is current.
  virtual void initialize() {}
  // The engine's update of the state; subclasses call the base first.
  virtual void update(double dt);
  // The removal; subclasses do their own part, then call the base.
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  // Adds the object at the end and runs its set-up (a body object makes its
  // body). Adding an object that is already in a state does nothing.
  GameObjectPtr add(GameObjectPtr object);
  // Takes the object out and runs its removal at once.
  void remove(const GameObjectPtr& object);

  const std::vector<GameObjectPtr>& objects() const { return objects_; }
  // Objects of the class or a subclass, marked ones included, in add order.
  template <class T>
  std::vector<std::shared_ptr<T>> getObjectsByType() const {
    std::vector<std::shared_ptr<T>> out;
    for (auto& o : objects_)
      if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(t);
    return out;
  }
  template <class T>
  std::shared_ptr<T> getFirstObjectByType() const {
    for (auto& o : objects_)
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    return nullptr;
  }

  // The first physics object added (null before one is).
  Physics* physics() const;

  Camera& camera() { return camera_; }
  // The state's own display; the engine shows it beneath everything on its root.
  const rt::SpritePtr& display() const { return display_; }
  // Draws the objects into the container by z-group from now on.
  void createView(rt::ContainerPtr container);
  StateView* view() const { return view_.get(); }

 private:
  friend class ObjectPool;
  void insert(const GameObjectPtr& object, bool setUp);
  void takeOut(const GameObjectPtr& object);

  std::vector<GameObjectPtr> objects_;
  Camera camera_;
  rt::SpritePtr display_;
  std::unique_ptr<StateView> view_;
  bool destroyed_ = false;
};

using StatePtr = std::shared_ptr<State>;

}  // namespace engine

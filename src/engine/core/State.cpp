/*
 * Runs a list of objects through insertion, per-frame updates and removal. add and ObjectPool both
 * enter through insert and leave through takeOut, which edits the list and view but not the
 * object's state pointer; the callers clear that. Updates work on copies of the list, because an
 * object's own code may add or remove others.
 */
#include "engine/core/State.h"

#include <algorithm>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Physics.h"
#include "engine/core/SpriteObject.h"
#include "engine/view/StateView.h"

namespace engine {

State::State() : display_(std::make_shared<rt::Sprite>()) {}

State::~State() {
  // From a destructor this reaches State::destroy, not an override, so a subclass that needs its
  // own removal must have destroy called earlier.
  if (!destroyed_) destroy();
}

Physics* State::physics() const {
  for (auto& o : objects_)
    if (auto* p = dynamic_cast<Physics*>(o.get())) return p;
  return nullptr;
}

void State::createView(rt::ContainerPtr container) {
  view_ = std::make_unique<StateView>(std::move(container));
  // Objects added before the view existed are caught up here; later ones are added by insert.
  for (auto& o : objects_)
    if (auto* s = dynamic_cast<SpriteObject*>(o.get())) view_->add(*s);
}

GameObjectPtr State::add(GameObjectPtr object) {
  if (!object || object->state_ || object->removed_) return object;
  insert(object, true);
  return object;
}

void State::insert(const GameObjectPtr& object, bool setUp) {
  objects_.push_back(object);
  // Must be set before addedToState, since PhysicsObject finds its world through the state
  // pointer.
  object->state_ = this;
  if (object->physicsKind_ < 0) object->physicsKind_ = dynamic_cast<Physics*>(object.get()) ? 1 : 0;
  if (view_)
    if (auto* s = dynamic_cast<SpriteObject*>(object.get())) view_->add(*s);
  if (setUp && !object->everAdded_) {
    object->everAdded_ = true;
    object->addedToState();
  }
}

void State::takeOut(const GameObjectPtr& object) {
  auto it = std::find(objects_.begin(), objects_.end(), object);
  if (it == objects_.end()) return;
  objects_.erase(it);
  if (view_)
    if (auto* s = dynamic_cast<SpriteObject*>(object.get())) view_->remove(*s);
}

void State::remove(const GameObjectPtr& object) {
  if (!object || object->state_ != this) return;
  takeOut(object);
  // The state pointer stays set while this runs, so destroy overrides can still reach the state
  // and its world.
  object->runRemoval();
  object->state_ = nullptr;
}

void State::update(double dt) {
  if (destroyed_) return;
  auto marked = objects_;
  for (auto& o : marked) {
    // An earlier removal in this loop may have taken this object out already, which the state
    // check catches.
    if (!o->kill() || o->state_ != this) continue;
    // If the pool no longer exists the weak pointer gives null, and the object is removed like one
    // without a pool.
    if (auto pool = o->pool_.lock()) pool->takeBack(o);
    else remove(o);
  }
  // A second copy, taken after the marked objects left; what is added during the updates is not in
  // it.
  auto present = objects_;
  // The physics objects first; each object's class is looked up once a frame.
  std::vector<GameObject*> others;
  others.reserve(present.size());
  for (auto& o : present) {
    if (!o->physicsKind_) others.push_back(o.get());
    else if (!o->kill() && o->updateCallEnabled()) o->update(dt);
  }
  for (GameObject* o : others)  // kept alive by present
    if (o->state_ == this && !o->kill() && o->updateCallEnabled()) o->update(dt);
  camera_.update();
  if (view_) view_->draw(camera_, dt);
}

void State::destroy() {
  if (destroyed_) return;
  // Set first, so a destroy call made by an object's removal returns at once.
  destroyed_ = true;
  camera_.stop();
  // Everything but the physics objects, in add order; then the physics objects.
  for (int pass = 0; pass < 2; ++pass) {
    // Each removal may change the list, so the search starts over instead of keeping an iterator.
    // With physics, A, B in the list, A and B go first while the world still exists to destroy
    // their bodies, then physics.
    for (;;) {
      auto it = std::find_if(objects_.begin(), objects_.end(), [pass](const GameObjectPtr& o) {
        return (dynamic_cast<Physics*>(o.get()) != nullptr) == (pass == 1);
      });
      if (it == objects_.end()) break;
      GameObjectPtr o = *it;
      takeOut(o);
      o->runRemoval();
      o->state_ = nullptr;
    }
  }
  objects_.clear();
  if (view_) view_->clear();
  view_.reset();
  display_->removeFromParent();
}

}  // namespace engine

#pragma once
// A joint between bodies. The world keeps it while it is in the world; every
// body it joins lists it. Destroying a body takes its constraints out of the
// world first, so a constraint never points at a freed solver joint.
#include <memory>
#include <vector>

#include "engine/physics/Owner.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

class Body;
class PhysicsWorld;
namespace detail { struct Access; }

class Constraint : public std::enable_shared_from_this<Constraint> {
 public:
  enum class Kind { Pivot, Weld, SoftPivot, Pulley };

  virtual ~Constraint();
  Constraint(const Constraint&) = delete;
  Constraint& operator=(const Constraint&) = delete;

  Kind kind() const { return kind_; }

  std::shared_ptr<Owner> owner() const { return owner_.lock(); }
  void setOwner(std::weak_ptr<Owner> owner) { owner_ = std::move(owner); }

  // Bodies in the order given at creation (null once a body is gone).
  std::vector<std::shared_ptr<Body>> bodies() const;
  std::shared_ptr<Body> bodyA() const;
  std::shared_ptr<Body> bodyB() const;

  bool inWorld() const { return inWorld_; }
  // A switched-off constraint stays on its bodies' lists but does nothing.
  bool active() const { return active_; }
  void setActive(bool on);
  // Takes it out of the world and off every body's list. Idempotent.
  void removeFromWorld();
  // Whether the solver currently enforces it (a slack pulley is not engaged).
  bool engaged() const { return native_ != nullptr; }

 protected:
  Constraint(Kind kind, PhysicsWorld& world, std::vector<std::shared_ptr<Body>> bodies,
             bool collideConnected);
  // Builds the solver joint (a b2Joint*) from the current state.
  virtual void* makeNative() = 0;
  // Called by the world around every step.
  virtual void beforeStep() {}
  virtual void afterStep() {}

  void engage();
  void disengage();
  void* native() const { return native_; }
  PhysicsWorld* world() const { return world_; }
  bool collideConnected() const { return collideConnected_; }

 private:
  friend class PhysicsWorld;
  friend struct detail::Access;
  void attachToBodies();
  void refresh();

  Kind kind_;
  PhysicsWorld* world_;
  std::vector<std::weak_ptr<Body>> bodies_;
  bool collideConnected_;
  std::weak_ptr<Owner> owner_;
  bool inWorld_ = false;
  bool active_ = true;
  void* native_ = nullptr;
};

}  // namespace engine::physics

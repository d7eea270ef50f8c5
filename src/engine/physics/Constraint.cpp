/*
 * Keeps a solver joint in existence only while its constraint is in the world, switched on and has
 * all its bodies alive. refresh checks those conditions and calls engage, which builds the joint
 * through makeNative, or disengage, which destroys it. Both leave things as they are while the
 * solver is stepping, because Box2D is locked then.
 */
#include "engine/physics/Constraint.h"

#include <algorithm>

#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics {

Constraint::Constraint(Kind kind, PhysicsWorld& world, std::vector<std::shared_ptr<Body>> bodies,
                       bool collideConnected)
    : kind_(kind), world_(&world), collideConnected_(collideConnected) {
  for (auto& b : bodies) bodies_.push_back(b);
}

Constraint::~Constraint() = default;

std::vector<std::shared_ptr<Body>> Constraint::bodies() const {
  std::vector<std::shared_ptr<Body>> out;
  for (auto& b : bodies_) out.push_back(b.lock());
  return out;
}

std::shared_ptr<Body> Constraint::bodyA() const { return bodies_.front().lock(); }
std::shared_ptr<Body> Constraint::bodyB() const { return bodies_.back().lock(); }

// Lists the constraint once per distinct body: a pulley whose two middle bodies are the same one
// has four entries but joins three lists.
void Constraint::attachToBodies() {
  auto self = shared_from_this();
  std::vector<Body*> seen;
  for (auto& w : bodies_) {
    auto b = w.lock();
    if (!b || std::find(seen.begin(), seen.end(), b.get()) != seen.end()) continue;
    seen.push_back(b.get());
    b->constraints_.push_back(self);
  }
}

void Constraint::setActive(bool on) {
  if (world_ && detail::Access::world(*world_).IsLocked()) return;
  active_ = on;
  refresh();
}

void Constraint::refresh() {
  bool bodiesAlive = std::all_of(bodies_.begin(), bodies_.end(), [](const std::weak_ptr<Body>& w) {
    auto b = w.lock();
    return b && b->alive();
  });
  if (world_ && inWorld_ && active_ && bodiesAlive) engage();
  else disengage();
}

void Constraint::engage() {
  if (native_ || !world_ || detail::Access::world(*world_).IsLocked()) return;
  native_ = makeNative();
  // The back pointer lets SayGoodbye find this constraint when Box2D destroys the joint along with
  // a body.
  if (native_) detail::Access::native(*this)->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Constraint::disengage() {
  if (!native_ || (world_ && detail::Access::world(*world_).IsLocked())) return;
  b2Joint* joint = detail::Access::native(*this);
  native_ = nullptr;
  if (world_) detail::Access::world(*world_).DestroyJoint(joint);
}

void Constraint::removeFromWorld() {
  if (!inWorld_) return;
  if (world_ && detail::Access::world(*world_).IsLocked()) return;
  // Detaching and erasing below drop shared pointers to this object; self keeps it alive until the
  // function returns.
  auto self = shared_from_this();
  inWorld_ = false;
  disengage();
  for (auto& w : bodies_)
    if (auto b = w.lock()) b->detachConstraint(this);
  if (world_) world_->impl_->eraseConstraint(this);
  // Out of the world for good: the world no longer tells it when it goes away.
  world_ = nullptr;
}

}  // namespace engine::physics

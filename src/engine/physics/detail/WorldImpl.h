#pragma once
// Internal: the state behind PhysicsWorld.
#include <map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/InteractionTracker.h"
#include "engine/physics/detail/Native.h"
#include "runtime/core/Signal.h"

namespace engine::physics {

struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
  Impl(PhysicsWorld* self, WorldSettings s);

  std::shared_ptr<Body> find(b2Body* b) const;
  std::shared_ptr<Body> makeBody(BodyType type, Vec2 position, double angle);
  void addConstraint(const std::shared_ptr<Constraint>& c);
  void eraseConstraint(const Constraint* c);

  // Ends of interactions caused by taking this body out or destroying it.
  void forceEnds(const Body& body, const std::function<void()>& action);
  // Drops our own overlap records of a shape (or every shape of a body).
  void dropOverlaps(const Shape* shape, const Body* body, bool forced);
  void scanOverlaps();
  void deliver();

  void BeginContact(b2Contact* c) override;
  void EndContact(b2Contact* c) override;
  void PreSolve(b2Contact* c, const b2Manifold* old) override;
  void PostSolve(b2Contact* c, const b2ContactImpulse* impulse) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  PhysicsWorld* self;
  WorldSettings settings;
  b2World world;
  std::uint64_t nextBodyId = 0;
  std::map<std::uint64_t, std::shared_ptr<Body>> bodies;
  std::shared_ptr<Body> staticBody;
  std::vector<std::shared_ptr<Constraint>> constraints;
  detail::InteractionTracker tracker;
  // Sensor overlaps the solver does not report: shape id pair -> body id pair.
  using IdPair = std::pair<std::uint64_t, std::uint64_t>;
  // Sorted by shape pair; the scan's buffers are kept for their capacity.
  using Overlap = std::pair<IdPair, IdPair>;
  std::vector<Overlap> overlaps, scanned;
  std::vector<b2Fixture*> found;
  std::uint64_t nextShapeId = 1;
  std::uint64_t steps = 0;
  const Body* forcedBody = nullptr;

  rt::Signal<const Interaction&> beginSignal, endSignal;
  struct PreEntry {
    ListenerId id;
    std::shared_ptr<PreListener> fn;
  };
  std::vector<PreEntry> pre;
  enum class Phase { Begin, End, Pre };
  std::map<ListenerId, std::pair<Phase, rt::SlotId>> listeners;
  ListenerId nextListener = 0;
};

}  // namespace engine::physics

namespace engine::physics::detail {
inline b2World& Access::world(PhysicsWorld& w) { return w.impl_->world; }
}  // namespace engine::physics::detail

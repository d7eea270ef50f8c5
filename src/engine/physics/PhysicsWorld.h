#pragma once
// The physics world in game units over Box2D. One world per level: never reuse
// a world for a second level. Interaction notices (begin, end) are gathered per
// body pair during a step and delivered after it, where handlers may change the
// world freely; pre notices are asked during the step and must not change it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BodyType.h"
#include "engine/physics/Constraint.h"
#include "engine/physics/Interaction.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

class PulleyConstraint;
namespace detail { struct Access; }

struct WorldSettings {
  double stepSeconds = 0.04;
  int velocityIterations = 10;
  int positionIterations = 10;
  // Pixels per second squared; puzzle worlds fall down the screen.
  Vec2 gravity{0, 600};
};

class PhysicsWorld {
 public:
  using Listener = std::function<void(const Interaction&)>;
  using PreListener = std::function<PreVerdict(const Interaction&)>;
  using ListenerId = std::uint64_t;

  explicit PhysicsWorld(WorldSettings settings = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const WorldSettings& settings() const;
  Vec2 gravity() const;
  void setGravity(Vec2 pixelsPerSecond2);

  std::shared_ptr<Body> createBody(BodyType type, Vec2 position = {}, double angle = 0);
  // Takes the body's constraints out of the world, ends its interactions and
  // frees it; the Body object stays valid but no longer alive().
  void destroyBody(const std::shared_ptr<Body>& body);
  // The fixed body at the origin that joins to "the world"; it has no owner.
  const std::shared_ptr<Body>& staticBody() const;
  // Live bodies, static body excluded, in creation order.
  std::vector<std::shared_ptr<Body>> bodies() const;

  // A rigid pivot keeping the two anchors together; contacts between the
  // bodies are ignored unless collide is set.
  std::shared_ptr<Constraint> createPivot(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b,
                                          Vec2 worldPoint, bool collide = false);
  std::shared_ptr<Constraint> createPivot(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b,
                                          Vec2 localA, Vec2 localB, bool collide);
  // A rigid weld; the phase is b's angle minus a's angle at creation.
  std::shared_ptr<Constraint> createWeld(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b,
                                         Vec2 worldPoint);
  // A pivot held by a spring of the given frequency (Hz) and damping ratio.
  std::shared_ptr<Constraint> createSoftPivot(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b,
                                              Vec2 worldPoint, double frequency, double damping);
  // A rope from hook a over wheels wa and wb to hook b: |A1-A2| + ratio |A4-A3|
  // never exceeds maxLength, and the rope never pushes.
  std::shared_ptr<PulleyConstraint> createPulley(const std::shared_ptr<Body>& a, Vec2 localA,
                                                 const std::shared_ptr<Body>& wa,
                                                 const std::shared_ptr<Body>& wb,
                                                 const std::shared_ptr<Body>& b, Vec2 localB,
                                                 double maxLength, double ratio = 1.0);

  // One fixed step, then the step's interaction notices.
  void step();
  std::uint64_t stepCount() const;

  ListenerId addBeginListener(Listener fn);
  ListenerId addEndListener(Listener fn);
  ListenerId addPreListener(PreListener fn);
  void removeListener(ListenerId id);
  void removeAllListeners();
  std::size_t listenerCount() const;

  // Every body with a shape containing the point, sensors included, in
  // creation order.
  std::vector<std::shared_ptr<Body>> bodiesAt(Vec2 point) const;

 private:
  friend class Body;
  friend class Constraint;
  friend struct detail::Access;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics

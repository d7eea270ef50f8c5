/*
 * Each step is bracketed by two checks that decide whether the rope exists for the solver at all.
 * Before the step, a loose rope near full length engages and an engaged one that is shortening
 * lets go; after it, the joint's own reaction shows whether it pushed. The bodies are kept in rope
 * order: hook, its wheel, the other wheel, the other hook.
 */
#include "engine/physics/PulleyConstraint.h"

#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics {

using detail::Access;
using detail::toB2;

namespace {
constexpr double kTautTolerance = 0.25;  // px: the rope counts as taut this close to its length
constexpr double kRateTolerance = 1.0;   // px/s: slower shortening counts as resting
}  // namespace

PulleyConstraint::PulleyConstraint(PhysicsWorld& world, std::vector<std::shared_ptr<Body>> bodies, Vec2 localA,
                                   Vec2 localB, double maxLength, double ratio)
    : Constraint(Kind::Pulley, world, std::move(bodies), true),
      localA_(localA), localB_(localB), maxLength_(maxLength), ratio_(ratio) {}

double PulleyConstraint::currentLength() const {
  auto b = bodies();
  if (!b[0] || !b[1] || !b[2] || !b[3]) return 0;
  return distance(b[0]->toWorld(localA_), b[1]->position()) +
         ratio_ * distance(b[3]->toWorld(localB_), b[2]->position());
}

// The wheels count as standing still, and the bodies are used unchecked, so beforeStep rules out
// null and dead ones first.
double PulleyConstraint::lengthRate() const {
  auto b = bodies();
  auto rate = [](const Body& hook, Vec2 local, const Body& wheel) {
    b2Body* h = Access::native(hook);
    Vec2 p = hook.toWorld(local);
    Vec2 u = p - wheel.position();
    double len = u.length();
    // A hook exactly on its wheel gives no direction to measure along, and dividing by its length
    // would fail.
    if (len <= 0) return 0.0;
    Vec2 v = detail::fromB2(h->GetLinearVelocityFromWorldPoint(toB2(p)));
    return v.dot(u * (1.0 / len));
  };
  return rate(*b[0], localA_, *b[1]) + ratio_ * rate(*b[3], localB_, *b[2]);
}

void PulleyConstraint::beforeStep() {
  if (!inWorld() || !active()) return;
  auto b = bodies();
  for (auto& x : b)
    if (!x || !x->alive()) return;
  if (engaged()) {
    if (lengthRate() < -kRateTolerance) disengage();
  } else if (currentLength() >= maxLength_ - kTautTolerance && lengthRate() >= -kRateTolerance) {
    // With a maxLength of 300 the rope engages from 299.75 px on, unless it is shortening faster
    // than 1 px/s.
    engage();
  }
}

void PulleyConstraint::afterStep() {
  if (!engaged() || !world()) return;
  // A negative rope impulse means the solver pushed: the rope went slack.
  auto* joint = static_cast<b2PulleyJoint*>(Access::native(*this));
  // An inverse time step of 1 makes the call return the step's impulse itself, which is enough
  // since only its sign along the rope matters.
  b2Vec2 reaction = joint->GetReactionForce(1.0f);
  b2Vec2 u = joint->GetAnchorB() - joint->GetGroundAnchorB();
  if (u.Normalize() > 0 && b2Dot(reaction, u) < -1e-6f) disengage();
}

void* PulleyConstraint::makeNative() {
  auto b = bodies();
  b2PulleyJointDef d;
  d.bodyA = Access::native(*b[0]);
  d.bodyB = Access::native(*b[3]);
  d.groundAnchorA = toB2(b[1]->position());
  d.groundAnchorB = toB2(b[2]->position());
  d.localAnchorA = toB2(localA_);
  d.localAnchorB = toB2(localB_);
  double lengthA = distance(b[0]->toWorld(localA_), b[1]->position());
  d.lengthA = float(toMetres(lengthA));
  // Box2D holds lengthA + ratio * lengthB constant, so side B gets what is left of maxLength: 300
  // with lengthA 100 and ratio 2 gives 100.
  d.lengthB = float(toMetres((maxLength_ - lengthA) / ratio_));
  d.ratio = float(ratio_);
  d.collideConnected = true;
  return Access::world(*world()).CreateJoint(&d);
}

}  // namespace engine::physics

/*
 * Builds the Box2D joints for the two-body constraints. Each makeNative fills a definition from
 * the bodies' native handles and the stored anchors, turned into metres, and has the world's
 * solver create the joint.
 */
#include "engine/physics/detail/JointKinds.h"

#include <cfloat>

#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics::detail {

namespace {
b2World& solver(PhysicsWorld* w) { return Access::world(*w); }
}  // namespace

void* PivotConstraint::makeNative() {
  b2RevoluteJointDef d;
  d.bodyA = Access::native(*bodyA());
  d.bodyB = Access::native(*bodyB());
  d.localAnchorA = toB2(localA_);
  d.localAnchorB = toB2(localB_);
  // The joint's angle is counted from the bodies' relative angle at this moment.
  d.referenceAngle = d.bodyB->GetAngle() - d.bodyA->GetAngle();
  d.collideConnected = collideConnected();
  return solver(world()).CreateJoint(&d);
}

void* WeldConstraint::makeNative() {
  b2WeldJointDef d;
  d.bodyA = Access::native(*bodyA());
  d.bodyB = Access::native(*bodyB());
  d.localAnchorA = toB2(localA_);
  d.localAnchorB = toB2(localB_);
  // The stored phase is used, not the current angles, so a joint made later still pulls the bodies
  // to the same relative angle.
  d.referenceAngle = float(phase_);
  d.collideConnected = false;
  return solver(world()).CreateJoint(&d);
}

void* SoftPivotConstraint::makeNative() {
  // A spring of (almost) zero rest length between the two anchors.
  b2DistanceJointDef d;
  d.bodyA = Access::native(*bodyA());
  d.bodyB = Access::native(*bodyB());
  d.localAnchorA = toB2(localA_);
  d.localAnchorB = toB2(localB_);
  d.length = 0;
  d.minLength = 0;
  // The limits must differ for the spring to act; with equal ones Box2D treats the joint as rigid.
  d.maxLength = FLT_MAX;
  // The stiffness is worked out from the masses at this moment, so both bodies must be set in the
  // definition first.
  b2LinearStiffness(d.stiffness, d.damping, float(frequency_), float(damping_), d.bodyA, d.bodyB);
  d.collideConnected = false;
  return solver(world()).CreateJoint(&d);
}

}  // namespace engine::physics::detail

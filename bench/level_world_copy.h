/*
 * Rebuilds a Box2D world from what its getters report: world settings first, then bodies with
 * their fixtures and mass, then joints, which need the copies of both their bodies. A map from
 * source body to copy links the two passes and is dropped on return. The source is only read, so
 * stepping the result leaves it unmoved. Contacts and solver impulses are not carried over; the
 * copy's first step starts without them.
 */
#pragma once
// A copy of a solver world as it stands (bodies, shapes, mass, joints), for
// the level benchmarks' bare steps. The level copies are made of the same
// bodies but carry no listener and no game objects.
#include <box2d/box2d.h>

#include <map>
#include <memory>
#include <vector>

namespace bench {

// Movable but not copyable, since it owns the world; bodies and joints die with it.
struct WorldCopy {
  std::unique_ptr<b2World> world;
  int bodies = 0, fixtures = 0, joints = 0, skipped = 0;
};

// Body by body into a fresh world; joints of kinds it does not know are counted in skipped.
inline WorldCopy copyWorld(b2World& w) {
  WorldCopy c;
  c.world = std::make_unique<b2World>(w.GetGravity());
  c.world->SetAllowSleeping(w.GetAllowSleeping());
  c.world->SetContinuousPhysics(w.GetContinuousPhysics());
  std::vector<b2Body*> source;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) source.push_back(b);
  std::map<const b2Body*, b2Body*> map;
  // Walking the list backwards creates the oldest body first, so the copy's own newest-first list
  // ends up in the source's order.
  for (auto it = source.rbegin(); it != source.rend(); ++it) {  // the list runs newest first
    b2Body* b = *it;
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.allowSleep = b->IsSleepingAllowed();
    d.awake = b->IsAwake();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.enabled = b->IsEnabled();
    d.gravityScale = b->GetGravityScale();
    b2Body* copy = c.world->CreateBody(&d);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      // CreateFixture clones the shape, so pointing at the source's shape shares nothing
      // afterwards.
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
      ++c.fixtures;
    }
    // Must follow the fixtures, as each one with density recomputes the mass. If density gives 4
    // kg but the source was set to 10, this restores 10. Box2D ignores the call for other body
    // types.
    if (d.type == b2_dynamicBody) {
      b2MassData m;
      b->GetMassData(&m);
      copy->SetMassData(&m);
    }
    map[b] = copy;
    ++c.bodies;
  }
  for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = map[j->GetBodyA()];
    b2Body* b = map[j->GetBodyB()];
    switch (j->GetType()) {
      case e_revoluteJoint: {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        // Taken from the joint, not from the present pose: with reference 0 and B now turned 0.5
        // rad from A, the joint angle stays 0.5 and the limits keep their meaning.
        d.referenceAngle = r->GetReferenceAngle();
        d.enableLimit = r->IsLimitEnabled(), d.lowerAngle = r->GetLowerLimit(), d.upperAngle = r->GetUpperLimit();
        d.enableMotor = r->IsMotorEnabled(), d.motorSpeed = r->GetMotorSpeed();
        d.maxMotorTorque = r->GetMaxMotorTorque();
        c.world->CreateJoint(&d);
        break;
      }
      case e_weldJoint: {
        auto* r = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        d.referenceAngle = r->GetReferenceAngle(), d.stiffness = r->GetStiffness(), d.damping = r->GetDamping();
        c.world->CreateJoint(&d);
        break;
      }
      case e_distanceJoint: {
        auto* r = static_cast<b2DistanceJoint*>(j);
        b2DistanceJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        d.length = r->GetLength(), d.minLength = r->GetMinLength(), d.maxLength = r->GetMaxLength();
        d.stiffness = r->GetStiffness(), d.damping = r->GetDamping();
        c.world->CreateJoint(&d);
        break;
      }
      case e_pulleyJoint: {
        auto* r = static_cast<b2PulleyJoint*>(j);
        b2PulleyJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.groundAnchorA = r->GetGroundAnchorA(), d.groundAnchorB = r->GetGroundAnchorB();
        // The pulley reports its body anchors in world coordinates only; the copies stand in the
        // same pose, so their GetLocalPoint gives the local ones.
        d.localAnchorA = a->GetLocalPoint(r->GetAnchorA()), d.localAnchorB = b->GetLocalPoint(r->GetAnchorB());
        d.lengthA = r->GetLengthA(), d.lengthB = r->GetLengthB(), d.ratio = r->GetRatio();
        c.world->CreateJoint(&d);
        break;
      }
      default:
        ++c.skipped;
        // Continues the for loop, not the switch, so joints plus skipped equals the source's joint
        // count.
        continue;
    }
    ++c.joints;
  }
  return c;
}

}  // namespace bench

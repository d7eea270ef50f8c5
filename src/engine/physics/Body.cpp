/*
 * Wraps one Box2D body, converting positions, velocities and impulses between engine units and
 * Box2D units. Once the native pointer is null, getters give a fallback and setters do nothing.
 * Shapes enter through attach, and rebuildFixtures turns each into Box2D fixtures; the Shape keeps
 * the geometry in engine units, from which its fixtures can be made again. Shapes and fixtures
 * point at each other by raw pointer, so the order in which they are dropped matters.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/physics/ConvexSplit.h"
#include "engine/physics/detail/WorldImpl.h"
#include "runtime/core/Log.h"

namespace engine::physics {

using detail::Access;
using detail::fromB2;
using detail::toB2;

namespace {
b2BodyType toB2Type(BodyType t) {
  return t == BodyType::Static ? b2_staticBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}
}  // namespace

Body::Body(PhysicsWorld* world, std::uint64_t id, void* native) : world_(world), id_(id), native_(native) {}

Body::~Body() {
  // Shapes are shared and may outlive the body, so their back pointers are cleared.
  for (auto& s : shapes_) s->body_ = nullptr;
}

// Declares b in the calling function, so it stands once, at the top. An empty argument leaves a
// plain return, for void methods.
#define NATIVE_OR(fallback)                     \
  b2Body* b = static_cast<b2Body*>(native_);    \
  if (!b) return fallback

// Changes of the world are refused while it steps (inside pre notices).
#define CHANGE_OR(what)                                                         \
  b2Body* b = static_cast<b2Body*>(native_);                                    \
  if (!b) return;                                                               \
  if (b->GetWorld()->IsLocked()) {                                              \
    rt::log(std::string("physics: ") + what + " refused while the world steps"); \
    return;                                                                     \
  }

BodyType Body::type() const {
  NATIVE_OR(BodyType::Static);
  auto t = b->GetType();
  return t == b2_staticBody ? BodyType::Static : t == b2_kinematicBody ? BodyType::Kinematic : BodyType::Dynamic;
}

void Body::setType(BodyType type) {
  CHANGE_OR("setType");
  // Box2D drops the body's contacts and recomputes its mass here, and a body made static loses its
  // velocity.
  b->SetType(toB2Type(type));
}

Vec2 Body::position() const {
  NATIVE_OR(Vec2{});
  return fromB2(b->GetPosition());
}
void Body::setPosition(Vec2 p) {
  CHANGE_OR("setPosition");
  // SetTransform takes position and angle together, so the current angle is passed back. This is a
  // jump, and the velocity is kept.
  b->SetTransform(toB2(p), b->GetAngle());
}
double Body::angle() const {
  NATIVE_OR(0.0);
  return b->GetAngle();
}
void Body::setAngle(double radians) {
  CHANGE_OR("setAngle");
  b->SetTransform(b->GetPosition(), float(radians));
}
void Body::setTransform(Vec2 p, double radians) {
  CHANGE_OR("setTransform");
  b->SetTransform(toB2(p), float(radians));
}

Vec2 Body::velocity() const {
  NATIVE_OR(Vec2{});
  return fromB2(b->GetLinearVelocity());
}
// Setting a velocity alters no contacts or fixtures, so it is not refused during a step as the
// transform setters are.
void Body::setVelocity(Vec2 v) {
  NATIVE_OR();
  b->SetLinearVelocity(toB2(v));
}
double Body::angularVelocity() const {
  NATIVE_OR(0.0);
  return b->GetAngularVelocity();
}
void Body::setAngularVelocity(double w) {
  NATIVE_OR();
  b->SetAngularVelocity(float(w));
}

void Body::applyImpulse(Vec2 impulse, Vec2 worldPoint) {
  NATIVE_OR();
  // An impulse off the centre of mass also spins the body. The last argument wakes a sleeping
  // body, which would otherwise ignore the impulse.
  b->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
}
void Body::applyImpulseAtCentre(Vec2 impulse) {
  NATIVE_OR();
  b->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Box2D gives 0 for static and kinematic bodies, even when they have shapes.
double Body::mass() const {
  NATIVE_OR(0.0);
  return b->GetMass();
}

// The mean of the fixture centres weighted by mass: masses 1 and 3 centred at x 0 and 40 give (0 +
// 120) / 4 = 30. The density scale used for fixtures is left out, as a common factor cancels.
Vec2 Body::localCentreOfMass() const {
  // Computed from the shapes, so that static and kinematic bodies have one too.
  double mass = 0;
  b2Vec2 sum(0, 0);
  for (auto& s : shapes_) {
    // A density of 0 or less counts as 1, so such a shape still has weight in the mean.
    double density = s->material().density > 0 ? s->material().density : 1.0;
    for (void* f : s->fixtures_) {
      b2MassData md;
      static_cast<b2Fixture*>(f)->GetShape()->ComputeMass(&md, float(density));
      mass += md.mass;
      sum += md.mass * md.center;
    }
  }
  // Without shapes there is nothing to divide by, and the body's origin is the answer.
  if (mass <= 0) return {};
  return fromB2((1.0f / float(mass)) * sum);
}

bool Body::rotationLocked() const {
  NATIVE_OR(false);
  return b->IsFixedRotation();
}
void Body::setRotationLocked(bool locked) {
  CHANGE_OR("setRotationLocked");
  // Box2D also sets the angular velocity to 0 when this setting changes.
  b->SetFixedRotation(locked);
}
void Body::setBullet(bool bullet) {
  NATIVE_OR();
  b->SetBullet(bullet);
}
bool Body::isBullet() const {
  NATIVE_OR(false);
  return b->IsBullet();
}

bool Body::inWorld() const {
  NATIVE_OR(false);
  return b->IsEnabled();
}

void Body::takeOutOfWorld() {
  CHANGE_OR("takeOutOfWorld");
  // A body already out returns here, so forceEnds is not run again for it.
  if (!b->IsEnabled()) return;
  // Disabling ends the contacts but keeps fixtures, position and velocity, so putBackIntoWorld
  // carries on with these unless they were set meanwhile.
  world_->impl_->forceEnds(*this, [b] { b->SetEnabled(false); });
}

void Body::putBackIntoWorld() {
  CHANGE_OR("putBackIntoWorld");
  b->SetEnabled(true);
}

Vec2 Body::toLocal(Vec2 p) const {
  NATIVE_OR(p);
  return fromB2(b->GetLocalPoint(toB2(p)));
}
Vec2 Body::toWorld(Vec2 p) const {
  NATIVE_OR(p);
  return fromB2(b->GetWorldPoint(toB2(p)));
}

std::shared_ptr<Shape> Body::attach(std::shared_ptr<Shape> shape) {
  shape->body_ = this;
  shapes_.push_back(shape);
  rebuildFixtures(*shape);
  return shape;
}

void Body::dropFixtures(Shape& s) {
  b2Body* b = static_cast<b2Body*>(native_);
  if (b && b->GetWorld()->IsLocked()) return;
  if (b) {
    // Runs while the fixtures still exist; after the loop their pointers are dead, which is why
    // the list is cleared.
    world_->impl_->dropOverlaps(&s, nullptr, false);
    for (void* f : s.fixtures_) b->DestroyFixture(static_cast<b2Fixture*>(f));
  }
  s.fixtures_.clear();
}

// Drops the old fixtures first, so a second call replaces them instead of doubling them. A circle
// gives one fixture, a polygon one per convex piece.
void Body::rebuildFixtures(Shape& s) {
  dropFixtures(s);
  b2Body* b = static_cast<b2Body*>(native_);
  if (!b || b->GetWorld()->IsLocked()) return;
  b2FixtureDef def;
  // The scale is applied only to the fixture; the material keeps the unscaled density.
  def.density = float(s.material_.density * kDensityScale);
  def.friction = float(s.material_.dynamicFriction);
  def.restitution = float(s.material_.elasticity);
  def.isSensor = s.sensor_;
  // Leads from a fixture back to its Shape, so the Shape must live as long as the fixture; shapes_
  // holds it.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
  if (s.kind_ == Shape::Kind::Circle) {
    b2CircleShape c;
    c.m_radius = float(toMetres(s.radius_));
    c.m_p = toB2(s.offset_);
    def.shape = &c;
    // Box2D copies the shape in CreateFixture, so the local c may go out of scope.
    s.fixtures_.push_back(b->CreateFixture(&def));
  } else {
    for (auto& piece : s.pieces_) {
      // Large enough because addPolygon passes the same limit to splitConvex.
      b2Vec2 pts[b2_maxPolygonVertices];
      int n = 0;
      for (Vec2 v : piece) pts[n++] = toB2(v);
      b2PolygonShape p;
      p.Set(pts, n);
      def.shape = &p;
      s.fixtures_.push_back(b->CreateFixture(&def));
    }
  }
}

std::shared_ptr<Shape> Body::addCircle(double radius, Vec2 offset, const Material& m) {
  if (!native_) return nullptr;
  auto s = std::shared_ptr<Shape>(new Shape(Shape::Kind::Circle, world_->impl_->nextShapeId++));
  s->radius_ = radius;
  s->offset_ = offset;
  s->material_ = m;
  return attach(std::move(s));
}

std::shared_ptr<Shape> Body::addBox(double width, double height, Vec2 offset, double angle, const Material& m) {
  double hw = width / 2, hh = height / 2;
  std::vector<Vec2> corners{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  // Turned about the box's own centre, then moved: 40 x 20 at angle 0 with offset (5, 0) spans x
  // -15 to 25 and y -10 to 10.
  for (auto& c : corners) c = c.rotated(angle) + offset;
  return addPolygon(corners, m);
}

std::shared_ptr<Shape> Body::addPolygon(const std::vector<Vec2>& vertices, const Material& m) {
  if (!native_) return nullptr;
  // Box2D polygons must be convex and small, so the outline is cut into pieces. They stay together
  // in one Shape, and an outline that gives no pieces uses up no shape id.
  auto pieces = splitConvex(vertices, b2_maxPolygonVertices);
  if (pieces.empty()) {
    rt::log("physics: a polygon of " + std::to_string(vertices.size()) + " vertices encloses no area");
    return nullptr;
  }
  auto s = std::shared_ptr<Shape>(new Shape(Shape::Kind::Polygon, world_->impl_->nextShapeId++));
  s->vertices_ = cleanOutline(vertices);
  s->pieces_ = std::move(pieces);
  s->material_ = m;
  return attach(std::move(s));
}

void Body::removeShape(const std::shared_ptr<Shape>& shape) {
  if (native_ && static_cast<b2Body*>(native_)->GetWorld()->IsLocked()) return;
  auto it = std::find(shapes_.begin(), shapes_.end(), shape);
  if (it == shapes_.end()) return;
  dropFixtures(*shape);
  // The argument may refer to an element of shapes_, as it does from removeAllShapes, so the last
  // use of it comes before the erase.
  shape->body_ = nullptr;
  shapes_.erase(it);
}

void Body::removeAllShapes() {
  while (!shapes_.empty()) removeShape(shapes_.back());
}

// Reaches the shapes present now; one added later keeps the material it was given.
void Body::setMaterial(const Material& m) {
  for (auto& s : shapes_) s->setMaterial(m);
}

// Moves the stored geometry and the live fixtures by the same amount, in engine units and Box2D
// units. If only the fixtures moved, the next rebuildFixtures would put the shape back in its old
// place.
void Body::translateShapes(Vec2 shift) {
  CHANGE_OR("translateShapes");
  b2Vec2 d = toB2(shift);
  for (auto& s : shapes_) {
    s->offset_ += shift;
    for (auto& v : s->vertices_) v += shift;
    for (auto& piece : s->pieces_)
      for (auto& v : piece) v += shift;
    for (void* f : s->fixtures_) {
      b2Shape* shape = static_cast<b2Fixture*>(f)->GetShape();
      if (shape->GetType() == b2Shape::e_circle) {
        static_cast<b2CircleShape*>(shape)->m_p += d;
      } else if (shape->GetType() == b2Shape::e_polygon) {
        auto* p = static_cast<b2PolygonShape*>(shape);
        // A shift leaves the edge normals as they are, so only corners and centroid change.
        for (int i = 0; i < p->m_count; ++i) p->m_vertices[i] += d;
        p->m_centroid += d;
      }
    }
  }
  // Box2D keeps the centre of mass from before the shift until it is recomputed.
  b->ResetMassData();
  b->SetTransform(b->GetPosition(), b->GetAngle());  // refreshes the broad phase
}

// A centre of mass at (12, -4) shifts the shapes by (-12, 4), which puts it on the body's origin.
// The body's position stays, so the returned shift tells the caller how far the shapes moved
// within it.
Vec2 Body::centreShapesOnMass() {
  Vec2 shift = -localCentreOfMass();
  translateShapes(shift);
  return shift;
}

// A plain sum, so where shapes overlap the common part counts more than once.
double Body::area() const {
  double a = 0;
  for (auto& s : shapes_) a += s->area();
  return a;
}

void Body::detachConstraint(const Constraint* c) {
  // Releases this body's share of the constraint; if it was the last one, the pointer passed in is
  // dead afterwards.
  std::erase_if(constraints_, [c](const std::shared_ptr<Constraint>& x) { return x.get() == c; });
}

}  // namespace engine::physics

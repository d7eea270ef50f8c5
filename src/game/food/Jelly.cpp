/*
 * Builds a soft food as a closed ring of small four-sided bodies. Rigid pivots join neighbours at
 * the outer corners and springy ones at the inner corners, so the ring can bend. update() pushes
 * the segments outwards or inwards, depending on how far the enclosed area has strayed from its
 * first value. The object's own body is out of the world, so position, mass and removal all work
 * on the living segments, with the base position as fallback when there are none.
 */
#include "game/food/Jelly.h"

#include <cmath>
#include <numbers>

#include "engine/physics/ConvexSplit.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::food {

using engine::physics::Body;
using engine::physics::BodyType;
using engine::physics::Vec2;

namespace {

Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// The outline with every edge moved `thickness` towards the inside (the
// outline runs clockwise on screen); vertex i of the result lies where the
// moved edges before and after vertex i meet.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, double thickness) {
  std::size_t n = outline.size();
  // With y pointing down, a top edge running right, (1, 0), gets the normal (0, 1), which points
  // down into the shape.
  auto inwardNormal = [&](std::size_t i) {
    Vec2 e = outline[(i + 1) % n] - outline[i];
    double len = e.length();
    return Vec2{-e.y / len, e.x / len};
  };
  std::vector<Vec2> out;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t prev = (i + n - 1) % n;
    Vec2 n1 = inwardNormal(prev), n2 = inwardNormal(i);
    Vec2 p1 = outline[prev] + n1 * thickness, d1 = outline[i] - outline[prev];
    Vec2 p2 = outline[i] + n2 * thickness, d2 = outline[(i + 1) % n] - outline[i];
    double denom = d1.cross(d2);
    // Parallel edges have no single meeting point, and dividing by their near-zero cross product
    // would throw the vertex far off. It is moved straight in instead.
    if (std::abs(denom) < 1e-9) {
      out.push_back(outline[i] + n2 * thickness);
      continue;
    }
    // Solves p1 + d1 * t = p2 + d2 * s for t; taking the cross product with d2 removes s.
    double t = (p2 - p1).cross(d2) / denom;
    out.push_back(p1 + d1 * t);
  }
  return out;
}

}  // namespace

Jelly::Jelly(const std::string&, rt::Record params) : BaseGoodFood("Jelly", std::move(params)) {}

void Jelly::init() {
  BaseGoodFood::init();
  setRegistration("topLeft");
}

// Measures the polygon through the outer starting corners, hollow middle included. Dead segments
// are skipped, so the outline closes straight across their gap.
double Jelly::SoftBody::area() const {
  std::vector<Vec2> points;
  for (auto& s : segments)
    if (s.body->alive()) points.push_back(s.body->toWorld(s.edgeFrom));
  return std::abs(engine::physics::signedArea(points));
}

void Jelly::setUpPhysics() {
  BaseGoodFood::setUpPhysics();
  auto* w = world();
  if (!w) return;
  // The ring takes over in the world; left in, the object's own body would be there as well as the
  // segments.
  if (body()) body()->takeOutOfWorld();
  std::vector<Vec2> outline;
  for (int i = 0; i < OUTLINE_VERTICES; ++i) {
    // Growing angles run clockwise on screen because y points down. Both inset() and the outward
    // normal in update() depend on this order.
    double a = 2 * std::numbers::pi * i / OUTLINE_VERTICES;
    outline.push_back({OUTLINE_RADIUS * std::cos(a), OUTLINE_RADIUS * std::sin(a)});
  }
  _softBodies.push_back(buildSoftBody(*w, outline, {PhysicsObject::x(), PhysicsObject::y()}));
  // The base set-up has already tried this, but foodBodies() was still empty then because the ring
  // did not exist.
  if (isFlying()) makeSensors();
}

Jelly::SoftBody Jelly::buildSoftBody(engine::physics::PhysicsWorld& world, const std::vector<Vec2>& outline,
                                     Vec2 position) {
  SoftBody soft;
  std::vector<Vec2> inner = inset(outline, THICKNESS);
  std::vector<Vec2> outerStarts, innerStarts;
  // Needs a shared_ptr that already owns the jelly, so the ring cannot be built from the
  // constructor.
  auto self = std::static_pointer_cast<engine::physics::Owner>(shared_from_this());
  std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = outline[i], b = outline[(i + 1) % n], c = inner[i], d = inner[(i + 1) % n];
    // The longer of the outer and inner edges decides: at 2.5 times MAX_SEGMENT it is cut into 3
    // pieces.
    int parts = static_cast<int>(std::ceil(std::max((b - a).length(), (d - c).length()) / MAX_SEGMENT));
    for (int k = 0; k < parts; ++k) {
      double t0 = double(k) / parts, t1 = double(k + 1) / parts;
      // Corner order matters below: 0 and 1 are the outer edge, 3 is the inner corner at the
      // starting end.
      std::vector<Vec2> quad = {lerp(a, b, t0), lerp(a, b, t1), lerp(c, d, t1), lerp(c, d, t0)};
      auto body = world.createBody(BodyType::Dynamic);
      body->addPolygon(quad);
      // The body's origin at its centre of mass, the shapes where they were.
      Vec2 shift = body->centreShapesOnMass();
      // Moving the body back cancels the shift of its shapes. With the centre of mass at (30, 4)
      // the shift is (-30, -4), and the outer corner (32, 4) is kept as the local point (2, 0).
      body->setPosition(-shift);
      body->setBullet(true);
      body->setOwner(self);
      body->setMaterial(MATERIAL);
      soft.segments.push_back({body, quad[0] + shift, quad[1] + shift});
      outerStarts.push_back(quad[0]);
      innerStarts.push_back(quad[3]);
    }
  }
  for (std::size_t i = 0; i < soft.segments.size(); ++i) {
    // For i = 0 this wraps round to the last segment, which closes the ring.
    auto& p = soft.segments[(i + soft.segments.size() - 1) % soft.segments.size()].body;
    auto& s = soft.segments[i].body;
    soft.joints.push_back(world.createPivot(p, s, outerStarts[i]));
    soft.joints.push_back(world.createSoftPivot(p, s, innerStarts[i], FREQUENCY, DAMPING));
  }
  // Comes after the joints, whose anchors are outline coordinates and match the segments only
  // while the ring lies around the origin.
  for (auto& s : soft.segments) s.body->setPosition(s.body->position() + position);
  soft.initialArea = soft.area();
  return soft;
}

std::vector<std::shared_ptr<Body>> Jelly::foodBodies() const {
  std::vector<std::shared_ptr<Body>> out;
  for (auto& soft : _softBodies)
    for (auto& s : soft.segments)
      if (s.body->alive()) out.push_back(s.body);
  return out;
}

// A plain average of the segment positions, not weighted by mass.
Vec2 Jelly::centre() const {
  Vec2 sum;
  int count = 0;
  for (auto& b : foodBodies()) {
    sum += b->position();
    ++count;
  }
  return count ? sum * (1.0 / count) : Vec2{PhysicsObject::x(), PhysicsObject::y()};
}

// Every living segment gets the same shift, so the joints between them are not stretched.
void Jelly::moveBy(Vec2 shift) {
  for (auto& b : foodBodies()) b->setPosition(b->position() + shift);
}

double Jelly::x() const { return foodBodies().empty() ? PhysicsObject::x() : centre().x; }
double Jelly::y() const { return foodBodies().empty() ? PhysicsObject::y() : centre().y; }

void Jelly::setX(double v) {
  if (foodBodies().empty()) return PhysicsObject::setX(v);
  moveBy({v - centre().x, 0});
}

void Jelly::setY(double v) {
  if (foodBodies().empty()) return PhysicsObject::setY(v);
  moveBy({0, v - centre().y});
}

void Jelly::update(double dt) {
  for (auto& soft : _softBodies) {
    // An area squeezed from 1000 to 900 with dt 0.02 gives an impulse of 2 outwards on each living
    // segment. An area above the first value turns the sign and pulls them in.
    double pressure = dt * (soft.initialArea - soft.area());
    for (auto& s : soft.segments) {
      if (!s.body->alive()) continue;
      Vec2 from = s.body->toWorld(s.edgeFrom), to = s.body->toWorld(s.edgeTo);
      Vec2 e = to - from;
      double len = e.length();
      if (len == 0) continue;
      // The outline runs clockwise on screen, so (e.y, -e.x) points outwards.
      Vec2 normal{e.y / len, -e.x / len};
      // Applied at the centre of mass, so the push itself gives the segment no spin.
      s.body->applyImpulse(normal * pressure, s.body->position());
    }
  }
  BaseGoodFood::update(dt);
}

void Jelly::destroy() {
  // buildSoftBody() took the segments straight from the world, so they are handed back here,
  // before the list that names them is cleared.
  for (auto& soft : _softBodies)
    for (auto& s : soft.segments)
      if (s.body->alive()) s.body->world()->destroyBody(s.body);
  _softBodies.clear();
  BaseGoodFood::destroy();
}

}  // namespace game::food

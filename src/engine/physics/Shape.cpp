/*
 * Passes changes of a shape's sensor flag and material on to its live Box2D fixtures, and works
 * out its area.
 */
#include "engine/physics/Shape.h"

#include <cmath>

#include "engine/physics/ConvexSplit.h"
#include "engine/physics/detail/Native.h"

namespace engine::physics {

void Shape::setSensor(bool sensor) {
  sensor_ = sensor;
  for (void* f : fixtures_) static_cast<b2Fixture*>(f)->SetSensor(sensor);
}

void Shape::setMaterial(const Material& m) {
  material_ = m;
  for (void* p : fixtures_) {
    auto* f = static_cast<b2Fixture*>(p);
    f->SetDensity(float(m.density * kDensityScale));
    f->SetFriction(float(m.dynamicFriction));
    f->SetRestitution(float(m.elasticity));
  }
  // SetDensity leaves the body's mass as it was until this reset; the first fixture is enough to
  // reach the body.
  if (!fixtures_.empty()) static_cast<b2Fixture*>(fixtures_.front())->GetBody()->ResetMassData();
}

double Shape::area() const {
  if (kind_ == Kind::Circle) return kPi * radius_ * radius_;
  double a = 0;
  // The sign of a piece's area depends on its winding, so it is dropped before summing.
  for (auto& piece : pieces_) a += std::abs(signedArea(piece));
  return a;
}

}  // namespace engine::physics

#pragma once
// Surface and mass properties of a shape.
#include <cmath>

namespace engine::physics {

struct Material {
  double elasticity = 0.0;
  double dynamicFriction = 0.2;
  // Kept with the material; the solver uses dynamic friction only.
  double staticFriction = 0.2;
  double density = 1.0;
};

// The mixing rule of a touching pair, applied to every contact each step.
inline double mixElasticity(const Material& a, const Material& b) {
  return (a.elasticity + b.elasticity) / 2.0;
}
inline double mixFriction(const Material& a, const Material& b) {
  return std::sqrt(a.dynamicFriction * b.dynamicFriction);
}

}  // namespace engine::physics

#pragma once
// One shape of a body: a circle or a polygon (a polygon of more than eight
// vertices is held as several convex pieces). Geometry is in body coordinates,
// pixels.
#include <cstdint>
#include <vector>

#include "engine/physics/Material.h"
#include "engine/physics/Vec2.h"

namespace engine::physics {

class Body;
namespace detail { struct Access; }

class Shape {
 public:
  enum class Kind { Circle, Polygon };

  Kind kind() const { return kind_; }
  std::uint64_t id() const { return id_; }
  // The body it belongs to; null once it was removed from its body.
  Body* body() const { return body_; }

  bool isSensor() const { return sensor_; }
  void setSensor(bool sensor);

  const Material& material() const { return material_; }
  void setMaterial(const Material& m);

  // Area in square pixels.
  double area() const;

  // Circle: radius and centre. Polygon: the outline as given (after cleaning).
  double radius() const { return radius_; }
  Vec2 offset() const { return offset_; }
  const std::vector<Vec2>& vertices() const { return vertices_; }
  // Convex pieces of a polygon as handed to the solver.
  const std::vector<std::vector<Vec2>>& pieces() const { return pieces_; }

 private:
  friend class Body;
  friend struct detail::Access;
  Shape(Kind kind, std::uint64_t id) : kind_(kind), id_(id) {}

  Kind kind_;
  std::uint64_t id_;
  Body* body_ = nullptr;
  bool sensor_ = false;
  Material material_;
  double radius_ = 0;
  Vec2 offset_;
  std::vector<Vec2> vertices_;
  std::vector<std::vector<Vec2>> pieces_;
  std::vector<void*> fixtures_;
};

}  // namespace engine::physics

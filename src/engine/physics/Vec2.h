#pragma once
// A 2D vector in game units (pixels, y down).
#include <cmath>

namespace engine::physics {

struct Vec2 {
  double x = 0;
  double y = 0;

  Vec2() = default;
  constexpr Vec2(double x, double y) : x(x), y(y) {}

  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator-() const { return {-x, -y}; }
  Vec2 operator*(double s) const { return {x * s, y * s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  bool operator==(const Vec2&) const = default;

  double length() const { return std::hypot(x, y); }
  double dot(Vec2 o) const { return x * o.x + y * o.y; }
  double cross(Vec2 o) const { return x * o.y - y * o.x; }
  // Turned by an angle in radians (clockwise on screen, since y points down).
  Vec2 rotated(double a) const {
    double c = std::cos(a), s = std::sin(a);
    return {x * c - y * s, x * s + y * c};
  }
};

inline double distance(Vec2 a, Vec2 b) { return (a - b).length(); }

}  // namespace engine::physics

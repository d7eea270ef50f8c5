#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include <cmath>

#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"

namespace rt {

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Matrix rotation(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }

  Point transform(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  Point transform(Point p) const { return transform(p.x, p.y); }

  // This transform followed by `after` (after * this, applied right to left).
  Matrix then(const Matrix& after) const {
    return {a * after.a + b * after.c,        a * after.b + b * after.d,
            c * after.a + d * after.c,        c * after.b + d * after.d,
            tx * after.a + ty * after.c + after.tx, tx * after.b + ty * after.d + after.ty};
  }

  Matrix inverted() const {
    double det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // The bounds of a rectangle after this transform.
  Rectangle transformRect(const Rectangle& r) const {
    Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                  transform(r.right(), r.bottom())};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::fmin(l, q.x);
      t = std::fmin(t, q.y);
      rr = std::fmax(rr, q.x);
      bb = std::fmax(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace rt

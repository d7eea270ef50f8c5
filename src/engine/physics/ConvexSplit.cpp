/*
 * Turns an outline into convex pieces for the solver. splitConvex first cleans the outline, then
 * fans it if it is convex or clips ears from it if not, and finally drops slivers. Either winding
 * works, since the sign of the area or of the turns is taken from the outline itself.
 */
#include "engine/physics/ConvexSplit.h"

#include <cmath>

namespace engine::physics {

namespace {
constexpr double kWeld = 0.2;       // px: closer vertices are one
constexpr double kCollinear = 1e-6;  // relative cross product

// Dividing by both lengths makes this a test of the turn's sine, so it does not depend on size. A
// zero-length edge counts as collinear.
bool collinear(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 ab = b - a, bc = c - b;
  double scale = ab.length() * bc.length();
  return scale == 0 || std::abs(ab.cross(bc)) <= kCollinear * scale;
}
}  // namespace

// Shoelace sum: (0,0), (10,0), (10,10), (0,10) gives 0 + 100 + 100 + 0, halved to 100.
double signedArea(const std::vector<Vec2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += p[i].cross(p[(i + 1) % p.size()]);
  return a / 2;
}

std::vector<Vec2> cleanOutline(const std::vector<Vec2>& outline) {
  std::vector<Vec2> p;
  // Compares with the last vertex kept, not the last one read: at x = 0, 0.15 and 0.3 the middle
  // one goes and the third stays.
  for (Vec2 v : outline)
    if (p.empty() || distance(p.back(), v) > kWeld) p.push_back(v);
  while (p.size() > 1 && distance(p.front(), p.back()) <= kWeld) p.pop_back();
  // Each removal gives its neighbours a new angle, so the scan starts over until a pass removes
  // nothing.
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      std::size_t prev = (i + p.size() - 1) % p.size(), next = (i + 1) % p.size();
      if (collinear(p[prev], p[i], p[next])) {
        p.erase(p.begin() + static_cast<long>(i));
        changed = true;
        break;
      }
    }
  }
  return p;
}

// Convex means that all turns go the same way; straight vertices are skipped. This holds only for
// outlines that do not cross themselves.
bool isConvex(const std::vector<Vec2>& p) {
  if (p.size() < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    double c = (p[(i + 1) % p.size()] - p[i]).cross(p[(i + 2) % p.size()] - p[(i + 1) % p.size()]);
    int s = c > 0 ? 1 : (c < 0 ? -1 : 0);
    if (s == 0) continue;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

namespace {
// Ten vertices with a limit of eight give 0..7 and then 0, 7, 8, 9: pieces share an edge from
// vertex 0. maxVertices must be at least 3, or k would not advance.
std::vector<std::vector<Vec2>> fan(const std::vector<Vec2>& p, int maxVertices) {
  std::vector<std::vector<Vec2>> out;
  if (static_cast<int>(p.size()) <= maxVertices) return {p};
  std::size_t k = 1;
  while (k + 1 < p.size()) {
    std::vector<Vec2> piece{p[0]};
    std::size_t end = std::min(p.size() - 1, k + static_cast<std::size_t>(maxVertices) - 2);
    for (std::size_t i = k; i <= end; ++i) piece.push_back(p[i]);
    out.push_back(std::move(piece));
    k = end;
  }
  return out;
}

// Points on an edge count as inside, so a vertex touching a candidate ear blocks it.
bool inside(Vec2 a, Vec2 b, Vec2 c, Vec2 p, double orient) {
  auto side = [&](Vec2 u, Vec2 v) { return (v - u).cross(p - u) * orient; };
  return side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0;
}

// Cuts off one convex corner at a time when no other vertex lies in its triangle; n vertices yield
// at most n - 2 triangles. The loop ends early if no ear is found.
std::vector<std::vector<Vec2>> earClip(std::vector<Vec2> p) {
  std::vector<std::vector<Vec2>> out;
  double orient = signedArea(p) > 0 ? 1 : -1;
  std::size_t guard = p.size() * p.size() + 8;
  while (p.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      std::size_t a = (i + p.size() - 1) % p.size(), c = (i + 1) % p.size();
      if ((p[i] - p[a]).cross(p[c] - p[i]) * orient <= 0) continue;  // reflex
      bool empty = true;
      for (std::size_t j = 0; j < p.size() && empty; ++j)
        if (j != a && j != i && j != c && inside(p[a], p[i], p[c], p[j], orient)) empty = false;
      if (!empty) continue;
      out.push_back({p[a], p[i], p[c]});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  if (p.size() == 3) out.push_back(p);
  return out;
}
}  // namespace

std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& outline, int maxVertices) {
  std::vector<Vec2> p = cleanOutline(outline);
  if (p.size() < 3 || std::abs(signedArea(p)) < 1e-3) return {};
  std::vector<std::vector<Vec2>> pieces = isConvex(p) ? fan(p, maxVertices) : earClip(p);
  std::erase_if(pieces, [](const std::vector<Vec2>& q) { return std::abs(signedArea(q)) < 1e-3; });
  return pieces;
}

}  // namespace engine::physics

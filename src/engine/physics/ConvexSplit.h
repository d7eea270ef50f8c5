#pragma once
// Cuts a simple polygon into convex pieces of at most maxVertices vertices.
#include <vector>

#include "engine/physics/Vec2.h"

namespace engine::physics {

// Drops repeated and collinear vertices; the result keeps the input's winding.
std::vector<Vec2> cleanOutline(const std::vector<Vec2>& outline);
// Signed area (positive when the vertices run clockwise on screen, y down).
double signedArea(const std::vector<Vec2>& outline);
bool isConvex(const std::vector<Vec2>& outline);
// Convex outlines are fanned from their first vertex; others are cut into
// triangles first. Empty when the outline encloses no area.
std::vector<std::vector<Vec2>> splitConvex(const std::vector<Vec2>& outline, int maxVertices = 8);

}  // namespace engine::physics

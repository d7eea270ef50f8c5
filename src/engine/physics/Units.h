#pragma once
// The game works in pixels; the solver in metres. Angles are radians,
// positive clockwise on screen (y points down in both spaces).
namespace engine::physics {

inline constexpr double kPixelsPerMetre = 50.0;
// Box2D density per unit of game density: a body's mass is then
// density x area in px^2 / 1000 (area in m^2 is px^2 / 2500).
inline constexpr double kDensityScale = kPixelsPerMetre * kPixelsPerMetre / 1000.0;

inline constexpr double toMetres(double px) { return px / kPixelsPerMetre; }
inline constexpr double toPixels(double m) { return m * kPixelsPerMetre; }

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double degToRad(double deg) { return deg * kPi / 180.0; }
inline constexpr double radToDeg(double rad) { return rad * 180.0 / kPi; }

}  // namespace engine::physics

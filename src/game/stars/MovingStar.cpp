/*
 * Reads the path from the layout's rotation and width before the base class sees them, then works
 * out both ends in setUpPhysics() and starts an endless back-and-forth tween between them.
 */
#include "game/stars/MovingStar.h"

#include <cmath>
#include <numbers>

#include "game/LevelTweens.h"
#include "game/Settings.h"

namespace game::stars {

namespace {
// The star itself is not turned.
rt::Record upright(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["rotation"] = 0;
  return params;
}
double number(const rt::Record& params, const char* key) {
  if (!params.is_object()) return 0;
  auto it = params.find(key);
  return it == params.end() ? 0 : engine::toNumber(*it, 0);
}
}  // namespace

MovingStar::Path MovingStar::pathOf(const rt::Record& params) {
  return {number(params, "rotation") * std::numbers::pi / 180, number(params, "width")};
}

// The record is copied here, not moved, because pathOf() reads it in the same argument list and
// the order of evaluation is not fixed.
MovingStar::MovingStar(std::string name, rt::Record params) : MovingStar(std::move(name), params, pathOf(params)) {}

MovingStar::MovingStar(std::string name, rt::Record params, Path path)
    : BaseStar(std::move(name), upright(std::move(params))), _direction(path.direction), _length(path.length) {}

bool MovingStar::setProperty(const std::string& key, const rt::Record& value) {
  if (key == "movingTime") _movingTime = engine::toNumber(value, _movingTime);
  else if (key == "initProgress") _initProgress = engine::toNumber(value, _initProgress);
  else return BaseStar::setProperty(key, value);
  return true;
}

void MovingStar::setUpPhysics() {
  BaseStar::setUpPhysics();
  // The layout's point is the middle of the path: at (100, 50) with length 200 and rotation 0, the
  // ends are (0, 50) and (200, 50).
  double cx = x(), cy = y();
  double dx = _length / 2 * std::cos(_direction), dy = _length / 2 * std::sin(_direction);
  _start = {cx - dx, cy - dy};
  _end = {cx + dx, cy + dy};
  setX(_start.x);
  setY(_start.y);
  auto tween = levelTweens().to(*this, _movingTime * Settings::fps(), {{"x", _end.x}, {"y", _end.y}},
                                rt::TweenOptions().ease("easeInOutQuad").yoyo(true).repeat(-1).owner(tweenLife()));
  // movingTime and initProgress are read only here, so setting either property later does not
  // alter the running tween.
  if (tween) tween->setProgress(_initProgress);
}

}  // namespace game::stars

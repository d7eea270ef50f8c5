#pragma once
// A star that slides back and forth for ever along a straight path: the
// layout's width is the path's length, its rotation the path's direction
// (the star itself stays upright), its point the middle of the path.
#include "game/stars/BaseStar.h"

namespace game::stars {

class MovingStar : public BaseStar {
 public:
  static constexpr double DEFAULT_MOVING_TIME = 2.5;

  MovingStar(std::string name, rt::Record params);

  bool setProperty(const std::string& key, const rt::Record& value) override;

  double movingTime() const { return _movingTime; }
  double initProgress() const { return _initProgress; }
  engine::physics::Vec2 startPoint() const { return _start; }
  engine::physics::Vec2 endPoint() const { return _end; }

 protected:
  void setUpPhysics() override;

 private:
  struct Path {
    double direction;  // radians, clockwise from +x
    double length;
  };
  static Path pathOf(const rt::Record& params);
  MovingStar(std::string name, rt::Record params, Path path);

  double _movingTime = DEFAULT_MOVING_TIME;
  double _initProgress = 0;
  double _direction;
  double _length;
  engine::physics::Vec2 _start, _end;
};

}  // namespace game::stars

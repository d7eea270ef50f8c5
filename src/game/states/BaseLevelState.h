#pragma once
// The common base of the level states: the view into the level screen's
// container over a grey backdrop, the level's physics world, the frame and
// star counts, and the two signals through which the level screen learns the
// outcome. A state raises exactly one of the signals, once.
#include <cstdint>

#include "engine/core/Signal.h"
#include "engine/core/State.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::states {

class BaseLevelState : public engine::State {
 public:
  // Drawing layers of the level objects; a higher group is drawn above a lower one.
  static constexpr unsigned BG_ZGROUP = 1;
  static constexpr unsigned PLATFORM_ZGROUP = 2;
  static constexpr unsigned MECH_ZGROUP = 3;
  static constexpr unsigned BAD_ITEM_ZGROUP = 4;
  static constexpr unsigned FOOD_ZGROUP = 5;
  static constexpr unsigned JOINTS_ZGROUP = 6;
  static constexpr unsigned HERO_ZGROUP = 7;
  static constexpr unsigned STARS_ZGROUP = 8;
  static constexpr unsigned HERO_SHIP_ZGROUP = 9;
  static constexpr unsigned SPACE_FOOD_ZGROUP = 10;
  static constexpr unsigned SPACE_BAD_ITEM_ZGROUP = 11;
  static constexpr unsigned ATTENTION_ZGROUP = 12;
  static constexpr unsigned UI_ZGROUP = 13;

  static constexpr double BACKDROP_WIDTH = 1364;
  static constexpr double BACKDROP_HEIGHT = 768;
  static constexpr std::uint32_t BACKDROP_COLOR = 0xCCCCCC;

  // Keeps the container and switches the engine's running flag on.
  explicit BaseLevelState(rt::ContainerPtr container);

  // The set-up: view, backdrop, physics object first, frame count 0.
  void initialize() override;
  // The engine's update of the objects, then one more frame.
  void update(double dt) override;
  // A star was collected.
  virtual void catchStarHandler() { ++_starsCount; }
  // Drops every signal listener and the container, then the engine's removal.
  void destroy() override;

  const rt::ContainerPtr& container() const { return _container; }
  double framesCount() const { return _framesCount; }
  int starsCount() const { return _starsCount; }

  // (frames, stars, isBonusLevel, score)
  engine::Signal<double, unsigned, bool, unsigned> victorySignal;
  engine::Signal<double> failSignal;

 private:
  rt::ContainerPtr _container;
  double _framesCount = 0;
  int _starsCount = 0;
};

}  // namespace game::states

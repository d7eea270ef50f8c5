#pragma once
// A pig that also watches a wide strip at its own height: a food entering it
// while the pig rests makes it pause ("attention") and then run fast towards
// the nearest food it saw ("fastRun"), eating whatever it touches. The
// contact rules call `addFoodToAttention` and `removeFoodToAttention`.
#include <memory>
#include <vector>

#include "game/bad/Pig.h"

namespace game::bad {

class CrazyPigSensor;

class CrazyPig : public Pig {
 public:
  static constexpr const char* ATTENTION = "attention";
  static constexpr const char* FAST_RUN = "fastRun";

  CrazyPig(const std::string& name, rt::Record params);

  using Pig::actionState;
  void actionState(const std::string& state) override;

  void addFoodToAttention(const std::shared_ptr<food::BaseFood>& food);
  void removeFoodToAttention(const std::shared_ptr<food::BaseFood>& food);
  // The attention time is over: run at the nearest listed food, or rest.
  void checkFastRun();

  void update(double dt) override;

  double fastRunAngularVel = 5;
  const std::vector<std::shared_ptr<food::BaseFood>>& itemsToAttention() const { return _itemsToAttention; }
  const std::shared_ptr<CrazyPigSensor>& crazyPigSensor() const { return _crazyPigSensor; }

 protected:
  std::vector<Clip> clips() const override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  void sensorInWorld(bool on);

  double _attentionTime = 1;
  double _fastRunTime = 3;
  std::vector<std::shared_ptr<food::BaseFood>> _itemsToAttention;
  std::shared_ptr<CrazyPigSensor> _crazyPigSensor;
};

}  // namespace game::bad

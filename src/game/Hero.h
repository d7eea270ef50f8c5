#pragma once
// The bear of the puzzle levels: a round body (a static sensor, or solid and
// falling when the layout says `isDynamic`), its named animations and sounds,
// idle animations while nothing happens, and the mouth zone that opens its
// mouth when food comes near. The contact rules call `eat`,
// `addFoodSensorItem` and `removeFoodSensorItem`; the puzzle level state sets
// "sad" when a good food is lost.
#include <memory>
#include <string>
#include <vector>

#include "engine/view/AnimatedView.h"
#include "game/BaseHero.h"
#include "game/HeroFoodSensor.h"

namespace game {

class Hero : public BaseHero {
 public:
  static constexpr const char* STAND_CLIP = "HamsterStandClip";
  static constexpr const char* EAT_CLIP = "HamsterEatClip";
  static constexpr const char* DEATH_CLIP = "HamsterDeathClip";
  static constexpr const char* SAD_CLIP = "HamsterSadClip";
  static constexpr const char* OPEN_MOUTH_CLIP = "HamsterOpenMouthClip";
  static constexpr const char* CLOSE_MOUTH_CLIP = "HamsterCloseMouthClip";
  static constexpr const char* BREATHE_CLIP = "HamsterBreatheClip";
  static constexpr const char* DANCE_CLIP = "HamsterDanceClip";
  static constexpr const char* YAWN_CLIP = "HamsterYawnClip";
  static constexpr const char* HUNGRY_CLIP = "HamsterHungryClip";
  static constexpr double ANIMATION_FPS = 24;
  static constexpr double RADIUS = 45;
  static constexpr double FOOD_SENSOR_RADIUS = 120;

  Hero(const std::string& name, rt::Record params);

  void isDynamic(bool on) { _isDynamic = on; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  void eat(const std::shared_ptr<food::BaseFood>& food) override;
  using BaseHero::actionState;
  void actionState(const std::string& state) override;

  void addFoodSensorItem(const std::shared_ptr<food::BaseFood>& food);
  void removeFoodSensorItem(const std::shared_ptr<food::BaseFood>& food);
  // Starts a random idle animation (refused while dead or sad).
  void makeSomeFun();
  void animationCompleteHandler(const std::string& name);

  void update(double dt) override;

  // The animation the picture shows (also while the game store has no frames for it).
  const std::string& currentAnimation() const { return _clip; }
  const std::shared_ptr<engine::AnimatedView>& animatedView() const { return _view; }
  const std::shared_ptr<HeroFoodSensor>& foodSensor() const { return _foodSensor; }
  const std::vector<std::shared_ptr<food::BaseFood>>& itemsInFoodSensor() const { return _itemsInFoodSensor; }
  double idlenessTime() const { return _idlenessTime; }
  double funTime() const { return _funTime; }
  double actionTime() const { return _actionTime; }

 protected:
  void init() override;
  void createView() override;
  void setUpPhysics() override;
  void destroy() override;
  bool countsFoodMedals() const override { return true; }

 private:
  void showAnimation(const std::string& name);
  bool keepsEating() const;

  bool _isDynamic = false;
  double _eatTime = 1;
  double _actionTime = 0;
  double _funInitTime = 2;
  double _funTime = 0;
  double _idlenessInitTime = 5;
  double _idlenessTime = 0;
  std::shared_ptr<HeroFoodSensor> _foodSensor;
  double _foodSensorRadius = FOOD_SENSOR_RADIUS;
  std::vector<std::shared_ptr<food::BaseFood>> _itemsInFoodSensor;
  std::shared_ptr<engine::AnimatedView> _view;
  std::string _clip;
  rt::SlotId _completeSlot = 0;
};

}  // namespace game

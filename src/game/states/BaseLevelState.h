#pragma once
// The common base of the level states: the view into the level screen's
// container over a grey backdrop, the level's physics world with its contact
// listener and processor, the hero, the frame and star counts, and the two
// signals through which the level screen learns the outcome. A state raises
// one of the signals, once.
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "engine/core/State.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace engine {
class Physics;
}

namespace game {
class BaseHero;
class ContactsListener;
class ContactsProcessor;
}  // namespace game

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

  static constexpr std::uint32_t BACKDROP_COLOR = 0xCCCCCC;

  // Keeps the container and switches the engine's running flag on.
  explicit BaseLevelState(rt::ContainerPtr container);
  ~BaseLevelState() override;

  // The engine's current state as a level state (null when it is none).
  static BaseLevelState* current();

  // The set-up: view, backdrop, physics object first, contact listener and
  // processor, frame count 0. Subclasses call it first.
  void initialize() override;
  // The engine's update of the objects, then one more frame. Subclasses call it first.
  void update(double dt) override;
  // A star was collected.
  virtual void catchStarHandler() { ++_starsCount; }
  // Signal listeners, container, physics flag, contact listener, hero flag,
  // then the engine's removal; the world itself goes last. Subclasses call it last.
  void destroy() override;

  const rt::ContainerPtr& container() const { return _container; }
  double framesCount() const { return _framesCount; }
  int starsCount() const { return _starsCount; }
  // Null before the set-up; silent after the removal.
  ContactsListener* contactsListener() const { return _contactsListener.get(); }
  ContactsProcessor* contactsProcessor() const { return _contactsProcessor.get(); }

  // The level's hero; none until the subclass's set-up gives it.
  const std::shared_ptr<BaseHero>& hero() const { return _hero; }
  // For the subclass's set-up: a hero class derives from BaseHero and is a game object.
  template <class Hero>
  void setHero(const std::shared_ptr<Hero>& hero) {
    _hero = hero;
    _heroObject = hero;
  }

  // (frames, stars, isBonusLevel, score)
  engine::Signal<double, unsigned, bool, unsigned> victorySignal;
  engine::Signal<double> failSignal;
  // True once either signal was raised.
  bool outcomeReported() const { return _bOutcomeReported; }

 protected:
  // Raise the outcome; only the first call of either does anything.
  void dispatchVictory(unsigned stars, bool isBonusLevel, unsigned score);
  void dispatchFail(double value);

 private:
  rt::ContainerPtr _container;
  std::unique_ptr<ContactsListener> _contactsListener;
  std::unique_ptr<ContactsProcessor> _contactsProcessor;
  std::shared_ptr<BaseHero> _hero;
  engine::GameObjectPtr _heroObject;
  double _framesCount = 0;
  int _starsCount = 0;
  bool _bOutcomeReported = false;
};

}  // namespace game::states

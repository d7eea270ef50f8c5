#include "game/ContactsProcessor.h"

#include "engine/core/Engine.h"
#include "engine/core/PhysicsObject.h"
#include "game/BaseHero.h"
#include "game/BasePlatform.h"
#include "game/ContactsListener.h"
#include "game/Hero.h"
#include "game/HeroFoodSensor.h"
#include "game/LevelKinds.h"
#include "game/diving/DiveHero.h"
#include "game/diving/FallPig.h"
#include "game/food/BaseFood.h"
#include "game/stars/BaseStar.h"
#include "game/states/BaseLevelState.h"

namespace game {

using engine::physics::Interaction;

namespace {

template <class Handler>
ContactRule beginRule(ContactType a, ContactType b, Handler handler) {
  ContactRule rule;
  rule.typeA = a;
  rule.typeB = b;
  rule.beginContact = std::move(handler);
  return rule;
}

template <class Handler>
ContactRule endRule(ContactType a, ContactType b, Handler handler) {
  ContactRule rule;
  rule.typeA = a;
  rule.typeB = b;
  rule.endContact = std::move(handler);
  return rule;
}

// The side of the named type X, and the remaining owner; owner 1 is X when both are.
template <class X>
std::pair<std::shared_ptr<X>, std::shared_ptr<engine::physics::Owner>> sideAndOther(const Interaction& record) {
  auto first = record.first ? record.first->owner() : nullptr;
  auto second = record.second ? record.second->owner() : nullptr;
  if (auto x = std::dynamic_pointer_cast<X>(first)) return {x, second};
  return {std::dynamic_pointer_cast<X>(second), first};
}

// The owner of either body that is a T, owner 1 first.
template <class T>
std::shared_ptr<T> sideOf(const Interaction& record) {
  auto first = record.first ? record.first->owner() : nullptr;
  if (auto t = std::dynamic_pointer_cast<T>(first)) return t;
  auto second = record.second ? record.second->owner() : nullptr;
  return std::dynamic_pointer_cast<T>(second);
}

engine::State* currentState() {
  auto* engine = engine::Engine::instance();
  return engine ? engine->state() : nullptr;
}

// The bear of the running puzzle level: the mouth zone keeps no reference to it.
Hero* levelBear() {
  auto* level = states::BaseLevelState::current();
  return level ? dynamic_cast<Hero*>(level->hero().get()) : nullptr;
}

}  // namespace

ContactsProcessor::ContactsProcessor(ContactsListener& listener) : _listener(listener) {
  auto& rules = _listener.typedContactsMap();
  auto bind = [this](void (ContactsProcessor::*handler)(const Interaction&)) {
    return [this, handler](const Interaction& record) { (this->*handler)(record); };
  };
  auto food = contactType<food::BaseFood>();
  auto anyOwner = contactType<engine::PhysicsObject>();
  rules.push_back(beginRule(contactType<BaseHero>(), food, bind(&ContactsProcessor::heroVSFoodBeginContactHandler)));
  rules.push_back(beginRule(contactType<HeroFoodSensor>(), food,
                            bind(&ContactsProcessor::foodSensorVSBaseFoodBeginContactHandler)));
  rules.push_back(endRule(contactType<HeroFoodSensor>(), food,
                          bind(&ContactsProcessor::foodSensorVSBaseFoodEndContactHandler)));
  rules.push_back(beginRule(contactType<BasePlatform>(), food,
                            bind(&ContactsProcessor::platformVSBaseFoodBeginContactHandler)));
  // 5: CannonRack with BaseFood, begin: comes with the cannon (game/mech).
  // 6: WalkPigSensor with any owner, begin: comes with the pigs (game/bad).
  // 7: Pig with BaseFood, begin: comes with the pigs (game/bad).
  // 8: Juicer with BaseFood, begin: comes with the juicer (game/mech).
  // 9, 10: CushionSensor with any owner, begin and end: come with the cushion (game/mech).
  // 11, 12: FanSensor with any owner, begin and end: come with the fan (game/mech).
  // 13, 14: CrazyPigSensor with BaseFood, begin and end: come with the crazy pig (game/bad).
  // 15, 16: TramplinSensor with any owner, begin and end: come with the trampoline (game/mech).
  rules.push_back(beginRule(contactType<BaseHero>(), contactType<diving::FallPig>(),
                            bind(&ContactsProcessor::heroVSFallPigBeginContactHandler)));
  rules.push_back(beginRule(contactType<stars::BaseStar>(), anyOwner,
                            bind(&ContactsProcessor::starVSAnyObjectBeginContactHandler)));
}

void ContactsProcessor::heroVSFoodBeginContactHandler(const Interaction& record) {
  auto hero = sideOf<BaseHero>(record);
  auto food = sideOf<food::BaseFood>(record);
  if (hero && food && food->actionState() == food::BaseFood::REGULAR) hero->eat(food);
}

void ContactsProcessor::foodSensorVSBaseFoodBeginContactHandler(const Interaction& record) {
  auto food = sideOf<food::BaseFood>(record);
  if (auto* bear = levelBear(); bear && food) bear->addFoodSensorItem(food);
}

void ContactsProcessor::foodSensorVSBaseFoodEndContactHandler(const Interaction& record) {
  auto food = sideOf<food::BaseFood>(record);
  if (auto* bear = levelBear(); bear && food) bear->removeFoodSensorItem(food);
}

void ContactsProcessor::platformVSBaseFoodBeginContactHandler(const Interaction& record) {
  if (!record.collision) return;
  auto platform = sideOf<BasePlatform>(record);
  auto food = sideOf<food::BaseFood>(record);
  if (platform && food) platform->touchFood(*food, record.impulseLength());
}

void ContactsProcessor::heroVSFallPigBeginContactHandler(const Interaction& record) {
  auto hero = std::dynamic_pointer_cast<diving::DiveHero>(sideOf<BaseHero>(record));
  auto fallPig = sideOf<diving::FallPig>(record);
  if (!hero || !fallPig) return;
  if (std::dynamic_pointer_cast<diving::CrazyFallPig>(fallPig)) hero->touchCrazyFallPig(fallPig);
  else hero->touchFallPig(fallPig);
}

void ContactsProcessor::starVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [star, other] = sideAndOther<stars::BaseStar>(record);
  if (!star || !other) return;
  bool collects = false;
  auto* state = currentState();
  bool hero = std::dynamic_pointer_cast<BaseHero>(other) != nullptr;
  if (dynamic_cast<DivingLevel*>(state)) {
    collects = hero;
  } else if (dynamic_cast<PuzzleLevel*>(state)) {
    // Pigs collect as well, once they exist (game/bad).
    collects = hero || std::dynamic_pointer_cast<food::BaseFood>(other) != nullptr;
  }
  if (collects) star->touchHandler();
}

}  // namespace game

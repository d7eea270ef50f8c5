/*
 * Fills the listener's rule list and handles the contacts of heroes, food, platforms, fall pigs
 * and stars. The constructor ties a pair of classes to a begin or an end handler; when the
 * listener finds a match, the handler works out which owner is which, checks the conditions and
 * passes the contact on to the object concerned. The rules call back through a raw pointer to this
 * processor, so it must be alive whenever one of them runs.
 */
#include "game/ContactsProcessor.h"

#include "engine/core/Engine.h"
#include "engine/core/PhysicsObject.h"
#include "game/BaseHero.h"
#include "game/BasePlatform.h"
#include "game/ContactsListener.h"
#include "game/Hero.h"
#include "game/HeroFoodSensor.h"
#include "game/LevelKinds.h"
#include "game/bad/CrazyPigSensor.h"
#include "game/bad/Pig.h"
#include "game/bad/WalkPigSensor.h"
#include "game/diving/DiveHero.h"
#include "game/diving/FallPig.h"
#include "game/food/BaseFood.h"
#include "game/mech/CannonRack.h"
#include "game/mech/CushionSensor.h"
#include "game/mech/FanSensor.h"
#include "game/mech/Juicer.h"
#include "game/mech/TramplinSensor.h"
#include "game/stars/BaseStar.h"
#include "game/states/BaseLevelState.h"

namespace game {

using engine::physics::Interaction;

namespace {

template <class Handler>
ContactRule beginRule(ContactType a, ContactType b, Handler handler) {
  // The pre and end handlers stay empty, and the listener skips a rule that has no handler for the
  // phase at hand.
  ContactRule rule;
  rule.typeA = a;
  rule.typeB = b;
  rule.beginContact = std::move(handler);
  return rule;
}

template <class Handler>
ContactRule endRule(ContactType a, ContactType b, Handler handler) {
  // Kept apart from beginRule, so a pair of classes that needs both phases takes two entries in
  // the list.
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
  // With no X on either side the first member is null, and the other owner can be null as well, so
  // callers test both.
  return {std::dynamic_pointer_cast<X>(second), first};
}

// The owner of either body that is a T, owner 1 first.
template <class T>
std::shared_ptr<T> sideOf(const Interaction& record) {
  // Calls for two types are independent of each other. Unlike contactOwners, this does not check
  // that the two results come from different bodies.
  auto first = record.first ? record.first->owner() : nullptr;
  if (auto t = std::dynamic_pointer_cast<T>(first)) return t;
  auto second = record.second ? record.second->owner() : nullptr;
  return std::dynamic_pointer_cast<T>(second);
}

engine::State* currentState() {
  // Looked up at each notice and not stored, so a handler judges by the state that is current at
  // that moment.
  auto* engine = engine::Engine::instance();
  return engine ? engine->state() : nullptr;
}

// The bear of the running puzzle level: the mouth zone keeps no reference to it.
Hero* levelBear() {
  auto* level = states::BaseLevelState::current();
  // Null when there is no current level or its hero is not a Hero; the two sensor handlers then
  // ignore the notice.
  return level ? dynamic_cast<Hero*>(level->hero().get()) : nullptr;
}

}  // namespace

ContactsProcessor::ContactsProcessor(ContactsListener& listener) : _listener(listener) {
  auto& rules = _listener.typedContactsMap();
  // Turns a member function into the plain callable that a rule stores, so each handler can use
  // this processor's other members.
  auto bind = [this](void (ContactsProcessor::*handler)(const Interaction&)) {
    return [this, handler](const Interaction& record) { (this->*handler)(record); };
  };
  auto food = contactType<food::BaseFood>();
  // Heroes and platforms derive from this class too, so a rule with anyOwner fires for them as
  // well, and its handler has to pick out the objects it cares about.
  auto anyOwner = contactType<engine::PhysicsObject>();
  // Matching rules run in the order they are added here. More than one can match the same notice,
  // because a class in a rule also covers its subclasses.
  rules.push_back(beginRule(contactType<BaseHero>(), food, bind(&ContactsProcessor::heroVSFoodBeginContactHandler)));
  rules.push_back(beginRule(contactType<HeroFoodSensor>(), food,
                            bind(&ContactsProcessor::foodSensorVSBaseFoodBeginContactHandler)));
  // Goes with the begin rule above: without it, food that has left the mouth zone would not be
  // taken off the bear's sensor list here.
  rules.push_back(endRule(contactType<HeroFoodSensor>(), food,
                          bind(&ContactsProcessor::foodSensorVSBaseFoodEndContactHandler)));
  rules.push_back(beginRule(contactType<BasePlatform>(), food,
                            bind(&ContactsProcessor::platformVSBaseFoodBeginContactHandler)));
  // Pigs, the juicer, the mechanisms and the cannon (handlers in ContactsProcessorBadAndMech.cpp).
  rules.push_back(
      beginRule(contactType<mech::CannonRack>(), food, bind(&ContactsProcessor::cannonVSFoodBeginContactHandler)));
  rules.push_back(beginRule(contactType<bad::WalkPigSensor>(), anyOwner,
                            bind(&ContactsProcessor::pigSensorVSAnyObjectBeginContactHandler)));
  rules.push_back(beginRule(contactType<bad::Pig>(), food, bind(&ContactsProcessor::pigVSFoodBeginContactHandler)));
  rules.push_back(
      beginRule(contactType<mech::Juicer>(), food, bind(&ContactsProcessor::juicerVSFoodBeginContactHandler)));
  rules.push_back(beginRule(contactType<mech::CushionSensor>(), anyOwner,
                            bind(&ContactsProcessor::cushionSensorVSAnyObjectBeginContactHandler)));
  rules.push_back(endRule(contactType<mech::CushionSensor>(), anyOwner,
                          bind(&ContactsProcessor::cushionSensorVSAnyObjectEndContactHandler)));
  rules.push_back(beginRule(contactType<mech::FanSensor>(), anyOwner,
                            bind(&ContactsProcessor::fanSensorVSAnyObjectBeginContactHandler)));
  rules.push_back(endRule(contactType<mech::FanSensor>(), anyOwner,
                          bind(&ContactsProcessor::fanSensorVSAnyObjectEndContactHandler)));
  rules.push_back(beginRule(contactType<bad::CrazyPigSensor>(), food,
                            bind(&ContactsProcessor::crazyPigSensorVSFoodBeginContactHandler)));
  rules.push_back(endRule(contactType<bad::CrazyPigSensor>(), food,
                          bind(&ContactsProcessor::crazyPigSensorVSFoodEndContactHandler)));
  rules.push_back(beginRule(contactType<mech::TramplinSensor>(), anyOwner,
                            bind(&ContactsProcessor::tramplinSensorVSAnyObjectBeginContactHandler)));
  rules.push_back(endRule(contactType<mech::TramplinSensor>(), anyOwner,
                          bind(&ContactsProcessor::tramplinSensorVSAnyObjectEndContactHandler)));
  rules.push_back(beginRule(contactType<BaseHero>(), contactType<diving::FallPig>(),
                            bind(&ContactsProcessor::heroVSFallPigBeginContactHandler)));
  rules.push_back(beginRule(contactType<stars::BaseStar>(), anyOwner,
                            bind(&ContactsProcessor::starVSAnyObjectBeginContactHandler)));
}

void ContactsProcessor::heroVSFoodBeginContactHandler(const Interaction& record) {
  auto hero = sideOf<BaseHero>(record);
  auto food = sideOf<food::BaseFood>(record);
  // Food in any other state touches the hero without effect. The hero can still refuse in eat,
  // which returns at once when it is in one of its two death states.
  if (hero && food && food->actionState() == food::BaseFood::REGULAR) hero->eat(food);
}

void ContactsProcessor::foodSensorVSBaseFoodBeginContactHandler(const Interaction& record) {
  // The sensor itself is not consulted: food touching a HeroFoodSensor is credited to the current
  // level's bear.
  auto food = sideOf<food::BaseFood>(record);
  if (auto* bear = levelBear(); bear && food) bear->addFoodSensorItem(food);
}

// Mirrors the begin handler and looks the bear up afresh, so a notice that comes when no bear is
// there is dropped.
void ContactsProcessor::foodSensorVSBaseFoodEndContactHandler(const Interaction& record) {
  auto food = sideOf<food::BaseFood>(record);
  if (auto* bear = levelBear(); bear && food) bear->removeFoodSensorItem(food);
}

void ContactsProcessor::platformVSBaseFoodBeginContactHandler(const Interaction& record) {
  // Notices without the collision flag carry no landing, so they stop here and make no sound. How
  // hard the landing must be is left to touchFood.
  if (!record.collision) return;
  auto platform = sideOf<BasePlatform>(record);
  auto food = sideOf<food::BaseFood>(record);
  if (platform && food) platform->touchFood(*food, record.impulseLength());
}

void ContactsProcessor::heroVSFallPigBeginContactHandler(const Interaction& record) {
  // The rule is registered for BaseHero, so a hero of another kind also arrives here; the cast
  // makes it null and the next test drops it.
  auto hero = std::dynamic_pointer_cast<diving::DiveHero>(sideOf<BaseHero>(record));
  auto fallPig = sideOf<diving::FallPig>(record);
  if (!hero || !fallPig) return;
  // Both kinds of pig come in through the one FallPig rule and are told apart here. A second rule
  // for the crazy kind would run in addition to this one, not instead of it.
  if (std::dynamic_pointer_cast<diving::CrazyFallPig>(fallPig)) hero->touchCrazyFallPig(fallPig);
  else hero->touchFallPig(fallPig);
}

// Who may collect a star depends on the kind of level: in a diving level the hero alone, in a
// puzzle level the hero, food or a pig. In another state, or for another object such as a
// platform, the star stays.
void ContactsProcessor::starVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [star, other] = sideAndOther<stars::BaseStar>(record);
  if (!star || !other) return;
  bool collects = false;
  auto* state = currentState();
  bool hero = std::dynamic_pointer_cast<BaseHero>(other) != nullptr;
  // Casting a null state gives null, so without a current state neither branch is taken. A state
  // of both kinds would follow the diving rule, which is tested first.
  if (dynamic_cast<DivingLevel*>(state)) {
    collects = hero;
  } else if (dynamic_cast<PuzzleLevel*>(state)) {
    collects = hero || std::dynamic_pointer_cast<food::BaseFood>(other) != nullptr ||
               std::dynamic_pointer_cast<bad::Pig>(other) != nullptr;
  }
  if (collects) star->touchHandler();
}

}  // namespace game

// The contact rules of the pigs, the juicer, the mechanisms' zones and the
// cannon: each finds its two sides and calls one method of the object concerned.
#include "engine/core/PhysicsObject.h"
#include "game/BasePlatform.h"
#include "game/ContactsListener.h"
#include "game/ContactsProcessor.h"
#include "game/Hero.h"
#include "game/bad/CrazyPig.h"
#include "game/bad/CrazyPigSensor.h"
#include "game/bad/Pig.h"
#include "game/bad/WalkPigSensor.h"
#include "game/food/BaseFood.h"
#include "game/mech/BaseCannonPart.h"
#include "game/mech/Cannon.h"
#include "game/mech/Cushion.h"
#include "game/mech/CushionSensor.h"
#include "game/mech/Fan.h"
#include "game/mech/FanSensor.h"
#include "game/mech/Juicer.h"
#include "game/mech/Tramplin.h"
#include "game/mech/TramplinSensor.h"
#include "game/stars/BaseStar.h"

namespace game {

using engine::physics::Interaction;
using engine::physics::Owner;

namespace {

// The side of class X and the other owner; owner 1 is X when both are.
template <class X>
std::pair<std::shared_ptr<X>, std::shared_ptr<Owner>> sideAndOther(const Interaction& record) {
  // Either side of a record can be missing; a missing side becomes a null owner, and a dynamic
  // cast of null is null again, so the handlers need to test only what this returns.
  auto first = record.first ? record.first->owner() : nullptr;
  auto second = record.second ? record.second->owner() : nullptr;
  if (auto x = std::dynamic_pointer_cast<X>(first)) return {x, second};
  // When neither side is an X the result is {null, first owner}. The second element can then still
  // be a real object, so a caller has to test the X element before it relies on the other one.
  return {std::dynamic_pointer_cast<X>(second), first};
}

// A null owner counts as not being a T, so no null test is needed before it.
template <class T>
bool is(const std::shared_ptr<Owner>& owner) {
  return std::dynamic_pointer_cast<T>(owner) != nullptr;
}

// Stars and platforms are never pushed by a zone.
bool pushable(const std::shared_ptr<Owner>& other) {
  // A missing owner is refused here as well, which spares the begin handlers a null test of their
  // own.
  return other && !is<stars::BaseStar>(other) && !is<BasePlatform>(other);
}

// Pigs and the juicer take a food only in this state; the cannon handler does not ask for it.
bool regular(const food::BaseFood& food) { return food.actionState() == food::BaseFood::REGULAR; }

}  // namespace

void ContactsProcessor::cannonVSFoodBeginContactHandler(const Interaction& record) {
  auto [part, other] = sideAndOther<mech::BaseCannonPart>(record);
  auto food = std::dynamic_pointer_cast<food::BaseFood>(other);
  if (!part || !food) return;
  // A part can be without its cannon, and the contact is then ignored.
  if (auto cannon = part->cannon()) cannon->charge(food);
}

void ContactsProcessor::pigSensorVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [sensor, other] = sideAndOther<bad::WalkPigSensor>(record);
  auto pig = sensor ? sensor->pig() : nullptr;
  // The sensor may meet the pig it belongs to. Since that pig is itself a bad::Pig, it would pass
  // the class test below and turn around because of its own body. The cast makes both sides Owner
  // pointers, so the same object gives the same address.
  if (!pig || !other || other.get() == static_cast<Owner*>(pig.get())) return;
  const auto& state = pig->actionState();
  // A pig in any other state keeps its direction. FAST_RUN comes from CrazyPig but is compared
  // with the plain pig's state, so no cast to CrazyPig is needed.
  if (state != bad::Pig::WALK && state != bad::CrazyPig::FAST_RUN) return;
  if (auto platform = std::dynamic_pointer_cast<BasePlatform>(other)) {
    // A platform is settled in this branch: one marked invisible for pigs changes nothing, and the
    // class tests below are not reached.
    if (!platform->isInvisForPig()) pig->turnAround();
  } else if (is<bad::Pig>(other) || is<mech::Tramplin>(other) || is<mech::Juicer>(other) ||
             is<mech::BaseCannonPart>(other) || is<Hero>(other)) {
    pig->turnAround();
  }
}

void ContactsProcessor::pigVSFoodBeginContactHandler(const Interaction& record) {
  auto [pig, food] = contactOwners<bad::Pig, food::BaseFood>(record);
  // Both owners must have the expected class, otherwise the pointer of that side is null and the
  // contact is dropped.
  if (pig && food && regular(*food)) pig->eat(food);
}

void ContactsProcessor::juicerVSFoodBeginContactHandler(const Interaction& record) {
  auto [juicer, food] = contactOwners<mech::Juicer, food::BaseFood>(record);
  if (juicer && food && regular(*food)) juicer->juice(food);
}

void ContactsProcessor::cushionSensorVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [zone, other] = sideAndOther<mech::CushionSensor>(record);
  auto cushion = zone ? zone->cushion() : nullptr;
  if (cushion && pushable(other)) cushion->addItemToPush(other);
}

void ContactsProcessor::cushionSensorVSAnyObjectEndContactHandler(const Interaction& record) {
  auto [zone, other] = sideAndOther<mech::CushionSensor>(record);
  // The filter of the begin handler is not repeated here, so the cushion may be asked to remove a
  // star, a platform or null, none of which was added through that handler.
  if (auto cushion = zone ? zone->cushion() : nullptr) cushion->removeItemToPush(other);
}

void ContactsProcessor::fanSensorVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [zone, other] = sideAndOther<mech::FanSensor>(record);
  auto fan = zone ? zone->fan() : nullptr;
  // Despite the method's name, what is added is any pushable owner, not just food.
  if (fan && pushable(other)) fan->addFoodToPush(other);
}

void ContactsProcessor::fanSensorVSAnyObjectEndContactHandler(const Interaction& record) {
  auto [zone, other] = sideAndOther<mech::FanSensor>(record);
  // As with the cushion, the fan can be asked to remove something that its begin handler refused.
  if (auto fan = zone ? zone->fan() : nullptr) fan->removeFoodToPush(other);
}

void ContactsProcessor::crazyPigSensorVSFoodBeginContactHandler(const Interaction& record) {
  auto [strip, food] = contactOwners<bad::CrazyPigSensor, food::BaseFood>(record);
  // The pig is looked up through its strip, and a null strip gives a null pig, so one test covers
  // both. The food's state plays no part: food that is not REGULAR is added too.
  if (auto pig = strip ? strip->crazyPig() : nullptr; pig && food) pig->addFoodToAttention(food);
}

void ContactsProcessor::crazyPigSensorVSFoodEndContactHandler(const Interaction& record) {
  auto [strip, food] = contactOwners<bad::CrazyPigSensor, food::BaseFood>(record);
  // Has the same conditions as the begin handler, so a food that was added there is also passed on
  // for removal.
  if (auto pig = strip ? strip->crazyPig() : nullptr; pig && food) pig->removeFoodToAttention(food);
}

void ContactsProcessor::tramplinSensorVSAnyObjectBeginContactHandler(const Interaction& record) {
  auto [strip, other] = sideAndOther<mech::TramplinSensor>(record);
  auto tramplin = strip ? strip->tramplin() : nullptr;
  // Stars and platforms are kept out here, while the end handler passes on whatever left the
  // strip.
  if (tramplin && pushable(other)) tramplin->addFoodToPush(other);
}

void ContactsProcessor::tramplinSensorVSAnyObjectEndContactHandler(const Interaction& record) {
  auto [strip, other] = sideAndOther<mech::TramplinSensor>(record);
  if (auto tramplin = strip ? strip->tramplin() : nullptr) tramplin->removeFoodToPush(other);
}

}  // namespace game

/*
 * Carries out a hero's meal: eat takes the food out of play and frees it from its joints, then
 * moves the hero to the eating or the death state, counts the medals and informs the listeners
 * through the matching signal.
 */
#include "game/BaseHero.h"

#include "GameQor.h"
#include "engine/physics/Constraint.h"
#include "game/Sounds.h"
#include "game/food/BaseBadFood.h"
#include "game/food/BaseGoodFood.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

rt::Record withGroup(rt::Record params, unsigned group) {
  if (!params.is_object()) params = rt::Record::object();
  params["group"] = group;
  return params;
}

}  // namespace

BaseHero::BaseHero(std::string name, rt::Record params, unsigned group)
    : BaseUpdateItem(std::move(name), withGroup(std::move(params), group)) {}

void BaseHero::init() {
  BaseUpdateItem::init();
  // Called here and not from the constructor, where a subclass's override would not yet be
  // reached.
  createView();
  setUpdateCallEnabled(true);
}

void BaseHero::createView() { setView(std::make_shared<rt::Quad>(50, 50)); }

void BaseHero::eat(const std::shared_ptr<food::BaseFood>& food) {
  if (!food || refusesFood()) return;
  food->initDestroing();
  for (auto& b : food->foodBodies()) {
    // A copy of the list, so the loop holds even if switching a joint off or marking its owner
    // changes the body's own list.
    auto constraints = b->constraints();
    for (auto& c : constraints) {
      c->setActive(false);
      if (auto owner = std::dynamic_pointer_cast<engine::GameObject>(c->owner())) owner->setKill(true);
    }
  }
  food->setGroup(group() + 1);
  if (auto good = std::dynamic_pointer_cast<food::BaseGoodFood>(food)) {
    Sounds::stop(Sounds::HAMSTER_EAT);
    Sounds::play(Sounds::HAMSTER_EAT, false, true);
    // The state changes before the signal goes out, so listeners already find the hero eating.
    actionState(EAT);
    eatGoodFoodSignal.dispatch(good);
    if (countsFoodMedals()) {
      GameQor::instance()->am().checkCommonAchievement("eat50food");
      GameQor::instance()->am().checkCommonAchievement("eat100food");
    }
  } else {
    Sounds::play(Sounds::HAMSTER_DEATH);
    actionState(DEATH);
    GameQor::instance()->am().checkCommonAchievement("eatPepper");
    eatBadFoodSignal.dispatch(std::dynamic_pointer_cast<food::BaseBadFood>(food));
  }
}

}  // namespace game

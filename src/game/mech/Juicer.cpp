/*
 * Draws each food it is given to its centre, fades it out and then destroys it. The juice method
 * starts the active clip and a slide tween, whose completion removes the food and reports a lost
 * good one to the level. The clip runs on its own timer in update, apart from the tween.
 */
#include "game/mech/Juicer.h"

#include "GameQor.h"
#include "game/FoodTween.h"
#include "game/LevelTweens.h"
#include "game/Settings.h"
#include "game/Sounds.h"
#include "game/food/BaseFood.h"
#include "game/food/BaseGoodFood.h"
#include "game/states/LevelState.h"

namespace game::mech {

namespace {

// The size always comes from the constants, overriding any in the layout.
rt::Record juicerRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  params["width"] = Juicer::WIDTH;
  params["height"] = Juicer::HEIGHT;
  return params;
}

}  // namespace

Juicer::Juicer(const std::string& name, rt::Record params) : BaseBadItem(name, juicerRecord(std::move(params))) {}

void Juicer::init() {
  BaseBadItem::init();
  _view = std::make_shared<engine::AnimatedView>();
  auto& textures = GameQor::assetManager();
  _view->addAnimation(REGULAR_CLIP, textures.getTextures(REGULAR_CLIP), ANIMATION_FPS, true);
  _view->addAnimation(ACTIVE_CLIP, textures.getTextures(ACTIVE_CLIP), ANIMATION_FPS, true);
  _view->playAnimation(REGULAR_CLIP);
  setView(_view);
}

void Juicer::setUpPhysics() {
  BaseBadItem::setUpPhysics();
  auto& b = body();
  if (!b) return;
  b->setType(engine::physics::BodyType::Static);
  // A 45 high box centred on the point would end up between 2.5 and 47.5 below it.
  b->translateShapes({0, BOX_DROP});
  for (auto& shape : b->shapes()) shape->setSensor(true);
}

void Juicer::actionState(const std::string& state) {
  _actionState = state;
  if (state == JUICE) {
    _view->playAnimation(ACTIVE_CLIP);
    // Another food arriving meanwhile sets the full second again, so the clip runs on.
    _totalTime = _juiceTime;
  } else {
    _view->playAnimation(REGULAR_CLIP);
  }
}

void Juicer::juice(const std::shared_ptr<food::BaseFood>& food) {
  if (!food) return;
  Sounds::play(Sounds::JUICER);
  actionState(JUICE);
  food->initDestroing();
  // Held weakly, so a food destroyed by something else during the slide is not kept alive and the
  // completion just returns.
  std::weak_ptr<food::BaseFood> juiced = food;
  // The joints go only when the food is in: a pinned food drags its joint along.
  levelTweens().to(foodTweenTarget(food), SLIDE_SECONDS * Settings::fps(), {{"x", x()}, {"y", y()}, {"alpha", 0}},
                   rt::TweenOptions().owner(_life.token()).onComplete([juiced] {
                     auto f = juiced.lock();
                     if (!f) return;
                     killFoodJoints(*f);
                     f->setKill(true);
                     // Other foods vanish without any cost to the level.
                     if (!std::dynamic_pointer_cast<food::BaseGoodFood>(f)) return;
                     if (auto* level = dynamic_cast<states::LevelState*>(states::BaseLevelState::current()))
                       level->lostFood();
                   }));
}

void Juicer::update(double dt) {
  BaseBadItem::update(dt);
  if (_actionState != JUICE) return;
  // One second outlasts the half-second slide, so the active clip is still showing when the food
  // is gone.
  _totalTime -= Settings::fixedTimeDelta();
  if (_totalTime < 0) actionState(REGULAR);
}

void Juicer::destroy() {
  // Ends the lifetime that the slide tweens name as their owner, before the base tears the juicer
  // down.
  _life.end();
  BaseBadItem::destroy();
}

}  // namespace game::mech

/*
 * Gives joints their way to the level's physics and their common picture. The constructor stores
 * the physics object weakly, and world() resolves it at each call, so bodiesUnderPoint() returns
 * an empty list once that object is gone.
 */
#include "game/joints/BaseJoint.h"

#include "GameQor.h"
#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "game/states/BaseLevelState.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"

namespace game::joints {

BaseJoint::BaseJoint(std::string name, rt::Record params) : engine::SpriteObject(std::move(name), std::move(params)) {
  // If the engine, its state or the physics is null here, the pointer stays empty and world()
  // returns null from then on.
  if (auto* engine = engine::Engine::instance())
    if (auto* state = engine->state())
      if (auto* physics = state->physics()) _physics = physics->shared_from_this();
}

void BaseJoint::init() {
  engine::SpriteObject::init();
  // After the params, so a layout group is overridden.
  setGroup(states::BaseLevelState::JOINTS_ZGROUP);
}

engine::physics::PhysicsWorld* BaseJoint::world() const {
  auto object = _physics.lock();
  auto* physics = dynamic_cast<engine::Physics*>(object.get());
  return physics && physics->hasWorld() ? &physics->world() : nullptr;
}

std::vector<std::shared_ptr<engine::physics::Body>> BaseJoint::bodiesUnderPoint() const {
  auto* w = world();
  if (!w) return {};
  return w->bodiesAt({x(), y()});
}

rt::DisplayObjectPtr BaseJoint::picture(const std::string& textureName) {
  auto holder = std::make_shared<rt::Sprite>();
  auto textures = GameQor::assetManager().getTextures(textureName);
  if (!textures.empty()) {
    auto image = std::make_shared<rt::Image>(textures.back());
    // Half the size as pivot puts the image's middle on the holder's origin: 20 x 12 gives (10,
    // 6).
    image->setPivotX(image->width() / 2);
    image->setPivotY(image->height() / 2);
    holder->addChild(image);
  }
  return holder;
}

}  // namespace game::joints

/*
 * Sets up a tappable mechanism: the record gets a default group, the body is made static, and a
 * separate touch area joins the level state at the same point. Since the state holds that area
 * too, destroy() has to request its removal.
 */
#include "game/mech/BaseMech.h"

#include <algorithm>

#include "game/states/BaseLevelState.h"

namespace game::mech {

namespace {

rt::Record mechRecord(rt::Record params) {
  if (!params.is_object()) params = rt::Record::object();
  // A missing and a null group both get the default; a given group stays, even 0.
  if (!params.contains("group") || params["group"].is_null()) params["group"] = states::BaseLevelState::MECH_ZGROUP;
  return params;
}

}  // namespace

bool invertedFlag(const rt::Record& params) {
  return params.is_object() && params.contains("inverted") && engine::toFlag(params.at("inverted"), false);
}

BaseMech::BaseMech(std::string name, rt::Record params)
    : PhysicsObject(std::move(name), mechRecord(std::move(params))) {}

void BaseMech::init() {
  PhysicsObject::init();
  setUpdateCallEnabled(true);
}

void BaseMech::setUpPhysics() {
  PhysicsObject::setUpPhysics();
  if (body()) body()->setType(engine::physics::BodyType::Static);
  auto* level = state();
  if (!level) return;
  auto [w, h] = touchAreaSize();
  _touchArea = engine::GameObject::create<TouchArea>(w, h);
  _touchArea->setX(x());
  _touchArea->setY(y());
  _touchArea->setGroup(group() + 1);
  level->add(_touchArea);
  // The slot can outlive the mechanism, so the weak pointer is tested before the raw one is used.
  std::weak_ptr<GameObject> self = weak_from_this();
  _touchArea->touchSignal.add([this, self] {
    if (self.lock() && !removed()) touchHandler();
  });
}

void BaseMech::addItem(const std::shared_ptr<engine::physics::Owner>& item) {
  // Owners of other kinds are ignored. An object added twice is listed twice, and removeItem()
  // takes out one entry per call.
  if (auto object = std::dynamic_pointer_cast<engine::PhysicsObject>(item)) _itemsToPush.push_back(object);
}

void BaseMech::removeItem(const std::shared_ptr<engine::physics::Owner>& item) {
  auto object = std::dynamic_pointer_cast<engine::PhysicsObject>(item);
  auto it = std::find(_itemsToPush.begin(), _itemsToPush.end(), object);
  if (it != _itemsToPush.end()) _itemsToPush.erase(it);
}

void BaseMech::destroy() {
  if (_touchArea) _touchArea->setKill(true);
  _itemsToPush.clear();
  PhysicsObject::destroy();
}

}  // namespace game::mech

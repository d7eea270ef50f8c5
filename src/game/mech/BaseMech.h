#pragma once
// The base of the cushion, the trampoline and the fan: a static body, updated
// every frame, in the mechanisms' layer unless the layout names a group, and
// an invisible touch area one layer above it whose taps reach `touchHandler`.
// Each keeps the list of the objects in its zone, which the contact rules fill.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/PhysicsObject.h"
#include "game/mech/TouchArea.h"

namespace game::mech {

class BaseMech : public engine::PhysicsObject {
 public:
  BaseMech(std::string name, rt::Record params);

  const std::shared_ptr<TouchArea>& touchArea() const { return _touchArea; }
  const std::vector<std::shared_ptr<engine::PhysicsObject>>& itemsToPush() const { return _itemsToPush; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;
  // The tap on the touch area.
  virtual void touchHandler() = 0;
  // Whole-pixel size of the touch area; the body exists when it is asked.
  virtual std::pair<int, int> touchAreaSize() const = 0;

  void addItem(const std::shared_ptr<engine::physics::Owner>& item);
  void removeItem(const std::shared_ptr<engine::physics::Owner>& item);

  std::vector<std::shared_ptr<engine::PhysicsObject>> _itemsToPush;

 private:
  std::shared_ptr<TouchArea> _touchArea;
};

// The layout's `inverted` key, which the cushion and the fan take out of the
// record: it is their own blowing direction (the view follows it).
bool invertedFlag(const rt::Record& params);

// A mechanism's zone: a static sensor body holding its mechanism.
template <class Mech>
class MechZone : public engine::PhysicsObject {
 public:
  MechZone(const std::shared_ptr<Mech>& mech, std::string name, rt::Record params)
      : PhysicsObject(std::move(name), std::move(params)), _mech(mech) {}

  std::shared_ptr<Mech> mech() const { return _mech.lock(); }
  void inWorld(bool on) {
    if (!body()) return;
    if (on)
      body()->putBackIntoWorld();
    else
      body()->takeOutOfWorld();
  }

 protected:
  void setUpPhysics() override {
    PhysicsObject::setUpPhysics();
    if (!body()) return;
    for (auto& shape : body()->shapes()) shape->setSensor(true);
    body()->setType(engine::physics::BodyType::Static);
  }
  void destroy() override {
    _mech.reset();
    PhysicsObject::destroy();
  }

 private:
  std::weak_ptr<Mech> _mech;
};

}  // namespace game::mech

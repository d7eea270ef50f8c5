#pragma once
// A part of a cannon (its gun or its rack): a static, touchable physics
// object holding its cannon. A touch that begins on it fires a charged cannon.
#include <memory>

#include "engine/core/PhysicsObject.h"

namespace rt {
class Event;
}

namespace game::mech {

class Cannon;

class BaseCannonPart : public engine::PhysicsObject {
 public:
  BaseCannonPart(const std::shared_ptr<Cannon>& cannon, std::string name, rt::Record params);

  std::shared_ptr<Cannon> cannon() const { return _cannon.lock(); }
  void touchHandler(rt::Event& event);

 protected:
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::weak_ptr<Cannon> _cannon;
  rt::SlotId _touchListener = 0;
};

}  // namespace game::mech

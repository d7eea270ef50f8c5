#pragma once
// The base of every joint object of a puzzle level: a sprite at its layout
// point, drawn in the joints' layer, that joins nothing until the level state
// calls build() once every layout object has its body. The joint takes the
// physics object of the state it is made in and queries its world.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SpriteObject.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine { class Physics; }

namespace game::joints {

class BaseJoint : public engine::SpriteObject {
 public:
  BaseJoint(std::string name, rt::Record params);

  // Joins the bodies under the joint's point; false when there is nothing to
  // join (the level cannot be played then).
  virtual bool build() { return true; }

  // The last texture of the name in the game's texture manager, centred in a
  // holder; an empty holder when the texture is missing.
  static rt::DisplayObjectPtr picture(const std::string& textureName);

 protected:
  void init() override;
  // The level's world; null once the physics object is gone.
  engine::physics::PhysicsWorld* world() const;
  // Every body with a shape under the joint's layout point, in creation order.
  std::vector<std::shared_ptr<engine::physics::Body>> bodiesUnderPoint() const;

 private:
  std::weak_ptr<engine::GameObject> _physics;
};

}  // namespace game::joints

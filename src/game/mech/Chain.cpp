/*
 * Builds a dynamic link and takes a chain apart by recursion: a link notes its neighbours across
 * its revolute pins, removes itself, then passes the call to those that are chain links too.
 */
#include "game/mech/Chain.h"

#include "engine/physics/Constraint.h"
#include "game/joints/BaseJoint.h"
#include "game/joints/RevoluteJoint.h"
#include "games/GameEngine.h"

namespace game::mech {

void Chain::init() {
  BasePlatform::init();
  setView(joints::BaseJoint::picture("ChainClip"));
}

void Chain::setUpPhysics() {
  BasePlatform::setUpPhysics();
  if (!body()) return;
  body()->setType(engine::physics::BodyType::Dynamic);
  body()->setMaterial({0, 0, 0, 1});
}

void Chain::killWidthJoints() {
  std::vector<std::shared_ptr<engine::physics::Body>> next;
  auto constraints = body() ? body()->constraints() : std::vector<std::shared_ptr<engine::physics::Constraint>>{};
  for (const auto& constraint : constraints) {
    auto pin = std::dynamic_pointer_cast<joints::RevoluteJoint>(constraint->owner());
    // Pins already marked as killed are not followed, which keeps the walk from turning back over
    // them.
    if (!pin || pin->kill()) continue;
    if (pin->body1() && pin->body1() != body()) next.push_back(pin->body1());
    if (pin->body2() && pin->body2() != body()) next.push_back(pin->body2());
  }
  games::GameEngine::instance().showHideParticles(*this);
  BasePlatform::killWidthJoints();
  // The neighbours were gathered before the base call, while the pins still led to them.
  for (const auto& b : next)
    if (auto link = std::dynamic_pointer_cast<Chain>(b->owner())) link->killWidthJoints();
}

}  // namespace game::mech

/*
 * Fills the shared registry of level objects with the joint classes, each under the string that
 * layouts use for it.
 */
#include "game/joints/JointClasses.h"

#include "game/joints/GameWeldJoint.h"
#include "game/joints/PulleyHook.h"
#include "game/joints/PulleyLink.h"
#include "game/joints/RevoluteInvisJoint.h"
#include "game/joints/RevoluteJoint.h"
#include "game/joints/TouchableRevoluteJoint.h"
#include "games/LevelObjectClasses.h"

namespace game::joints {

void registerJointClasses() {
  auto& classes = games::LevelObjectClasses::instance();
  // These strings are data keys: when a C++ class is renamed its string has to stay, or layouts
  // naming it no longer match.
  classes.add<GameWeldJoint>("game.joints.GameWeldJoint");
  classes.add<PulleyHook>("game.joints.PulleyHook");
  classes.add<PulleyLink>("game.joints.PulleyLink");
  classes.add<RevoluteInvisJoint>("game.joints.RevoluteInvisJoint");
  classes.add<RevoluteJoint>("game.joints.RevoluteJoint");
  classes.add<TouchableRevoluteJoint>("game.joints.TouchableRevoluteJoint");
}

}  // namespace game::joints

#pragma once
// Registers the joint classes under their layout names ("game.joints.RevoluteJoint").
namespace game::joints {

void registerJointClasses();

}  // namespace game::joints

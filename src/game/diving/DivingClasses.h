#pragma once
// Registers the classes of the diving levels that layouts may name.
namespace game::diving {

void registerDivingClasses();

}  // namespace game::diving

#pragma once
// The game's contact rules: made by the level state right after its contact
// listener, it appends every rule of the game to that listener's list, in a
// fixed order, and holds their handlers. A handler tells the two sides apart,
// checks what belongs to the contact itself and calls one method of the
// object concerned.
#include "engine/physics/Interaction.h"

namespace game {

class ContactsListener;

class ContactsProcessor {
 public:
  explicit ContactsProcessor(ContactsListener& listener);

  void heroVSFoodBeginContactHandler(const engine::physics::Interaction& record);
  void foodSensorVSBaseFoodBeginContactHandler(const engine::physics::Interaction& record);
  void foodSensorVSBaseFoodEndContactHandler(const engine::physics::Interaction& record);
  void platformVSBaseFoodBeginContactHandler(const engine::physics::Interaction& record);
  // Pigs, the juicer, the mechanisms and the cannon.
  void cannonVSFoodBeginContactHandler(const engine::physics::Interaction& record);
  void pigSensorVSAnyObjectBeginContactHandler(const engine::physics::Interaction& record);
  void pigVSFoodBeginContactHandler(const engine::physics::Interaction& record);
  void juicerVSFoodBeginContactHandler(const engine::physics::Interaction& record);
  void cushionSensorVSAnyObjectBeginContactHandler(const engine::physics::Interaction& record);
  void cushionSensorVSAnyObjectEndContactHandler(const engine::physics::Interaction& record);
  void fanSensorVSAnyObjectBeginContactHandler(const engine::physics::Interaction& record);
  void fanSensorVSAnyObjectEndContactHandler(const engine::physics::Interaction& record);
  void crazyPigSensorVSFoodBeginContactHandler(const engine::physics::Interaction& record);
  void crazyPigSensorVSFoodEndContactHandler(const engine::physics::Interaction& record);
  void tramplinSensorVSAnyObjectBeginContactHandler(const engine::physics::Interaction& record);
  void tramplinSensorVSAnyObjectEndContactHandler(const engine::physics::Interaction& record);
  // The diving levels.
  void heroVSFallPigBeginContactHandler(const engine::physics::Interaction& record);
  void starVSAnyObjectBeginContactHandler(const engine::physics::Interaction& record);

 private:
  ContactsListener& _listener;
};

}  // namespace game

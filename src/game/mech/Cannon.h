#pragma once
// The cannon: a plain updated object owning a gun and a rack. A food landing
// on the rack is caught (it leaves the world and shrinks into the cannon);
// a tap on either part fires it out of the muzzle along the barrel at the
// shot speed. The contact rules call `charge`; the parts call `makeShot`.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace game::food {
class BaseFood;
}

namespace game::mech {

class CannonGun;
class CannonRack;

class Cannon : public engine::GameObject {
 public:
  static constexpr const char* EMPTY_STATE = "empty";
  static constexpr const char* CHARGED_STATE = "charged";
  static constexpr const char* PRE_SHOOT_STATE = "preShoot";
  static constexpr const char* SHOOT_STATE = "shoot";
  static constexpr double DEFAULT_SHOT_VELOCITY = 512;
  static constexpr double CHARGE_SECONDS = 0.5;
  static constexpr double CHARGE_SCALE = 0.7;
  // Not 0: a food's alpha and scale take no writes once they are 0.
  static constexpr double CHARGE_ALPHA = 0.01;

  Cannon(const std::string& name, rt::Record params);

  void shotVelocity(double v) { _shotVelocity = v; }
  double shotVelocityValue() const { return _shotVelocity; }

  // Catches the food while empty (a food already taken by someone is left alone).
  void charge(const std::shared_ptr<food::BaseFood>& food);
  void makeShot();
  void setActionState(const std::string& state);

  void update(double dt) override;

  std::string actionState = EMPTY_STATE;
  std::shared_ptr<food::BaseFood> chargeItem;
  double preShootTime = 0.2;
  double shootTime = 0.2;
  double totalTime = 0;

  const std::shared_ptr<CannonGun>& gun() const { return _gun; }
  const std::shared_ptr<CannonRack>& rack() const { return _rack; }
  double gunRotation() const { return _gunRotation; }

 protected:
  void init() override;
  void destroy() override;

 private:
  void shoot();

  rt::Record _partParams;
  double _shotVelocity = DEFAULT_SHOT_VELOCITY;
  double _gunRotation = 0;
  std::shared_ptr<CannonGun> _gun;
  std::shared_ptr<CannonRack> _rack;
};

}  // namespace game::mech

#pragma once
// The base of every platform piece (rock, wood, chain links): a box or circle
// body, static unless `isDynamic`, in the platform material. The contact rules
// call `touchFood` when food lands on it; taps on wood and touchable pins call
// `killWidthJoints`, which marks the piece and the joints that hold it.
#include "engine/core/PhysicsObject.h"
#include "engine/physics/Material.h"

namespace game {

namespace food { class BaseFood; }

class BasePlatform : public engine::PhysicsObject {
 public:
  static constexpr unsigned DEFAULT_GROUP = 2;
  // A landing harder than this (impulse per unit of the food's mass) is heard.
  static constexpr double FALL_SOUND_RATIO = 50;

  BasePlatform(std::string name, rt::Record params);

  bool isDynamic() const { return _isDynamic; }
  void isDynamic(bool on) { _isDynamic = on; }
  bool isInvisForPig() const { return _isInvisForPig; }
  void isInvisForPig(bool on) { _isInvisForPig = on; }
  double density() const { return _density; }
  void density(double d) { _density = d; }
  bool setProperty(const std::string& key, const rt::Record& value) override;

  // Marks the joints bound to the piece and the piece itself for removal (once).
  virtual void killWidthJoints();
  // A food hit the piece with this total impulse at the begin of the contact.
  virtual void touchFood(food::BaseFood& food, double impulseLength);

  static engine::physics::Material material(double density) { return {0, 0.5, 0.5, density}; }

 protected:
  void setUpPhysics() override;
  void destroy() override;
  // A sensor piece takes part in no collision (pigs still see it).
  void setSensorPiece(bool on) { _isSensor = on; }
  bool isSensorPiece() const { return _isSensor; }

 private:
  // Takes every constraint off the body's list: an owned one has its owner
  // marked, a bare one is switched off.
  void releaseConstraints();

  bool _isDynamic = false;
  bool _isInvisForPig = false;
  double _density = 1;
  bool _isSensor = false;
};

}  // namespace game

#pragma once
// The base of every food: its two states, its material, its spin damping and
// the floating form of diving levels. The contact rules hand food to the bear,
// pigs, the juicer and platforms; the level states slide and remove it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/PhysicsObject.h"
#include "engine/physics/Material.h"
#include "runtime/display/Image.h"

namespace game::food {

class BaseFood : public engine::PhysicsObject {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* DESTROING = "destroing";
  // Fractions of spin lost per second, fast and slow.
  static constexpr double standartAngularDrag = 0.2;
  static constexpr double slowAngularDrag = 0.99;
  static constexpr double standartLinearDrag = 0;
  static constexpr double slowLinearDrag = 0;
  // Below this speed (px/s) a food loses its spin at the slow rate.
  static constexpr double SLOW_SPEED = 20;
  static constexpr unsigned DEFAULT_GROUP = 5;
  static constexpr engine::physics::Material MATERIAL{0.9, 0.8, 0.8, 1};

  // The object is named by its class, whatever name the caller passes.
  BaseFood(std::string className, rt::Record params);

  const std::string& actionState() const { return _actionState; }
  void actionState(std::string state) { _actionState = std::move(state); }
  // Built while the diving level ran: every shape a sensor, no spin damping.
  bool isFlying() const { return _isFlying; }

  // Object pools: the new parameters, then "regular" again.
  void initialize(const rt::Record& params) override;
  // Eaten or taken: sensors, kinematic, "destroing".
  virtual void initDestroing();

  // The picture's opacity and scale; a write is ignored while the picture's
  // value is 0 (a food faded to 0 stays invisible).
  double alpha() const;
  void alpha(double v);
  double scaleX() const;
  void scaleX(double v);
  double scaleY() const;
  void scaleY(double v);

  // The bodies that make up the food in the world: its own (the jelly: its
  // ring's segments). Eating, joints and removal act on all of them.
  virtual std::vector<std::shared_ptr<engine::physics::Body>> foodBodies() const;
  // Mass of the food as a whole (0 before its physics set-up).
  virtual double foodMass() const;
  // Whether the first shape of the food is a sensor (eaten food is).
  virtual bool firstShapeIsSensor() const;

  void update(double dt) override;

 protected:
  void setUpPhysics() override;
  // The picture of a still food: the last texture of the sequence (an empty
  // image while the game store holds none).
  static rt::ImagePtr stillImage(const std::string& textureSequence);
  // Every shape of the food becomes a sensor.
  void makeSensors();

 private:
  std::string _actionState = REGULAR;
  bool _isFlying = false;
};

}  // namespace game::food

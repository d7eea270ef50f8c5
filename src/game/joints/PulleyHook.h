#pragma once
// One end of the pulley. The hook that builds first is the main one: it finds
// the other hook and the two wheels, hangs both hooks' bodies on one rope that
// can slacken but never lengthen, and draws the rope; removing it removes the
// whole pulley. Both hooks' pictures follow their bodies.
#include <memory>

#include "engine/physics/PulleyConstraint.h"
#include "game/joints/BaseJoint.h"

namespace game::joints {

class PulleyLink;

class PulleyHook : public BaseJoint {
 public:
  static constexpr std::uint32_t LINE_COLOR = 0x777777;
  static constexpr double LINE_THICKNESS = 4;

  using BaseJoint::BaseJoint;

  // Safe to call twice: a hook finds its body once, only the main hook makes the pulley.
  bool build() override;
  void update(double dt) override;

  const std::shared_ptr<engine::physics::Body>& body() const { return _body; }
  engine::physics::Vec2 bodyLocalPoint() const { return _bodyLocalPoint; }
  bool isMain() const { return _isMain; }
  void setMain(bool on) { _isMain = on; }
  const std::shared_ptr<engine::physics::PulleyConstraint>& constraint() const { return _constraint; }

 protected:
  void init() override;
  void destroy() override;

 private:
  bool findBody();
  engine::physics::Vec2 worldPoint() const;
  // A rope piece from `from` to `to` (level coordinates).
  static void placeLine(engine::SpriteObject& line, engine::physics::Vec2 from, engine::physics::Vec2 to);
  std::shared_ptr<engine::SpriteObject> makeLine(const std::string& name, engine::physics::Vec2 from,
                                                 engine::physics::Vec2 to);

  std::shared_ptr<engine::physics::Body> _body;
  engine::physics::Vec2 _bodyLocalPoint;
  bool _isMain = true;
  std::weak_ptr<PulleyHook> _otherHook;
  std::weak_ptr<PulleyLink> _nearLink;
  std::weak_ptr<PulleyLink> _farLink;
  std::weak_ptr<engine::SpriteObject> _lines[3];
  std::shared_ptr<engine::physics::PulleyConstraint> _constraint;
};

}  // namespace game::joints

#pragma once
// A pig bathyscaphe: an obstacle of the diving levels that drifts forward on a
// sensor circle and slows the submarine down when it runs into it (the crazy
// one harder). Taken from the level's pools by the item managers, which hand it
// the warning marker of its place; it carries the marker along as it drifts.
#include <memory>

#include "engine/core/PhysicsObject.h"
#include "engine/physics/Vec2.h"
#include "runtime/display/MovieClip.h"

namespace engine {
class AnimatedView;
}
namespace rt {
class AnimationClock;
class Stage;
}  // namespace rt

namespace game::diving {

class AttentionItem;

// The pictures of one kind of bathyscaphe.
struct FallPigRow {
  const char* bodyClip;
  const char* engineClip;
  double engineX, engineY;
};

class FallPig : public engine::PhysicsObject {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr double RADIUS = 45;
  static constexpr double SPEED = 80;
  static constexpr double BODY_FPS = 30;
  static constexpr double ENGINE_FPS = 24;
  static const FallPigRow ROW;

  FallPig(std::string name, rt::Record params);

  void initialize(const rt::Record& params) override;
  void setAttentionItem(std::shared_ptr<AttentionItem> item) { _attentionItem = std::move(item); }
  const std::shared_ptr<AttentionItem>& attentionItem() const { return _attentionItem; }
  const std::string& actionState() const { return _actionState; }
  engine::physics::Vec2 initPosition() const { return _initPosition; }
  // Back in its pool: the engine clip stops.
  void dispose();
  bool engineRunning() const;

  void update(double dt) override;

 protected:
  FallPig(std::string name, rt::Record params, const FallPigRow& row);
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  rt::AnimationClock* animationClock() const;

  const FallPigRow& _row;
  std::weak_ptr<rt::Stage> _stage;
  std::string _actionState;
  engine::physics::Vec2 _initPosition;
  std::shared_ptr<AttentionItem> _attentionItem;
  std::shared_ptr<engine::AnimatedView> _picture;
  rt::MovieClipPtr _engineClip;
};

class CrazyFallPig : public FallPig {
 public:
  static const FallPigRow ROW;
  CrazyFallPig(std::string name, rt::Record params) : FallPig(std::move(name), std::move(params), ROW) {}
};

}  // namespace game::diving

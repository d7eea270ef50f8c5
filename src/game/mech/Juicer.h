#pragma once
// The juicer: a fixed see-through box that destroys every food falling into
// it (a good food juiced loses the level). The contact rules call `juice`.
#include <memory>
#include <string>

#include "engine/view/AnimatedView.h"
#include "game/bad/BaseBadItem.h"
#include "runtime/core/Lifetime.h"

namespace game::food {
class BaseFood;
}

namespace game::mech {

class Juicer : public bad::BaseBadItem {
 public:
  static constexpr const char* REGULAR = "regular";
  static constexpr const char* JUICE = "juice";
  static constexpr const char* REGULAR_CLIP = "JuicerRegularClip";
  static constexpr const char* ACTIVE_CLIP = "JuicerActiveClip";
  static constexpr double WIDTH = 70;
  static constexpr double HEIGHT = 45;
  // The box lies this far below the juicer's point, in its own frame.
  static constexpr double BOX_DROP = 25;
  static constexpr double ANIMATION_FPS = 30;
  static constexpr double SLIDE_SECONDS = 0.5;

  Juicer(const std::string& name, rt::Record params);

  const std::string& actionState() const { return _actionState; }
  void actionState(const std::string& state);
  void juice(const std::shared_ptr<food::BaseFood>& food);

  void update(double dt) override;

  double totalTime() const { return _totalTime; }
  const std::shared_ptr<engine::AnimatedView>& animatedView() const { return _view; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::string _actionState = REGULAR;
  double _juiceTime = 1;
  double _totalTime = 0;
  std::shared_ptr<engine::AnimatedView> _view;
  rt::Lifetime _life;
};

}  // namespace game::mech

#pragma once
// The wood family: a tap on the piece removes it with the joints that hold it.
// The view is a container holding the picture holder `viewClip`; thin planks
// add an invisible touch strip to it so that they are easy to hit on a touch
// screen.
#include <string>

#include "game/BasePlatform.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::woodItems {

class BaseWoodPlatform : public BasePlatform {
 public:
  static constexpr double defaultPlatformHeight = 25.6;
  // Pieces up to this height get the touch strip.
  static constexpr double STRIP_MAX_HEIGHT = defaultPlatformHeight + 0.2;

  BaseWoodPlatform(std::string name, rt::Record params);

  const std::string& prefix() const { return _prefix; }
  const rt::SpritePtr& viewClip() const { return _viewClip; }
  // The touch strip (null when the piece has none).
  const rt::DisplayObjectPtr& touchStrip() const { return _strip; }

  // Plays the removal sound on every call, then the base.
  void killWidthJoints() override;

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  void touchHandler(rt::Event& event);
  void addTouchStrip();

  std::string _prefix;
  rt::SpritePtr _viewClip;
  rt::DisplayObjectPtr _strip;
  rt::SpritePtr _touchView;
  rt::ListenerId _touchListener = 0;
};

}  // namespace game::woodItems

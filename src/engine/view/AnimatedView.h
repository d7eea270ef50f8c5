#pragma once
// A picture with named animations: each a texture sequence at a frame rate,
// looping or not. Showing one restarts it from its first frame; a one-shot
// animation holds its last frame and reports its completion once.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/display/Animatable.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"

namespace engine {

class AnimatedView : public rt::Sprite, public rt::Animatable {
 public:
  // Ignored (with a log line) when frames is empty.
  void addAnimation(const std::string& name, std::vector<rt::TexturePtr> frames, double fps, bool loop);
  bool hasAnimation(const std::string& name) const { return clips_.count(name) != 0; }
  // Shows the named animation from its first frame; an unknown name changes nothing.
  void playAnimation(const std::string& name);
  const std::string& currentAnimation() const { return current_; }
  rt::MovieClipPtr clip(const std::string& name) const;

  void advanceTime(double seconds) override;
  rt::Signal<const std::string&>& animationComplete() { return complete_; }

 private:
  std::map<std::string, rt::MovieClipPtr> clips_;
  std::string current_;
  bool reported_ = false;
  rt::Signal<const std::string&> complete_;
};

using AnimatedViewPtr = std::shared_ptr<AnimatedView>;

}  // namespace engine

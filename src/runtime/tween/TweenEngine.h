#pragma once
// An independent set of tweens (the game runs one for screens, one for levels).
// Driven once a GPU frame in the runtime's Tweens phase, or by `advance`.
// A tween that starts takes over the properties it shares with the running
// tweens of the same target; the others keep running.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/tween/Tween.h"

namespace rt {

using TweenValues = std::vector<std::pair<std::string, double>>;

class TweenEngine {
 public:
  enum class Drive { RuntimeFrames, Manual };

  explicit TweenEngine(Drive drive = Drive::RuntimeFrames);
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Tweens the target's properties to `values` over `duration` frames (seconds
  // when time-based). Unknown properties are logged and skipped; with none left
  // the result is null. Without a delay the tween starts at once.
  std::shared_ptr<Tween> to(const TweenTarget& target, double duration, const TweenValues& values,
                            TweenOptions options = {});
  std::shared_ptr<Tween> to(Tweenable& target, double duration, const TweenValues& values, TweenOptions options = {}) {
    return to(TweenTarget::of(target), duration, values, std::move(options));
  }
  std::shared_ptr<Tween> to(DisplayObject& target, double duration, const TweenValues& values,
                            TweenOptions options = {}) {
    return to(TweenTarget::of(target), duration, values, std::move(options));
  }

  // Ends every tween of the target (started or waiting), without completions.
  void killTweensOf(const void* key);
  void killTweensOf(const Tweenable& target) { killTweensOf(static_cast<const void*>(&target)); }
  void killTweensOf(const DisplayObject& target) { killTweensOf(static_cast<const void*>(&target)); }
  void killAll();
  void pauseAll();
  void resumeAll();
  bool isTweening(const void* key) const;
  bool isTweening(const Tweenable& target) const { return isTweening(static_cast<const void*>(&target)); }
  bool isTweening(const DisplayObject& target) const { return isTweening(static_cast<const void*>(&target)); }
  std::size_t count() const;

  // One frame: frame-counted tweens move by one frame, time-based ones by dt.
  // Tweens made meanwhile wait for the next frame.
  void advance(double dtSeconds);

  // The easing of tweens that name none; "easeOutQuad" unless changed.
  void setDefaultEase(const std::string& name);
  Ease defaultEase() const { return defaultEase_; }

 private:
  friend class Tween;
  void takeOver(Tween& starter);
  void compact();

  std::vector<std::shared_ptr<Tween>> tweens_;
  Ease defaultEase_;
  int advancing_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace rt

#pragma once
// One tween: moves named numeric properties of a target from their values at
// its start to given values, over a duration counted in frames or seconds.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/tween/Ease.h"
#include "runtime/tween/TweenTarget.h"

namespace rt {

class TweenEngine;

// How a tween runs: rt::TweenOptions().ease("easeOutSine").delay(10).onComplete(fn).
class TweenOptions {
 public:
  // Waited before the start, in the unit of the duration.
  TweenOptions& delay(double d) {
    delay_ = d;
    return *this;
  }
  double delay() const { return delay_; }
  // A Penner easing name ("easeOutQuad"); empty: the engine's default.
  TweenOptions& ease(std::string name) {
    ease_ = std::move(name);
    return *this;
  }
  const std::string& ease() const { return ease_; }
  // Further legs after the first; -1 repeats for ever.
  TweenOptions& repeat(int legs) {
    repeat_ = legs;
    return *this;
  }
  int repeat() const { return repeat_; }
  // Every other leg runs backwards, from the end values to the start values.
  TweenOptions& yoyo(bool on) {
    yoyo_ = on;
    return *this;
  }
  bool yoyo() const { return yoyo_; }
  // Duration and delay in seconds of clock time instead of frames.
  TweenOptions& timeBased(bool on) {
    timeBased_ = on;
    return *this;
  }
  bool timeBased() const { return timeBased_; }
  // Runs once after the last leg, unless the target or the owner is gone.
  TweenOptions& onComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  std::function<void()>& onComplete() { return onComplete_; }
  // The tween ends silently once its owner is gone.
  TweenOptions& owner(LifeToken token) {
    owner_ = std::move(token);
    return *this;
  }
  const LifeToken& owner() const { return owner_; }

 private:
  double delay_ = 0;
  std::string ease_;
  int repeat_ = 0;
  bool yoyo_ = false;
  bool timeBased_ = false;
  std::function<void()> onComplete_;
  LifeToken owner_ = foreverToken();
};

class Tween {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Neither completed nor killed.
  bool active() const { return !done_; }
  // Its delay has passed and its start values are taken.
  bool started() const { return started_; }
  bool paused() const { return paused_; }
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // Ends the tween where it stands; no completion follows.
  void kill();

  // Fraction of the current leg, 0 to 1.
  double progress() const;
  // Moves to that fraction of the current leg at once (starting the tween when
  // its delay has not passed yet) and applies the values.
  void setProgress(double fraction);

  double duration() const { return duration_; }
  bool timeBased() const { return options_.timeBased(); }
  // The identity of what it animates (the object's address).
  const void* target() const { return key_; }
  // Whether the tween still animates that property (a newer tween may have taken it).
  bool animates(std::string_view property) const;

 private:
  friend class TweenEngine;
  struct Property {
    std::string name;
    TweenAccessor accessor;
    double from = 0;
    double to = 0;
    bool live = true;
  };

  Tween(TweenEngine* engine, const TweenTarget& target, double duration, std::vector<Property> properties,
        TweenOptions options, Ease ease);

  bool targetAlive() const;
  void start();
  void apply();
  // Moves on by one frame or by dt seconds; true when the last leg has just ended.
  bool advance(double dtSeconds);
  bool anyLive() const;

  TweenEngine* engine_;
  const void* key_;
  LifeToken life_;
  double duration_;
  std::vector<Property> properties_;
  TweenOptions options_;
  Ease ease_;
  double delayLeft_;
  double legTime_ = 0;
  int leg_ = 0;
  bool started_ = false;
  bool paused_ = false;
  bool done_ = false;
};

}  // namespace rt

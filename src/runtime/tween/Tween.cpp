/*
 * Moves a target's properties from their values at the start to their end values, through a delay
 * and repeated legs. The engine's steps go through advance, which uses up the delay, starts once,
 * then counts legs; setProgress skips the delay and jumps within the current leg. Both write
 * through apply.
 */
#include "runtime/tween/Tween.h"

#include <algorithm>

#include "runtime/tween/TweenEngine.h"

namespace rt {

Tween::Tween(TweenEngine* engine, const TweenTarget& target, double duration, std::vector<Property> properties,
             TweenOptions options, Ease ease)
    : engine_(engine),
      key_(target.key),
      life_(target.life),
      duration_(std::max(0.0, duration)),
      properties_(std::move(properties)),
      options_(std::move(options)),
      ease_(ease),
      delayLeft_(std::max(0.0, options_.delay())) {}

void Tween::kill() { done_ = true; }

bool Tween::targetAlive() const { return !life_.expired() && !options_.owner().expired(); }

bool Tween::animates(std::string_view property) const {
  if (done_) return false;
  for (auto& p : properties_)
    if (p.live && p.name == property) return true;
  return false;
}

bool Tween::anyLive() const {
  for (auto& p : properties_)
    if (p.live) return true;
  return false;
}

double Tween::progress() const {
  if (!started_) return 0;
  if (duration_ <= 0) return 1;
  return std::clamp(legTime_ / duration_, 0.0, 1.0);
}

void Tween::setProgress(double fraction) {
  if (done_ || !targetAlive()) return;
  if (!started_) {
    delayLeft_ = 0;
    start();
    if (done_) return;
  }
  legTime_ = std::clamp(fraction, 0.0, 1.0) * duration_;
  apply();
}

void Tween::start() {
  started_ = true;
  // Read here and not at construction, so changes made during the delay count.
  for (auto& p : properties_) p.from = p.accessor.get();
  if (engine_) engine_->takeOver(*this);
}

void Tween::apply() {
  double t = progress();
  if (options_.yoyo() && leg_ % 2 == 1) t = 1 - t;
  const double k = ease_(t);
  for (auto& p : properties_)
    if (p.live) p.accessor.set(p.from + (p.to - p.from) * k);
}

bool Tween::advance(double dtSeconds) {
  double step = options_.timeBased() ? dtSeconds : 1.0;
  if (!started_) {
    delayLeft_ -= step;
    if (delayLeft_ > 0) return false;
    // Time beyond the delay goes into the first leg: 0.1 left and a step of 0.25 start it at 0.15.
    step = -delayLeft_;
    delayLeft_ = 0;
    start();
    if (done_) return false;
  }
  legTime_ += step;
  // A zero-length leg ends on the frame it starts.
  while (duration_ <= 0 || legTime_ >= duration_) {
    // A repeat of 2 plays legs 0, 1 and 2; a negative one never ends.
    const bool last = options_.repeat() >= 0 && leg_ >= options_.repeat();
    if (last) {
      legTime_ = duration_;
      apply();
      done_ = true;
      return true;
    }
    // Leaving after one leg per call keeps an endless repeat from looping here forever.
    if (duration_ <= 0) {
      apply();
      ++leg_;
      legTime_ = 0;
      return false;
    }
    legTime_ -= duration_;
    ++leg_;
  }
  apply();
  return false;
}

}  // namespace rt

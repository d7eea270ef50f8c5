/*
 * Keeps a list of tweens, moves them once a frame and lets a new one take shared properties from
 * older ones. Tweens enter through `to`, are stepped by `advance` and leave through `compact`, the
 * one place that erases from the list. Killing here merely sets done_, so a completion callback
 * may create, kill or pause tweens, or even destroy the engine, while `advance` is still looping.
 */
#include "runtime/tween/TweenEngine.h"

#include <algorithm>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace rt {

TweenEngine::TweenEngine(Drive drive) : defaultEase_(ease::easeOutQuad) {
  if (drive != Drive::RuntimeFrames) return;
  // The slot outlives the engine harmlessly: it removes itself once the engine is gone.
  auto& phase = Runtime::instance().gpuPhase(GpuPhase::Tweens);
  // Shared, because the callback needs the id that `add` returns only after the callback has been
  // built.
  auto id = std::make_shared<SlotId>(0);
  std::weak_ptr<char> alive = alive_;
  *id = phase.add([this, alive, id](double dt) {
    if (alive.expired()) {
      Runtime::instance().gpuPhase(GpuPhase::Tweens).remove(*id);
      return;
    }
    advance(dt);
  });
}

TweenEngine::~TweenEngine() {
  alive_.reset();
  for (auto& t : tweens_) {
    // Callers may still hold the tween, so it must keep no pointer to the dead engine and must
    // report itself inactive.
    t->engine_ = nullptr;
    t->done_ = true;
  }
}

std::shared_ptr<Tween> TweenEngine::to(const TweenTarget& target, double duration, const TweenValues& values,
                                       TweenOptions options) {
  if (target.life.expired() || !target.accessor) return nullptr;
  std::vector<Tween::Property> properties;
  properties.reserve(values.size());
  for (auto& [name, value] : values) {
    TweenAccessor accessor = target.accessor(name);
    if (!accessor) {
      log("Tween: no tweenable property '" + name + "'");
      continue;
    }
    // The 0 is a placeholder: the start value is taken when the tween starts, which a delay
    // postpones.
    properties.push_back({name, std::move(accessor), 0, value, true});
  }
  if (properties.empty()) return nullptr;
  Ease e = defaultEase_;
  if (!options.ease().empty()) {
    if (Ease named = easeByName(options.ease()))
      e = named;
    else
      log("Tween: unknown ease '" + options.ease() + "'");
  }
  std::shared_ptr<Tween> tween(new Tween(this, target, duration, std::move(properties), std::move(options), e));
  tweens_.push_back(tween);
  if (tween->delayLeft_ <= 0) tween->start();
  return tween;
}

void TweenEngine::takeOver(Tween& starter) {
  for (auto& other : tweens_) {
    // Waiting tweens are left alone, since they have not started to move anything. A running tween
    // of x and y that meets a starter with x keeps only y; one that had only x is done and gets no
    // completion.
    if (other.get() == &starter || other->done_ || !other->started_ || other->key_ != starter.key_) continue;
    for (auto& mine : starter.properties_)
      for (auto& theirs : other->properties_)
        if (theirs.live && theirs.name == mine.name) theirs.live = false;
    if (!other->anyLive()) other->done_ = true;
  }
}

void TweenEngine::killTweensOf(const void* key) {
  for (auto& t : tweens_)
    if (t->key_ == key) t->done_ = true;
  compact();
}

void TweenEngine::killAll() {
  for (auto& t : tweens_) t->done_ = true;
  compact();
}

void TweenEngine::pauseAll() {
  for (auto& t : tweens_) t->paused_ = true;
}

void TweenEngine::resumeAll() {
  for (auto& t : tweens_) t->paused_ = false;
}

bool TweenEngine::isTweening(const void* key) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](auto& t) { return !t->done_ && t->key_ == key && t->targetAlive(); });
}

std::size_t TweenEngine::count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->done_ && t->targetAlive(); }));
}

void TweenEngine::advance(double dtSeconds) {
  std::weak_ptr<char> alive = alive_;  // a completion may destroy the engine
  ++advancing_;
  // The count is fixed here, so tweens appended by a completion wait for the next call; indexes
  // stay valid because compact does nothing while advancing_ is above 0.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Hold the tween: a completion may kill every tween and compact the list.
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->done_) continue;
    if (!t->targetAlive()) {
      t->done_ = true;
      continue;
    }
    if (t->paused_) continue;
    if (t->advance(dtSeconds) && t->options_.onComplete() && t->targetAlive()) {
      auto complete = std::move(t->options_.onComplete());
      complete();
      // The engine's members are gone now, so not even advancing_ may be touched.
      if (alive.expired()) return;
    }
  }
  --advancing_;
  compact();
}

void TweenEngine::compact() {
  if (advancing_ == 0) std::erase_if(tweens_, [](auto& t) { return t->done_; });
}

void TweenEngine::setDefaultEase(const std::string& name) {
  if (Ease e = easeByName(name))
    defaultEase_ = e;
  else
    log("Tween: unknown ease '" + name + "'");
}

}  // namespace rt

/*
 * Timers register themselves with the runtime's service while running, and the service advances
 * them by raw pointer once per tick. Stopping, also done on destruction, takes the pointer out
 * again.
 */
#include "runtime/core/Timer.h"

#include <algorithm>

#include "runtime/core/Runtime.h"

namespace rt {

Timer::Timer(double periodMs, int repeatCount) : period_(periodMs), repeat_(repeatCount) {}

Timer::~Timer() {
  *alive_ = false;
  stop();
}

void Timer::start() {
  if (running_) return;
  running_ = true;
  next_ = Runtime::instance().nowMs() + period_;
  Runtime::instance().timers().add(this);
}

void Timer::stop() {
  if (!running_) return;
  running_ = false;
  Runtime::instance().timers().remove(this);
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::advance(double nowMs) {
  if (!running_ || nowMs < next_) return;
  ++count_;
  // A late timer fires once and drops the backlog: with period 100, due at 100 and ticked at 350,
  // it is next due at 350, not 200.
  next_ = std::max(next_ + period_, nowMs);
  bool done = repeat_ > 0 && count_ >= repeat_;
  // Stopped before the callbacks, so either of them may start the timer again.
  if (done) stop();
  auto alive = alive_;  // a callback may destroy the timer
  if (onTimer) onTimer();
  if (*alive && done && onComplete) onComplete();
}

void TimerService::add(Timer* t) { timers_.push_back(t); }

void TimerService::remove(Timer* t) {
  auto it = std::find(timers_.begin(), timers_.end(), t);
  // Nulled first, since erasing during a tick would shift the indexes `tick` is walking.
  if (it != timers_.end()) *it = nullptr;
  if (!ticking_) std::erase(timers_, nullptr);
}

void TimerService::tick(double nowMs) {
  ticking_ = true;
  // Timers started during this tick wait for the next one.
  std::size_t n = timers_.size();
  for (std::size_t i = 0; i < n; ++i)
    if (timers_[i]) timers_[i]->advance(nowMs);
  ticking_ = false;
  std::erase(timers_, nullptr);
}

}  // namespace rt

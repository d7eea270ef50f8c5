#pragma once
// Timers with a period in milliseconds on the runtime clock. A timer fires at
// most once per frame; `repeatCount` 0 repeats for ever.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Lifetime.h"

namespace rt {

class TimerService;

class Timer {
 public:
  Timer(double periodMs, int repeatCount = 0);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  std::function<void()> onTimer;
  std::function<void()> onComplete;

  void start();
  void stop();
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  double delay() const { return period_; }
  void setDelay(double ms) { period_ = ms; }

 private:
  friend class TimerService;
  void advance(double nowMs);

  double period_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  double next_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class TimerService {
 public:
  void add(Timer* t);
  void remove(Timer* t);
  void tick(double nowMs);

 private:
  std::vector<Timer*> timers_;
  bool ticking_ = false;
};

}  // namespace rt

/*
 * Collects calls in one mutex-guarded list and drains it in posting order.
 */
#include "runtime/core/MainThreadPost.h"

#include <mutex>
#include <vector>

namespace rt {

namespace {
std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& posted() {
  static std::vector<std::function<void()>> calls;
  return calls;
}
}  // namespace

void postToMainThread(std::function<void()> fn) {
  std::lock_guard<std::mutex> hold(lock());
  posted().push_back(std::move(fn));
}

void runMainThreadPosts() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard<std::mutex> hold(lock());
    // Swapping under the lock lets the calls run without it, so one that posts again does not
    // deadlock and waits for the next drain.
    now.swap(posted());
  }
  for (auto& fn : now) fn();
}

}  // namespace rt

#pragma once
// A seedable random source; `next()` answers in [0, 1). Tests may queue exact
// answers with `script`, which are given out first, in order.
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  double next() {
    if (!scripted_.empty()) {
      double v = scripted_.front();
      scripted_.pop_front();
      return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  }
  // A whole number in [0, n).
  int nextInt(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n) % n; }
  // Answers for the next calls of `next`, before the seeded sequence goes on.
  void script(const std::vector<double>& values) { scripted_.insert(scripted_.end(), values.begin(), values.end()); }

 private:
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

}  // namespace rt

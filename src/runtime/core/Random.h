#pragma once
// A seedable random source; `next()` answers in [0, 1).
#include <cstdint>
#include <random>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  double next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  // A whole number in [0, n).
  int nextInt(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n) % n; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt

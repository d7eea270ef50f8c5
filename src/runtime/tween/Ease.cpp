/*
 * Easing curves as stateless functions of normalised time, with a lookup from name to function.
 * The in-out forms join a half-height ease-in to a half-height ease-out at t = 0.5. Nothing clamps
 * t, so callers keep it within 0 to 1; beyond that the circular curves can take the root of a
 * negative number and give NaN. Back and elastic curves leave the 0 to 1 range on their way, so
 * their results must not be used where an overshoot would do harm.
 */
#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace rt::ease {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kPeriod = 0.3;
}  // namespace

double linear(double t) { return t; }

double easeInSine(double t) { return 1 - std::cos(t * kPi / 2); }
double easeOutSine(double t) { return std::sin(t * kPi / 2); }
double easeInOutSine(double t) { return -0.5 * (std::cos(kPi * t) - 1); }

double easeInQuad(double t) { return t * t; }
double easeOutQuad(double t) { return -t * (t - 2); }
// At t = 0.25 the first half gives 0.5 * 0.5 * 0.5 = 0.125; at 0.75 the second gives 0.875, its
// mirror image.
double easeInOutQuad(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t;
  t -= 1;
  return -0.5 * (t * (t - 2) - 1);
}

double easeInCubic(double t) { return t * t * t; }
double easeOutCubic(double t) {
  t -= 1;
  return t * t * t + 1;
}
double easeInOutCubic(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t;
  t -= 2;
  return 0.5 * (t * t * t + 2);
}

double easeInQuart(double t) { return t * t * t * t; }
double easeOutQuart(double t) {
  t -= 1;
  // An even power loses the sign of t - 1, hence the negation that the cubic and quintic forms do
  // without: t = 0.5 gives 1 - 0.0625 = 0.9375.
  return -(t * t * t * t - 1);
}
double easeInOutQuart(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t * t;
  t -= 2;
  return -0.5 * (t * t * t * t - 2);
}

double easeInQuint(double t) { return t * t * t * t * t; }
double easeOutQuint(double t) {
  t -= 1;
  return t * t * t * t * t + 1;
}
double easeInOutQuint(double t) {
  t *= 2;
  if (t < 1) return 0.5 * t * t * t * t * t;
  t -= 2;
  return 0.5 * (t * t * t * t * t + 2);
}

// The power is still about 0.001 at t = 0, so the end is returned exactly to avoid a small jump.
double easeInExpo(double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double easeOutExpo(double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }
double easeInOutExpo(double t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  t *= 2;
  if (t < 1) return 0.5 * std::pow(2, 10 * (t - 1));
  return 0.5 * (2 - std::pow(2, -10 * (t - 1)));
}

// A quarter of the unit circle: t = 0.6 gives 1 - 0.8 = 0.2.
double easeInCirc(double t) { return -(std::sqrt(1 - t * t) - 1); }
double easeOutCirc(double t) {
  t -= 1;
  return std::sqrt(1 - t * t);
}
double easeInOutCirc(double t) {
  t *= 2;
  if (t < 1) return -0.5 * (std::sqrt(1 - t * t) - 1);
  t -= 2;
  return 0.5 * (std::sqrt(1 - t * t) + 1);
}

// Dips to about -0.1 near t = 0.42 before rising.
double easeInBack(double t) { return t * t * ((kBack + 1) * t - kBack); }
double easeOutBack(double t) {
  t -= 1;
  return t * t * ((kBack + 1) * t + kBack) + 1;
}
double easeInOutBack(double t) {
  // Each half is drawn at half height, so the larger factor keeps the overshoot at about 0.1.
  const double s = kBack * 1.525;
  t *= 2;
  if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
  t -= 2;
  return 0.5 * (t * t * ((s + 1) * t + s) + 2);
}

double easeInElastic(double t) {
  if (t == 0 || t == 1) return t;
  // A quarter-period shift puts the sine at -1 where the wave is strongest, so the curve meets its
  // end value there.
  const double s = kPeriod / 4;
  t -= 1;
  return -(std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / kPeriod));
}
double easeOutElastic(double t) {
  if (t == 0 || t == 1) return t;
  const double s = kPeriod / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / kPeriod) + 1;
}
double easeInOutElastic(double t) {
  if (t == 0 || t == 1) return t;
  const double p = kPeriod * 1.5;
  const double s = p / 4;
  t = t * 2 - 1;
  if (t < 0) return -0.5 * (std::pow(2, 10 * t) * std::sin((t - s) * 2 * kPi / p));
  return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) * 0.5 + 1;
}

// Four parabolas, each touching 1 where it meets the next, with low points rising from 0.75 to
// 0.9375 and 0.984375. At t = 0.5 the second one gives 0.765625.
double easeOutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
// The same bounce turned about the centre: t = 0.5 gives 1 - 0.765625 = 0.234375.
double easeInBounce(double t) { return 1 - easeOutBounce(1 - t); }
double easeInOutBounce(double t) {
  if (t < 0.5) return easeInBounce(t * 2) * 0.5;
  return easeOutBounce(t * 2 - 1) * 0.5 + 0.5;
}

}  // namespace rt::ease

namespace rt {

Ease easeByName(std::string_view name) {
  using namespace ease;
  static const std::pair<std::string_view, Ease> table[] = {
      {"linear", linear},
      {"easeInSine", easeInSine},
      {"easeOutSine", easeOutSine},
      {"easeInOutSine", easeInOutSine},
      {"easeInQuad", easeInQuad},
      {"easeOutQuad", easeOutQuad},
      {"easeInOutQuad", easeInOutQuad},
      {"easeInCubic", easeInCubic},
      {"easeOutCubic", easeOutCubic},
      {"easeInOutCubic", easeInOutCubic},
      {"easeInQuart", easeInQuart},
      {"easeOutQuart", easeOutQuart},
      {"easeInOutQuart", easeInOutQuart},
      {"easeInQuint", easeInQuint},
      {"easeOutQuint", easeOutQuint},
      {"easeInOutQuint", easeInOutQuint},
      {"easeInExpo", easeInExpo},
      {"easeOutExpo", easeOutExpo},
      {"easeInOutExpo", easeInOutExpo},
      {"easeInCirc", easeInCirc},
      {"easeOutCirc", easeOutCirc},
      {"easeInOutCirc", easeInOutCirc},
      {"easeInBack", easeInBack},
      {"easeOutBack", easeOutBack},
      {"easeInOutBack", easeInOutBack},
      {"easeInElastic", easeInElastic},
      {"easeOutElastic", easeOutElastic},
      {"easeInOutElastic", easeInOutElastic},
      {"easeInBounce", easeInBounce},
      {"easeOutBounce", easeOutBounce},
      {"easeInOutBounce", easeInOutBounce},
  };
  // Names must match exactly, including case.
  for (auto& [n, f] : table)
    if (n == name) return f;
  return nullptr;
}

}  // namespace rt

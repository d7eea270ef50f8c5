#pragma once
// Penner's easing equations on normalised time: f(0) = 0, f(1) = 1.
#include <string_view>

namespace rt {

using Ease = double (*)(double t);

namespace ease {
double linear(double t);
double easeInSine(double t);
double easeOutSine(double t);
double easeInOutSine(double t);
double easeInQuad(double t);
double easeOutQuad(double t);
double easeInOutQuad(double t);
double easeInCubic(double t);
double easeOutCubic(double t);
double easeInOutCubic(double t);
double easeInQuart(double t);
double easeOutQuart(double t);
double easeInOutQuart(double t);
double easeInQuint(double t);
double easeOutQuint(double t);
double easeInOutQuint(double t);
double easeInExpo(double t);
double easeOutExpo(double t);
double easeInOutExpo(double t);
double easeInCirc(double t);
double easeOutCirc(double t);
double easeInOutCirc(double t);
// Overshoot 1.70158.
double easeInBack(double t);
double easeOutBack(double t);
double easeInOutBack(double t);
// Default amplitude 1 and period 0.3 (0.45 for in-out).
double easeInElastic(double t);
double easeOutElastic(double t);
double easeInOutElastic(double t);
double easeInBounce(double t);
double easeOutBounce(double t);
double easeInOutBounce(double t);
}  // namespace ease

// The easing of that name ("easeOutQuad", "linear", ...); null when unknown.
Ease easeByName(std::string_view name);

}  // namespace rt

#pragma once
// Moves every tap of an input script by a random number of frames, keeping the
// order of all steps and the timing of everything else; levelrun uses it to
// check that a solution does not hang on exact frames.
#include <string>

#include "runtime/core/Random.h"

namespace levelrun {

// Each `tap` and `tap_leaf` starts up to k frames earlier or later (never
// before the step ahead of it has ended, never before frame 0).
std::string jitterScript(const std::string& script, int k, rt::Random& random);

}  // namespace levelrun

#pragma once
// Renders a recipe into samples.
#include <vector>

#include "pipeline/sound/Recipe.h"

namespace pipeline::sound {

struct Audio {
  int sampleRate = 44100, channels = 1;
  std::vector<float> samples;  // interleaved, -1..1
  std::size_t frames() const { return channels ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Deterministic: the same recipe gives the same samples. A loop is exactly round(length x rate) frames long
// and everything that sounds past its end (release tails, echoes) is added at its start.
Audio render(const Recipe& recipe);

}  // namespace pipeline::sound

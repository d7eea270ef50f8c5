#pragma once
// 16-bit PCM WAV files.
#include <string>

#include "pipeline/sound/Synth.h"

namespace pipeline::sound {

std::string encodeWav(const Audio& audio);

// Reads a 16-bit PCM WAV; throws std::runtime_error for anything else.
Audio decodeWav(const std::string& bytes);

}  // namespace pipeline::sound

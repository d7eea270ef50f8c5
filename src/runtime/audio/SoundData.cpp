/*
 * Holds the length, never below zero, and frees the owned chunk with itself.
 */
#include "runtime/audio/SoundData.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace rt {

SoundData::SoundData(double lengthMs, Mix_Chunk* chunk) : lengthMs_(std::max(0.0, lengthMs)), chunk_(chunk) {}

SoundData::~SoundData() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace rt

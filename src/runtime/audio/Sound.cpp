/*
 * Plays through whichever service is current at the call, opening one if needed.
 */
#include "runtime/audio/Sound.h"

#include "runtime/audio/Audio.h"

namespace rt {

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, double volume, double pan) const {
  return audio().play(data_, startMs, loops, volume, pan);
}

}  // namespace rt

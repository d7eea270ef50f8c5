/*
 * Measures WAV files without keeping their samples, so sounds have a length even when nothing is
 * heard.
 */
#include "runtime/audio/SilentOutput.h"

#include <SDL.h>

#include "runtime/core/Log.h"

namespace rt {

std::shared_ptr<SoundData> SilentOutput::load(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
    log("Audio: cannot load '" + path + "': " + SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  const double frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
  // 88200 bytes of 16-bit mono at 44100 Hz make 1000 ms; an unusable format counts as zero length.
  const double ms = frameBytes > 0 && spec.freq > 0 ? length / frameBytes / spec.freq * 1000.0 : 0.0;
  return SoundData::ofLength(ms);
}

}  // namespace rt

/*
 * Plays decoded chunks through SDL_mixer, which open() sets up and the destructor closes. load()
 * decodes a file and works out its length from the device's real format. start() gives the mixer a
 * view into the shared samples, and playing_ keeps both view and samples alive until halt()
 * releases them.
 */
#include "runtime/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "runtime/core/Log.h"

namespace rt {

std::unique_ptr<MixerOutput> MixerOutput::open(int channels, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, outChannels = 0;
  Uint16 format = 0;
  // The device may have settled on another format than requested; lengths and offsets are computed
  // from the actual one.
  Mix_QuerySpec(&frequency, &format, &outChannels);
  Mix_AllocateChannels(channels);
  // Bytes for one sample on all output channels: 16-bit stereo gives 16 / 8 * 2 = 4.
  const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * outChannels;
  return std::unique_ptr<MixerOutput>(new MixerOutput(channels, frequency, frameBytes));
}

MixerOutput::MixerOutput(int channels, int frequency, int frameBytes)
    : channels_(channels), frequency_(frequency), frameBytes_(std::max(1, frameBytes)), playing_(channels) {}

MixerOutput::~MixerOutput() {
  // The mixer must let go of the chunks before playing_ frees the views it reads from.
  Mix_HaltChannel(-1);
  playing_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundData> MixerOutput::load(const std::string& path) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    log("Audio: cannot load '" + path + "': " + Mix_GetError());
    return nullptr;
  }
  // At 4 bytes a frame and 44100 Hz, 176400 bytes are 44100 frames, or 1000 ms.
  const double ms = static_cast<double>(chunk->alen) / frameBytes_ / frequency_ * 1000.0;
  return std::make_shared<SoundData>(ms, chunk);
}

bool MixerOutput::start(int channel, const std::shared_ptr<SoundData>& data, double startMs, int loops, double volume,
                        double pan) {
  if (channel < 0 || channel >= channels_) return false;
  halt(channel);
  Mix_Chunk* chunk = data ? data->chunk() : nullptr;
  if (!chunk) return true;  // no samples: the channel runs silently
  // Rounded down to a whole frame, so the view never begins in the middle of one: 500 ms at 44100
  // Hz and 4 bytes is 22050 frames, byte 88200.
  const Uint32 offset = std::min<Uint32>(
      chunk->alen, static_cast<Uint32>(std::floor(startMs * frequency_ / 1000.0)) * static_cast<Uint32>(frameBytes_));
  if (offset >= chunk->alen) return true;
  auto view = std::make_unique<Mix_Chunk>();
  // Marks the samples as not owned by the view; they belong to `data`.
  view->allocated = 0;
  view->abuf = chunk->abuf + offset;
  view->alen = chunk->alen - offset;
  view->volume = MIX_MAX_VOLUME;
  // The mixer counts repeats after the first pass, so 3 loops are passed as 2.
  if (Mix_PlayChannel(channel, view.get(), std::max(0, loops - 1)) < 0) return false;
  playing_[channel] = {std::move(view), data};
  setVolume(channel, volume);
  setPan(channel, pan);
  return true;
}

void MixerOutput::setVolume(int channel, double volume) {
  if (channel < 0 || channel >= channels_) return;
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerOutput::setPan(int channel, double pan) {
  if (channel < 0 || channel >= channels_) return;
  pan = std::clamp(pan, -1.0, 1.0);
  // Panning only lowers the opposite side: 0.5 gives left 128 and right 255, and 0 leaves both at
  // 255.
  const auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1.0)));
  const auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1.0)));
  Mix_SetPanning(channel, left, right);
}

void MixerOutput::halt(int channel) {
  if (channel < 0 || channel >= channels_) return;
  Mix_HaltChannel(channel);
  release(channel);
}

void MixerOutput::release(int channel) { playing_[channel] = {}; }

}  // namespace rt

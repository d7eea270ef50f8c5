#pragma once
// Sound playback. Channels, positions and completions are kept on the runtime
// clock, so a run behaves the same with the device's mixer, with no device
// (silent) or with a fake; the output only makes the sound heard. Completions
// are delivered once a native frame, on the main thread, in the order they fell due.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/SoundChannel.h"

namespace rt {

class Audio {
 public:
  enum class Drive { RuntimeFrames, Manual };

  explicit Audio(std::unique_ptr<AudioOutput> output, Drive drive = Drive::RuntimeFrames);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The device's mixer when `device` is set and a device opens; else the silent
  // output (a failed device is logged once).
  static std::shared_ptr<Audio> open(bool device, int channels = 32);

  std::shared_ptr<SoundData> load(const std::string& path) { return output_->load(path); }

  // Plays `sound` from `startMs`, `loops` times in all (at least once), every
  // loop from `startMs`. Volume 0..1, pan -1..1. Null when no channel is free
  // or the output refuses.
  std::shared_ptr<SoundChannel> play(const std::shared_ptr<SoundData>& sound, double startMs = 0, int loops = 1,
                                     double volume = 1, double pan = 0);
  void stopAll();
  std::size_t playingCount() const;

  // Delivers the completions that have fallen due (every native frame).
  void update();

  AudioOutput& output() { return *output_; }

 private:
  friend class SoundChannel;
  void stopChannel(SoundChannel& channel);
  void setVolume(SoundChannel& channel);
  void setPan(SoundChannel& channel);
  void outputFinished(int index);

  std::unique_ptr<AudioOutput> output_;
  std::vector<std::shared_ptr<SoundChannel>> slots_;
  std::vector<std::pair<std::weak_ptr<SoundChannel>, double>> finishedEarly_;
  std::uint64_t nextOrder_ = 0;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

// The audio service of this run, opened on first use (silent when headless).
Audio& audio();
void setAudio(std::shared_ptr<Audio> audioService);

}  // namespace rt

#pragma once
// What makes sound come out: the device's mixer, nothing (silent), or a fake.
// Channels are numbered 0 .. channels() - 1; `Audio` decides which one plays.
#include <functional>
#include <memory>
#include <string>

#include "runtime/audio/SoundData.h"

namespace rt {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual int channels() const = 0;
  // Decodes a sound file; null, with a logged line, when it cannot.
  virtual std::shared_ptr<SoundData> load(const std::string& path) = 0;
  // Plays `data` on `channel` from `startMs`, `loops` times in all, each time
  // from `startMs`; false when the output refuses.
  virtual bool start(int channel, const std::shared_ptr<SoundData>& data, double startMs, int loops, double volume,
                     double pan) = 0;
  virtual void setVolume(int channel, double volume) = 0;
  virtual void setPan(int channel, double pan) = 0;
  virtual void halt(int channel) = 0;

  // Set by `Audio`: an output reports here, on the main thread, a channel that
  // ended before its time.
  std::function<void(int channel)> finished;
};

}  // namespace rt

#pragma once
// A sound of a named class; sounds of one class share their data.
#include <memory>
#include <string>

#include "runtime/audio/SoundChannel.h"

namespace rt {

class Sound {
 public:
  Sound(std::string className, std::shared_ptr<SoundData> data)
      : className_(std::move(className)), data_(std::move(data)) {}

  const std::string& className() const { return className_; }
  double lengthMs() const { return data_ ? data_->lengthMs() : 0; }
  const std::shared_ptr<SoundData>& data() const { return data_; }

  // Plays through the current audio service (`rt::audio()`); null when no channel is free.
  std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 1, double volume = 1, double pan = 0) const;

 private:
  std::string className_;
  std::shared_ptr<SoundData> data_;
};

}  // namespace rt

#pragma once
// No device: nothing is heard; `Audio` keeps positions and completions by the clock.
#include "runtime/audio/AudioOutput.h"

namespace rt {

class SilentOutput : public AudioOutput {
 public:
  explicit SilentOutput(int channels = 32) : channels_(channels) {}

  int channels() const override { return channels_; }
  // Reads the length of a WAV file; the samples are not kept.
  std::shared_ptr<SoundData> load(const std::string& path) override;
  bool start(int, const std::shared_ptr<SoundData>&, double, int, double, double) override { return true; }
  void setVolume(int, double) override {}
  void setPan(int, double) override {}
  void halt(int) override {}

 private:
  int channels_;
};

}  // namespace rt

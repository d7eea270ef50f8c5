#pragma once
// Sound through SDL2_mixer: one mixer channel per channel, chunks played from
// a start position by a view into their samples.
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/AudioOutput.h"

namespace rt {

class MixerOutput : public AudioOutput {
 public:
  // Opens the audio device; null, with the reason in `error`, when there is none.
  static std::unique_ptr<MixerOutput> open(int channels, std::string& error);
  ~MixerOutput() override;

  int channels() const override { return channels_; }
  std::shared_ptr<SoundData> load(const std::string& path) override;
  bool start(int channel, const std::shared_ptr<SoundData>& data, double startMs, int loops, double volume,
             double pan) override;
  void setVolume(int channel, double volume) override;
  void setPan(int channel, double pan) override;
  void halt(int channel) override;

 private:
  MixerOutput(int channels, int frequency, int frameBytes);
  void release(int channel);

  struct Playing {
    std::unique_ptr<Mix_Chunk> view;  // points into the samples of `data`
    std::shared_ptr<SoundData> data;
  };
  int channels_;
  int frequency_;
  int frameBytes_;
  std::vector<Playing> playing_;
};

}  // namespace rt

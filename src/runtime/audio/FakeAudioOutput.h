#pragma once
// An output for tests: records every call, can refuse starts and can end a
// channel early, as a device would.
#include <map>
#include <string>
#include <vector>

#include "runtime/audio/AudioOutput.h"

namespace rt {

class FakeAudioOutput : public AudioOutput {
 public:
  explicit FakeAudioOutput(int channels = 8) : channels_(channels) {}

  // Lines such as "start 0 from 500 loops 1 volume 0.5 pan 0", "volume 0 0.25", "pan 0 -1", "halt 0".
  std::vector<std::string> calls;
  // Sound lengths by path, for `load`; other paths fail.
  std::map<std::string, double> lengths;
  // Starts still to refuse.
  int refuseStarts = 0;

  // Reports the channel as ended by itself.
  void complete(int channel) {
    if (finished) finished(channel);
  }

  int channels() const override { return channels_; }
  std::shared_ptr<SoundData> load(const std::string& path) override;
  bool start(int channel, const std::shared_ptr<SoundData>& data, double startMs, int loops, double volume,
             double pan) override;
  void setVolume(int channel, double volume) override;
  void setPan(int channel, double pan) override;
  void halt(int channel) override;

 private:
  int channels_;
};

}  // namespace rt

/*
 * Stands in for a device by writing each start, volume, pan and halt as a text line in `calls`,
 * and takes sound lengths from a table instead of files.
 */
#include "runtime/audio/FakeAudioOutput.h"

#include <sstream>

#include "runtime/core/Log.h"

namespace rt {

namespace {
// Joins the parts with single spaces: the separator is empty before the first part only, so
// ("halt", 3) gives "halt 3".
template <typename... Parts>
std::string line(const Parts&... parts) {
  std::ostringstream out;
  const char* sep = "";
  ((out << sep << parts, sep = " "), ...);
  return out.str();
}
}  // namespace

std::shared_ptr<SoundData> FakeAudioOutput::load(const std::string& path) {
  auto it = lengths.find(path);
  if (it == lengths.end()) {
    log("Audio: cannot load '" + path + "'");
    return nullptr;
  }
  return SoundData::ofLength(it->second);
}

bool FakeAudioOutput::start(int channel, const std::shared_ptr<SoundData>&, double startMs, int loops, double volume,
                            double pan) {
  // With refuseStarts at 2, the next two starts are recorded as "refuse" and fail, and the third
  // succeeds.
  if (refuseStarts > 0) {
    --refuseStarts;
    calls.push_back(line("refuse", channel));
    return false;
  }
  calls.push_back(line("start", channel, "from", startMs, "loops", loops, "volume", volume, "pan", pan));
  return true;
}

void FakeAudioOutput::setVolume(int channel, double volume) { calls.push_back(line("volume", channel, volume)); }

void FakeAudioOutput::setPan(int channel, double pan) { calls.push_back(line("pan", channel, pan)); }

void FakeAudioOutput::halt(int channel) { calls.push_back(line("halt", channel)); }

}  // namespace rt

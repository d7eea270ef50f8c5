#pragma once
// One playing sound. Its position runs on the runtime clock whether or not a
// device plays it; `completed` is raised on the main thread, once, when the
// last loop has played out (never after `stop`).
#include <cstdint>
#include <memory>

#include "runtime/audio/SoundData.h"
#include "runtime/core/Signal.h"

namespace rt {

class Audio;

class SoundChannel {
 public:
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  // Milliseconds into the sound; held where it stood once stopped.
  double position() const;
  double volume() const { return volume_; }
  void setVolume(double volume);
  // -1 (left) to 1 (right).
  double pan() const { return pan_; }
  void setPan(double pan);
  // Stops the sound; no completion follows.
  void stop();
  bool playing() const { return state_ == State::Playing; }

  double startPosition() const { return startMs_; }
  int loops() const { return loops_; }
  const std::shared_ptr<SoundData>& sound() const { return data_; }
  // The output channel it occupies while playing.
  int index() const { return index_; }

  Signal<>& completed() { return completed_; }

 private:
  friend class Audio;
  enum class State { Playing, Completing, Stopped, Completed };
  SoundChannel(Audio* audio, std::weak_ptr<char> audioAlive, int index, std::uint64_t order,
               std::shared_ptr<SoundData> data, double startMs, int loops, double volume, double pan, double startedAt);
  // Clock time at which the last loop ends.
  double endsAt() const;
  double positionAt(double nowMs) const;

  Audio* audio_;
  std::weak_ptr<char> audioAlive_;
  int index_;
  std::uint64_t order_;
  std::shared_ptr<SoundData> data_;
  double startMs_;
  int loops_;
  double volume_;
  double pan_;
  double startedAt_;
  double heldPosition_ = 0;
  State state_ = State::Playing;
  Signal<> completed_;
};

}  // namespace rt

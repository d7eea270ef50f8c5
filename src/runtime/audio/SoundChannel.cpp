/*
 * Works out a sound's position from its start time and the clock, without asking the output.
 * Changes to volume, pan and state are kept here first and passed to the service only while the
 * sound plays and the service exists.
 */
#include "runtime/audio/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace rt {

SoundChannel::SoundChannel(Audio* audio, std::weak_ptr<char> audioAlive, int index, std::uint64_t order,
                           std::shared_ptr<SoundData> data, double startMs, int loops, double volume, double pan,
                           double startedAt)
    : audio_(audio),
      audioAlive_(std::move(audioAlive)),
      index_(index),
      order_(order),
      data_(std::move(data)),
      startMs_(startMs),
      loops_(loops),
      volume_(volume),
      pan_(pan),
      startedAt_(startedAt) {}

// Every loop replays only the part after the start: 1000 ms from 200, twice, lasts 1600 ms.
double SoundChannel::endsAt() const { return startedAt_ + (data_->lengthMs() - startMs_) * loops_; }

double SoundChannel::positionAt(double nowMs) const {
  const double span = data_->lengthMs() - startMs_;
  const double elapsed = std::max(0.0, nowMs - startedAt_);
  if (span <= 0 || elapsed >= span * loops_) return data_->lengthMs();
  // In that example 1000 ms after starting is 200 into the second loop, so the position is 400.
  return startMs_ + std::fmod(elapsed, span);
}

double SoundChannel::position() const {
  if (state_ != State::Playing) return heldPosition_;
  return positionAt(Runtime::instance().nowMs());
}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (playing() && !audioAlive_.expired()) audio_->setVolume(*this);
}

void SoundChannel::setPan(double pan) {
  pan_ = std::clamp(pan, -1.0, 1.0);
  if (playing() && !audioAlive_.expired()) audio_->setPan(*this);
}

void SoundChannel::stop() {
  if (state_ == State::Completing) state_ = State::Stopped;  // due, not yet delivered
  if (!playing()) return;
  heldPosition_ = position();
  state_ = State::Stopped;
  // Has to stay last: the slot may hold the final reference to this channel, which is then
  // destroyed.
  if (!audioAlive_.expired()) audio_->stopChannel(*this);
}

}  // namespace rt

/*
 * Keeps the playing sounds in numbered slots, one per output channel, and decides on the runtime
 * clock when each has ended. play() takes the first empty slot, starts the output and returns the
 * same SoundChannel the slot holds; a stopped channel comes back through stopChannel() to empty
 * it. update() gathers the ended channels, empties their slots and only then raises their
 * completions. Channels and callbacks hold weak references to alive_, which tell them whether the
 * service still exists.
 */
#include "runtime/audio/Audio.h"

#include <algorithm>

#include "runtime/audio/MixerOutput.h"
#include "runtime/audio/SilentOutput.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace rt {

Audio::Audio(std::unique_ptr<AudioOutput> output, Drive drive)
    : output_(std::move(output)), slots_(static_cast<std::size_t>(std::max(0, output_->channels()))) {
  std::weak_ptr<char> alive = alive_;
  output_->finished = [this, alive](int index) {
    if (!alive.expired()) outputFinished(index);
  };
  // With Drive::Manual no frame listener is added, so the owner has to call update() for
  // completions to arrive.
  if (drive != Drive::RuntimeFrames) return;
  // The slot outlives the service harmlessly: it removes itself once the service is gone.
  auto id = std::make_shared<SlotId>(0);
  *id = Runtime::instance().nativeEnterFrame().add([this, alive, id] {
    if (alive.expired()) {
      Runtime::instance().nativeEnterFrame().remove(*id);
      return;
    }
    update();
  });
}

Audio::~Audio() {
  // Expired first, so that channels still held by callers no longer reach for this service.
  alive_.reset();
  for (auto& ch : slots_)
    if (ch) {
      // Taken before the state changes: position() follows the clock only while the channel is
      // Playing.
      ch->heldPosition_ = ch->position();
      ch->state_ = SoundChannel::State::Stopped;
    }
  output_->finished = nullptr;
}

std::shared_ptr<Audio> Audio::open(bool device, int channels) {
  if (device) {
    std::string error;
    if (auto mixer = MixerOutput::open(channels, error)) return std::make_shared<Audio>(std::move(mixer));
    log("Audio: no audio device (" + error + "), sound is silent");
  }
  return std::make_shared<Audio>(std::make_unique<SilentOutput>(channels));
}

std::shared_ptr<SoundChannel> Audio::play(const std::shared_ptr<SoundData>& sound, double startMs, int loops,
                                          double volume, double pan) {
  if (!sound) return nullptr;
  auto free = std::find(slots_.begin(), slots_.end(), nullptr);
  if (free == slots_.end()) return nullptr;
  const int index = static_cast<int>(free - slots_.begin());
  // A start at the very end leaves nothing to play, so the channel falls due at the next update().
  startMs = std::clamp(startMs, 0.0, sound->lengthMs());
  loops = std::max(1, loops);
  volume = std::clamp(volume, 0.0, 1.0);
  pan = std::clamp(pan, -1.0, 1.0);
  // On a refusal the slot is still empty and no order number has been used up.
  if (!output_->start(index, sound, startMs, loops, volume, pan)) return nullptr;
  std::shared_ptr<SoundChannel> channel(new SoundChannel(this, alive_, index, nextOrder_++, sound, startMs, loops,
                                                         volume, pan, Runtime::instance().nowMs()));
  *free = channel;
  return channel;
}

void Audio::stopAll() {
  for (auto& ch : slots_)
    if (ch) ch->stop();
}

std::size_t Audio::playingCount() const {
  return static_cast<std::size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto& c) { return c != nullptr; }));
}

void Audio::stopChannel(SoundChannel& channel) {
  auto& slot = slots_[static_cast<std::size_t>(channel.index_)];
  // The slot may be empty or belong to a newer channel, which an old handle must not halt.
  if (slot.get() != &channel) return;
  output_->halt(channel.index_);
  slot.reset();
}

void Audio::setVolume(SoundChannel& channel) {
  if (slots_[static_cast<std::size_t>(channel.index_)].get() == &channel)
    output_->setVolume(channel.index_, channel.volume_);
}

void Audio::setPan(SoundChannel& channel) {
  if (slots_[static_cast<std::size_t>(channel.index_)].get() == &channel) output_->setPan(channel.index_, channel.pan_);
}

void Audio::outputFinished(int index) {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return;
  // Only notes the channel and the time; update() empties the slot and raises the completion. An
  // empty slot is ignored.
  if (auto& ch = slots_[static_cast<std::size_t>(index)]) finishedEarly_.emplace_back(ch, Runtime::instance().nowMs());
}

void Audio::update() {
  const double now = Runtime::instance().nowMs();
  struct Due {
    std::shared_ptr<SoundChannel> channel;
    double at;
  };
  std::vector<Due> due;
  // Early endings go in first with their reported time, so the slot scan below does not add the
  // same channel again with its computed end.
  for (auto& [weak, at] : finishedEarly_)
    if (auto ch = weak.lock()) due.push_back({ch, at});
  finishedEarly_.clear();
  for (auto& ch : slots_)
    if (ch && ch->endsAt() <= now &&
        std::none_of(due.begin(), due.end(), [&](const Due& d) { return d.channel == ch; }))
      due.push_back({ch, ch->endsAt()});
  // Ends at 990 and 995 ms found in one frame at 1000 ms are delivered in that order; equal times
  // fall back to the order of starting.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    return a.at != b.at ? a.at < b.at : a.channel->order_ < b.channel->order_;
  });
  // Free every due channel first: a completion may start the next sound at once.
  for (auto& d : due) {
    auto& ch = *d.channel;
    // Passes over a channel stopped since its report, and the second entry of one reported twice.
    if (!ch.playing() || slots_[static_cast<std::size_t>(ch.index_)] != d.channel) continue;
    ch.heldPosition_ = ch.data_->lengthMs();
    ch.state_ = SoundChannel::State::Completing;
    output_->halt(ch.index_);
    slots_[static_cast<std::size_t>(ch.index_)].reset();
  }
  // A listener may replace the service and so destroy this object; the loop then ends without
  // raising the rest.
  std::weak_ptr<char> alive = alive_;
  for (auto& d : due) {
    // A listener of an earlier completion may have stopped this one meanwhile.
    if (d.channel->state_ != SoundChannel::State::Completing) continue;
    d.channel->state_ = SoundChannel::State::Completed;
    d.channel->completed_.dispatch();
    if (alive.expired()) return;
  }
}

namespace {
std::shared_ptr<Audio>& service() {
  static std::shared_ptr<Audio> current;
  return current;
}
}  // namespace

Audio& audio() {
  auto& s = service();
  // Also opens a fresh service after setAudio() was given null.
  if (!s) s = Audio::open(!Runtime::instance().headless());
  return *s;
}

void setAudio(std::shared_ptr<Audio> audioService) { service() = std::move(audioService); }

}  // namespace rt

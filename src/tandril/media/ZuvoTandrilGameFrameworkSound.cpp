/*
 * Starts sounds under names and tracks each held one in two maps that share one record: by name
 * for callers, by channel for the finish signal. play() starts a channel or adjusts the held one,
 * and forget() takes a record out of both maps; stopping, finishing and restarting all go through
 * it. A channel's volume is its requested volume times an effective one, which is 0 while sound is
 * off, so muted sounds run on silently. The constructor ties activate() to the advert's begin and
 * finish events, then loads the stored switch.
 */
#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

#include <cmath>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Runtime.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"
#include "tandril/media/ZuvoTandrilGameFrameworkMediaLookup.h"

namespace tandril::media {

ZuvoTandrilGameFrameworkSound& ZuvoTandrilGameFrameworkSound::instance() {
  // Never destroyed: level objects stop their sounds when a level is torn down, which can happen while static
  // objects are destroyed at exit.
  static ZuvoTandrilGameFrameworkSound& player = *new ZuvoTandrilGameFrameworkSound();
  return player;
}

ZuvoTandrilGameFrameworkSound::ZuvoTandrilGameFrameworkSound() {
  _nEffective = _bSound ? _nVolume : 0;
  auto& ads = ZuvoTandrilGameFrameworkAddons::instance().iadshallix();
  ads.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN,
                       [](rt::Event&) { instance().activate(false); });
  ads.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED,
                       [](rt::Event&) { instance().activate(true); });
  // Anything but a stored boolean counts as on. The call also writes the result back, so the store
  // holds a boolean from the first use.
  rt::Record stored = ZuvoTandrilGameFramework::instance().getLocalStore(ZuvoTandrilGameFramework::SOUND);
  sound(stored.is_boolean() ? stored.get<bool>() : true);
}

std::string ZuvoTandrilGameFrameworkSound::generatedName() const {
  auto& runtime = rt::Runtime::instance();
  // Drawn again while held, so an unnamed sound never takes over another one.
  for (;;) {
    // A clock of 5000.7 ms and a draw of 0.25 give 5000 + 250, hence "snd_5250".
    const double n = std::floor(runtime.nowMs()) + std::round(runtime.random().next() * 1000);
    std::string name = "snd_" + std::to_string(static_cast<long long>(n));
    if (!_mapNames.contains(name)) return name;
  }
}

bool ZuvoTandrilGameFrameworkSound::play(const std::shared_ptr<rt::Sound>& sound, const std::string& name, double pan,
                                         double volume, bool loop, double position) {
  const std::string className = sound ? sound->className() : "null";
  const std::string key = name.empty() ? generatedName() : name;
  auto held = _mapNames.find(key);
  if (held == _mapNames.end()) {
    if (!sound) {
      ZuvoTandrilGameFramework::instance().log("Warning. Music '" + className + "' is not exist");
      return false;
    }
    auto channel = sound->play(position, loop ? LOOPS : 1, volume * _nEffective, pan);
    if (!channel) return false;
    // The record keeps the requested volume, not the scaled one, so that sound() can work out the
    // channel volume again later.
    auto record = std::make_shared<Channel>(Channel{channel, {key, className, loop, pan, volume}});
    rt::SoundChannel* raw = channel.get();
    // The handler takes the raw pointer, as a shared one would let the channel keep itself alive.
    // completed() uses it just as a map key.
    record->completion = channel->completed().add([raw] { instance().completed(raw); });
    _mapNames[key] = record;
    _mapChannels[raw] = record;
    return true;
  }
  Channel& record = *held->second;
  // With the same looping the running channel is adjusted in place: it does not restart, and
  // `position` is ignored.
  if (record.params.loop == loop) {
    record.params = {key, className, loop, pan, volume};
    record.channel->setVolume(volume * _nEffective);
    record.channel->setPan(pan);
    return false;
  }
  // Looping is fixed when a channel starts, so a change needs a new one. The position is read
  // before forget() stops the channel, and forgetting frees the key, so the inner play() takes the
  // starting branch. The result stays false because the name was in use.
  const double at = record.channel->position();
  forget(key);
  play(sound, key, pan, volume, loop, at);
  return false;
}

void ZuvoTandrilGameFrameworkSound::forget(const std::string& name) {
  auto held = _mapNames.find(name);
  if (held == _mapNames.end()) return;
  // This copy keeps the record alive while both maps drop it. The completion handler goes before
  // stop(), so nothing signalled by the stop can reach completed() and restart a loop.
  auto record = held->second;
  record->channel->completed().remove(record->completion);
  record->channel->stop();
  _mapChannels.erase(record->channel.get());
  _mapNames.erase(held);
}

void ZuvoTandrilGameFrameworkSound::stop(const std::string& name) { forget(name); }

void ZuvoTandrilGameFrameworkSound::stopAllSounds() {
  // channelNames() returns a copy, so forget() can erase from the map during the loop.
  for (auto& name : channelNames()) forget(name);
}

void ZuvoTandrilGameFrameworkSound::completed(rt::SoundChannel* channel) {
  auto held = _mapChannels.find(channel);
  if (held == _mapChannels.end()) return;
  // Copied because forget() drops the record. The name must also be free again before play(),
  // which would otherwise just adjust the finished channel.
  const Params params = held->second->params;
  forget(params.name);
  if (params.loop) play(getMedia("", params.name_class), params.name, params.pan, params.volume, params.loop);
}

void ZuvoTandrilGameFrameworkSound::sound(bool on) {
  if (on != _bSound) {
    _bSound = on;
    _nEffective = on ? _nVolume : 0;
    // A sound of volume 0.5 gets 0.5 * 0 = 0 when switched off, and 0.5 * _nVolume when switched
    // on again.
    for (auto& [name, record] : _mapNames) record->channel->setVolume(record->params.volume * _nEffective);
  }
  ZuvoTandrilGameFramework::instance().setLocalStore(ZuvoTandrilGameFramework::SOUND, on);
}

void ZuvoTandrilGameFrameworkSound::activate(bool on) {
  if (!on) {
    for (auto& [name, record] : _mapNames) record->channel->stop();
    return;
  }
  // The parameters are collected first because forget() and play() change _mapNames, which must
  // not happen while it is iterated. Each sound is looked up again by its class name.
  std::vector<Params> held;
  for (auto& [name, record] : _mapNames) held.push_back(record->params);
  for (auto& params : held) {
    forget(params.name);
    play(getMedia("", params.name_class), params.name, params.pan, params.volume, params.loop);
  }
}

const ZuvoTandrilGameFrameworkSound::Channel* ZuvoTandrilGameFrameworkSound::channel(const std::string& name) const {
  auto held = _mapNames.find(name);
  return held == _mapNames.end() ? nullptr : held->second.get();
}

std::vector<std::string> ZuvoTandrilGameFrameworkSound::channelNames() const {
  std::vector<std::string> names;
  for (auto& [name, record] : _mapNames) names.push_back(name);
  return names;
}

}  // namespace tandril::media

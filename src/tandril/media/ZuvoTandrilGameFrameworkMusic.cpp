/*
 * Plays looping music with cross-fades, one track per class name. Callers only set a track's state
 * and target volume; update(), run by a timer, moves the channel volumes towards their targets and
 * drops tracks that have faded out. A list keeps the tracks in start order and a map finds them by
 * name, and both must hold the same tracks. The timer stops once the volumes have settled, so a
 * change must go through startUpdate().
 */
#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Timer.h"
#include "tandril/ZuvoTandrilGameFramework.h"

namespace tandril::media {

ZuvoTandrilGameFrameworkMusic& ZuvoTandrilGameFrameworkMusic::instance() {
  static ZuvoTandrilGameFrameworkMusic player;
  return player;
}

ZuvoTandrilGameFrameworkMusic::ZuvoTandrilGameFrameworkMusic() : _timer(std::make_unique<rt::Timer>(UPDATE_PERIOD_MS)) {
  _timer->onTimer = [this] { update(); };
  rt::Record stored = ZuvoTandrilGameFramework::instance().getLocalStore(ZuvoTandrilGameFramework::MUSIC);
  // Anything but a stored boolean counts as on, and the choice is written back to the store.
  music(stored.is_boolean() ? stored.get<bool>() : true);
}

// Defined here, where Timer.h is included, because destroying the unique_ptr needs the complete
// rt::Timer.
ZuvoTandrilGameFrameworkMusic::~ZuvoTandrilGameFrameworkMusic() = default;

void ZuvoTandrilGameFrameworkMusic::play(const std::shared_ptr<rt::Sound>& sound, double startTime, double pan,
                                         double volume, double fadeStep) {
  const std::string name = sound ? sound->className() : "null";
  // The step divides the remaining distance in update(): below 1 the volume would overshoot, and 0
  // would divide by zero.
  fadeStep = std::clamp(fadeStep, 1.0, 10.0);
  stopAllMusic();
  const Params params{name, startTime, pan, volume, fadeStep};
  // Looked up only after stopAllMusic(), whose immediate update may already have dropped the
  // track. With a step of 1 it falls silent and is removed at once, so the same music then begins
  // on a new channel.
  auto held = _mapTracks.find(name);
  if (held == _mapTracks.end()) {
    if (!sound) {
      ZuvoTandrilGameFramework::instance().log("Warning. Music '" + name + "' is not exist");
    } else if (auto channel = sound->play(0, LOOPS, 0, pan)) {
      auto track = std::make_shared<Track>(Track{std::move(channel), params, arrivingState()});
      _arrTracks.push_back(track);
      _mapTracks[name] = track;
    } else {
      ZuvoTandrilGameFramework::instance().log("Warning. Music '" + name + "' has no free channel");
    }
  } else {
    // Music still held keeps its channel and goes on from where it is; the new parameters turn its
    // fade-out round.
    Track& track = *held->second;
    track.params = params;
    track.state = arrivingState();
    track.channel->setPan(pan);
  }
  startUpdate();
}

void ZuvoTandrilGameFrameworkMusic::stopAllMusic(double) {
  for (auto& track : _arrTracks) {
    track->state = State::FADEOUT;
    track->params.volume = 0;
  }
  startUpdate();
}

void ZuvoTandrilGameFrameworkMusic::stop(const std::string& className) {
  auto held = _mapTracks.find(className);
  if (held == _mapTracks.end()) return;
  held->second->state = State::FADEOUT;
  held->second->params.volume = 0;
  startUpdate();
}

// Leaves the on/off setting alone; a later switch through music() or activate() overwrites this
// value.
void ZuvoTandrilGameFrameworkMusic::volume(double v) {
  _nVolume = v;
  startUpdate();
}

void ZuvoTandrilGameFrameworkMusic::music(bool on) {
  if (on != _bMusic) {
    _bMusic = on;
    _nVolume = on ? FULL_VOLUME : 0;
    // Tracks that are fading out are left alone, so they still end. One that is fading in now
    // heads for 0 and becomes STOPED on arrival.
    for (auto& track : _arrTracks) {
      if (on && track->state == State::STOPED) track->state = State::FADEIN;
      if (!on && track->state == State::PLAYING) track->state = State::STOPED;
    }
    startUpdate();
  }
  ZuvoTandrilGameFramework::instance().setLocalStore(ZuvoTandrilGameFramework::MUSIC, on);
}

// Silences or restores the sound without storing a choice. With music switched off it does
// nothing, so it cannot turn music back on.
void ZuvoTandrilGameFrameworkMusic::activate(bool on) {
  if (!_bMusic) return;
  _nVolume = on ? FULL_VOLUME : 0;
  for (auto& track : _arrTracks) {
    if (on && track->state == State::STOPED) track->state = State::FADEIN;
    if (!on && track->state == State::PLAYING) track->state = State::STOPED;
  }
  startUpdate();
}

void ZuvoTandrilGameFrameworkMusic::startUpdate() {
  // The timer starts before the first step, because update() stops it again when nothing is left
  // to change. The other order would leave it running after a settled step.
  _timer->start();
  update();
}

void ZuvoTandrilGameFrameworkMusic::update() {
  bool changing = false;
  for (auto it = _arrTracks.begin(); it != _arrTracks.end();) {
    Track& track = **it;
    const bool stopped = track.state == State::STOPED;
    // A channel holds 0..1; a target outside would never be reached.
    const double target = stopped ? 0 : std::clamp(track.params.volume * _nVolume, 0.0, 1.0);
    // A stopped track is silenced in one step, but its channel is not stopped, so it can be faded
    // in again later.
    const double step = stopped ? 1 : track.params.fade_in_step;
    double v = track.channel->volume();
    // Each step covers 1/step of the remaining distance. From 0 to 1 with step 10 the volume goes
    // 0.1, 0.19, 0.271 and comes within 0.1 of the target at the 22nd update, where it snaps to
    // it.
    v += (target - v) / step;
    if (std::abs(v - target) < 0.1) {
      v = target;
      if (track.state == State::FADEOUT) {
        track.channel->stop();
        // The map entry goes first, since the name used as its key belongs to the track that the
        // next line may destroy.
        _mapTracks.erase(track.params.name);
        it = _arrTracks.erase(it);
        continue;
      }
      if (track.state == State::FADEIN) track.state = _bMusic ? State::PLAYING : State::STOPED;
    } else {
      changing = true;
    }
    track.channel->setVolume(v);
    ++it;
  }
  if (!changing) _timer->stop();
}

// The pointer is good only until update() drops the track, so it should not be kept.
const ZuvoTandrilGameFrameworkMusic::Track* ZuvoTandrilGameFrameworkMusic::track(const std::string& className) const {
  auto held = _mapTracks.find(className);
  return held == _mapTracks.end() ? nullptr : held->second.get();
}

// Includes tracks that are still fading out.
std::vector<std::string> ZuvoTandrilGameFrameworkMusic::trackNames() const {
  std::vector<std::string> names;
  for (auto& track : _arrTracks) names.push_back(track->params.name);
  return names;
}

bool ZuvoTandrilGameFrameworkMusic::updating() const { return _timer->running(); }

}  // namespace tandril::media

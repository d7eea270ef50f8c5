#pragma once
// The sound-effect player: sounds on named channels, so that a caller can keep
// a sound from overlapping itself, change its volume and pan, switch it
// between looping and playing once, and stop it by name. Owns the on/off
// switch kept under "sound" in the framework store; stops every effect while
// the application is inactive or a full-screen advert runs.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace tandril::media {

class ZuvoTandrilGameFrameworkSound {
 public:
  static constexpr int LOOPS = 1000000;

  struct Params {
    std::string name;
    std::string name_class;
    bool loop = false;
    double pan = 0;
    double volume = 1;
  };
  struct Channel {
    std::shared_ptr<rt::SoundChannel> channel;
    Params params;
    rt::SlotId completion = 0;
  };

  static ZuvoTandrilGameFrameworkSound& instance();

  // True only when `name` was free and a new channel started. An empty name
  // draws a fresh "snd_" name. `position` is in milliseconds.
  bool play(const std::shared_ptr<rt::Sound>& sound, const std::string& name = "", double pan = 0, double volume = 1,
            bool loop = false, double position = 0);
  // Stops the named channel and forgets it; an unknown name does nothing.
  void stop(const std::string& name);
  void stopAllSounds();

  double volume() const { return _nVolume; }
  // Takes effect the next time sound is switched on.
  void volume(double v) { _nVolume = v; }
  bool sound() const { return _bSound; }
  // Writes the switch to the framework store on every call.
  void sound(bool on);
  // false stops every held channel and keeps its record; true plays every
  // held record again from its beginning.
  void activate(bool on);

  // Null for a name not held.
  const Channel* channel(const std::string& name) const;
  std::vector<std::string> channelNames() const;
  double effectiveVolume() const { return _nEffective; }

 private:
  ZuvoTandrilGameFrameworkSound();
  std::string generatedName() const;
  void forget(const std::string& name);
  void completed(rt::SoundChannel* channel);

  std::map<std::string, std::shared_ptr<Channel>> _mapNames;
  std::map<rt::SoundChannel*, std::shared_ptr<Channel>> _mapChannels;
  bool _bSound = true;
  double _nVolume = 1;
  double _nEffective = 1;
};

}  // namespace tandril::media

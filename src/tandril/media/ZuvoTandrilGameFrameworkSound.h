#pragma once
// The sound-effect player: the on/off switch kept under "sound" in the
// framework store, stopping and restarting around a deactivation or a
// full-screen advert. Channels come with the media work.
#include "runtime/core/Lifetime.h"

namespace tandril::media {

class ZuvoTandrilGameFrameworkSound {
 public:
  static ZuvoTandrilGameFrameworkSound& instance();

  bool sound() const { return _bSound; }
  // Writes the switch to the framework store on every call.
  void sound(bool on);
  double volume() const { return _nVolume; }
  void volume(double v) { _nVolume = v; }
  // Stops (false) or restarts (true) the held channels.
  void activate(bool on);
  bool stopped() const { return _bStopped; }

 private:
  ZuvoTandrilGameFrameworkSound();

  bool _bSound = true;
  double _nVolume = 1;
  bool _bStopped = false;
  rt::Lifetime _life;
};

}  // namespace tandril::media

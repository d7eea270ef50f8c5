#pragma once
// The music player: master volume, the on/off switch kept under "music" in
// the framework store, and silencing around a deactivation. Tracks and their
// fades come with the media work.
namespace tandril::media {

class ZuvoTandrilGameFrameworkMusic {
 public:
  static ZuvoTandrilGameFrameworkMusic& instance();

  double volume() const { return _nVolume; }
  void volume(double v) { _nVolume = v; }
  bool music() const { return _bMusic; }
  // Writes the switch to the framework store on every call.
  void music(bool on);
  // Silences (false) or restores (true) the music; nothing while music is off.
  void activate(bool on);
  bool silenced() const { return _bSilenced; }

 private:
  ZuvoTandrilGameFrameworkMusic();

  double _nVolume = 1;
  bool _bMusic = true;
  bool _bSilenced = false;
};

}  // namespace tandril::media

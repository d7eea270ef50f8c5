#pragma once
// The music player: looping tracks cross-faded on a 30 Hz timer. Every play
// fades all held tracks out and the requested one in. Owns the master volume
// and the on/off switch kept under "music" in the framework store.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Sound;
class SoundChannel;
class Timer;
}  // namespace rt

namespace tandril::media {

class ZuvoTandrilGameFrameworkMusic {
 public:
  enum class State { PLAYING, FADEIN, FADEOUT, STOPED };

  static constexpr double FULL_VOLUME = 1;
  static constexpr int LOOPS = 1000000;
  static constexpr double UPDATE_PERIOD_MS = 1000.0 / 30;

  struct Params {
    std::string name;
    double start_time = 0;
    double pan = 0;
    double volume = 1;
    double fade_in_step = 1;
  };
  struct Track {
    std::shared_ptr<rt::SoundChannel> channel;
    Params params;
    State state = State::FADEIN;
  };

  static ZuvoTandrilGameFrameworkMusic& instance();
  ~ZuvoTandrilGameFrameworkMusic();

  // Makes `sound` the track that is heard; a held track of its class is not restarted.
  void play(const std::shared_ptr<rt::Sound>& sound, double startTime = 0, double pan = 0, double volume = 1,
            double fadeStep = 1);
  // Fades every held track out with its own step.
  void stopAllMusic(double unused = 0);
  // Fades the track of `className` out and forgets it.
  void stop(const std::string& className);

  double volume() const { return _nVolume; }
  void volume(double v);
  bool music() const { return _bMusic; }
  // Writes the switch to the framework store on every call.
  void music(bool on);
  // Silences (false) or restores (true) the music; nothing while music is off.
  void activate(bool on);

  // Held tracks in order of creation; null for a class not held.
  const Track* track(const std::string& className) const;
  std::vector<std::string> trackNames() const;
  // True while the fade timer runs.
  bool updating() const;

 private:
  ZuvoTandrilGameFrameworkMusic();
  void update();
  void startUpdate();
  State arrivingState() const { return _bMusic ? State::FADEIN : State::STOPED; }

  std::vector<std::shared_ptr<Track>> _arrTracks;
  std::map<std::string, std::shared_ptr<Track>> _mapTracks;
  double _nVolume = FULL_VOLUME;
  bool _bMusic = true;
  std::unique_ptr<rt::Timer> _timer;
};

}  // namespace tandril::media

#include "tandril/media/ZuvoTandrilGameFrameworkMusic.h"

#include "tandril/ZuvoTandrilGameFramework.h"

namespace tandril::media {

ZuvoTandrilGameFrameworkMusic& ZuvoTandrilGameFrameworkMusic::instance() {
  static ZuvoTandrilGameFrameworkMusic player;
  return player;
}

ZuvoTandrilGameFrameworkMusic::ZuvoTandrilGameFrameworkMusic() {
  rt::Record stored = ZuvoTandrilGameFramework::instance().getLocalStore(ZuvoTandrilGameFramework::MUSIC);
  music(stored.is_boolean() ? stored.get<bool>() : true);
}

void ZuvoTandrilGameFrameworkMusic::music(bool on) {
  _bMusic = on;
  ZuvoTandrilGameFramework::instance().setLocalStore(ZuvoTandrilGameFramework::MUSIC, on);
}

void ZuvoTandrilGameFrameworkMusic::activate(bool on) {
  if (!_bMusic) return;
  _bSilenced = !on;
}

}  // namespace tandril::media

#include "tandril/media/ZuvoTandrilGameFrameworkSound.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/extensions/ZuvoTandrilIAdsModule.h"

namespace tandril::media {

ZuvoTandrilGameFrameworkSound& ZuvoTandrilGameFrameworkSound::instance() {
  static ZuvoTandrilGameFrameworkSound player;
  return player;
}

ZuvoTandrilGameFrameworkSound::ZuvoTandrilGameFrameworkSound() {
  auto& ads = ZuvoTandrilGameFrameworkAddons::instance().iadshallix();
  ads.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN,
                       [](rt::Event&) { instance().activate(false); });
  ads.addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED,
                       [](rt::Event&) { instance().activate(true); });
  rt::Record stored = ZuvoTandrilGameFramework::instance().getLocalStore(ZuvoTandrilGameFramework::SOUND);
  sound(stored.is_boolean() ? stored.get<bool>() : true);
}

void ZuvoTandrilGameFrameworkSound::sound(bool on) {
  _bSound = on;
  ZuvoTandrilGameFramework::instance().setLocalStore(ZuvoTandrilGameFramework::SOUND, on);
}

void ZuvoTandrilGameFrameworkSound::activate(bool on) { _bStopped = !on; }

}  // namespace tandril::media

#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"

namespace tandril::extensions {

ZuvoTandrilMoreGamesModule& ZuvoTandrilMoreGamesModule::instance() {
  static ZuvoTandrilMoreGamesModule module;
  return module;
}

void ZuvoTandrilMoreGamesModule::ini() {
  rt::Record stored = ZuvoTandrilGameFrameworkAddons::instance().getLocalStore("games");
  _bFirstRun = !stored.is_array();
  _arrGames = stored.is_array() ? stored : rt::Record::array();
  update();
}

void ZuvoTandrilMoreGamesModule::update() {}

void ZuvoTandrilMoreGamesModule::natificate() {
  if (_bMergedSinceDownload) {
    postNotifications();
    return;
  }
  if (_bWaitingToNotify) return;
  _bWaitingToNotify = true;
  addEventListener(ZuvoTandrilGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED, [this](rt::Event&) {
    removeEventListeners(ZuvoTandrilGameFrameworkAddonsEvents::MODULE_MOREGAMES_INITIALIZED);
    _bWaitingToNotify = false;
    postNotifications();
  });
}

void ZuvoTandrilMoreGamesModule::markAllSeen() {
  for (rt::Record& game : _arrGames)
    if (game.is_object() && game.value("new", false)) game["new"] = false;
  ZuvoTandrilGameFrameworkAddons::instance().setLocalStore("games", _arrGames);
}

void ZuvoTandrilMoreGamesModule::postNotifications() {
  // Nothing is new until a downloaded list has been merged.
}

}  // namespace tandril::extensions

#pragma once
// The list of the maker's other games, kept in the platform layer store under
// "games". The list download joins once the loaders exist; until then `update`
// starts nothing and notifications wait for a merge.
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"

namespace tandril::extensions {

class ZuvoTandrilMoreGamesModule : public rt::EventDispatcher {
 public:
  static ZuvoTandrilMoreGamesModule& instance();

  void ini();
  void update();
  void natificate();

  const rt::Record& games() const { return _arrGames; }
  // Clears the "new" mark of every game and saves the list under "games".
  void markAllSeen();
  bool firstRun() const { return _bFirstRun; }
  bool downloading() const { return _bDownloading; }

 private:
  ZuvoTandrilMoreGamesModule() = default;
  void postNotifications();

  rt::Record _arrGames = rt::Record::array();
  bool _bFirstRun = false;
  bool _bDownloading = false;
  bool _bMergedSinceDownload = false;
  bool _bWaitingToNotify = false;
};

}  // namespace tandril::extensions

#pragma once
// The list of the maker's other games for this platform. Downloaded from the
// settings' host at start-up and on every activation of the installed
// application (not more often than once a second), merged into the list kept in
// the platform layer store under "games" (a map from game id to record), which
// remembers the games the player knows. It counts the news (new games, a newer
// version of this application) and posts them as local notifications on every
// deactivation. A failed download merges the built-in copy of the list.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"
#include "tandril/extensions/structure/ZuvoTandrilGameStructure.h"

namespace pugi {
class xml_document;
}

namespace tandril::extensions {

class ZuvoTandrilMoreGamesModule : public rt::EventDispatcher {
 public:
  static constexpr double MIN_SPACING_MS = 1000;

  static ZuvoTandrilMoreGamesModule& instance();

  // Reads the stored list, then refreshes it.
  void ini();
  // Starts a download unless one runs or the last merge is 1000 ms old or less.
  void update();
  // Posts the notifications now, or after the running download has merged.
  void natificate();

  bool initialized() const { return _bInitialized; }
  bool loading() const { return _bLoading; }
  bool firstRun() const { return _bFirstRun; }
  // Fresh entries of the stored list, the highest `index` first.
  std::vector<ZuvoTandrilGameStructure> games() const;
  unsigned isNewGamesNotification() const;
  bool isUpdateNotification() const;
  unsigned amount_notifications() const { return isNewGamesNotification() + (isUpdateNotification() ? 1 : 0); }
  void clearNewGamesNotifications();

  // Merges a list document (null: none) into the stored list.
  void updateXML(const pugi::xml_document* xml);
  // The built-in copy of the list.
  static const pugi::xml_document& embeddedList();
  // Whether the listed version is newer than the installed one, part by part
  // for as many parts as the installed version has.
  static bool isNewerVersion(const std::string& installed, const std::string& listed);

 private:
  ZuvoTandrilMoreGamesModule() = default;
  void post();
  void mergeInto(const pugi::xml_document* xml);
  static bool wellFormed(const rt::Record& stored);

  rt::Record _objGames = rt::Record::object();
  bool _bStored = false;
  bool _bInitialized = false;
  bool _bLoading = false;
  bool _bFirstRun = false;
  bool _bWaitingToPost = false;
  double _nLastMerge = 0;
  std::uint64_t _request = 0;
};

}  // namespace tandril::extensions

/*
 * Keeps a stored map of games in step with a downloaded list and derives news from it. ini() loads
 * the map and calls update(), whose response is merged, stored and announced by updateXML(). A
 * record whose `active` is false is a game the player has not been told is old, and the flag
 * survives merges until it is cleared. Posting waits for a running merge, so it counts fresh data.
 * The state flags are shared by all these steps, so the order in which they change matters.
 */
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

#include "EmbeddedData.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "ZuvoTandrilGameFrameworkAddonsEvents.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/net/HttpClient.h"
#include "tandril/extensions/ZuvoTandrilNotificationModule.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "runtime/io/XmlLoader.h"

namespace tandril::extensions {

namespace {

using Events = ZuvoTandrilGameFrameworkAddonsEvents;
using Addons = ZuvoTandrilGameFrameworkAddons;

template <typename... Values>
void logSystem(const Values&... values) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, values...);
}

// Empty parts are kept: "1." gives "1" and "", and an empty text gives one empty part. The result
// thus has at least one element.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    auto dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// An empty part counts as 0; a part that is no number as none.
std::optional<double> versionPart(const std::string& part) {
  if (part.empty()) return 0.0;
  char* end = nullptr;
  double value = std::strtod(part.c_str(), &end);
  if (!end || *end != '\0') return std::nullopt;
  return value;
}

bool isBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

ZuvoTandrilMoreGamesModule& ZuvoTandrilMoreGamesModule::instance() {
  static ZuvoTandrilMoreGamesModule module;
  return module;
}

// Parsed once, on first use. If the file is missing, the document stays empty and merges as a list
// without games.
const pugi::xml_document& ZuvoTandrilMoreGamesModule::embeddedList() {
  static const pugi::xml_document list = [] {
    pugi::xml_document doc;
    auto file = embeddedFile("more_games.xml");
    if (!file || !rt::parseXml(*file, doc))
      rt::log("Error: the built-in more-games list is missing or no XML");
    return doc;
  }();
  return list;
}

// One bad record rejects the whole map, since the readers below expect these three fields with
// these types.
bool ZuvoTandrilMoreGamesModule::wellFormed(const rt::Record& stored) {
  if (!stored.is_object()) return false;
  for (const rt::Record& record : stored) {
    if (!record.is_object()) return false;
    auto xml = record.find("xml");
    auto index = record.find("index");
    auto active = record.find("active");
    if (xml == record.end() || !xml->is_string() || index == record.end() || !index->is_number() ||
        active == record.end() || !active->is_boolean())
      return false;
  }
  return true;
}

void ZuvoTandrilMoreGamesModule::ini() {
  rt::Record stored = Addons::instance().getLocalStore("games");
  _objGames = rt::Record::object();
  _bStored = false;
  if (stored.is_null()) {
    _bFirstRun = true;
  } else if (!wellFormed(stored)) {
    // Only this key is replaced; nothing else of the store is touched.
    logSystem("Error: the stored more-games list is damaged; the built-in list replaces it");
    // Set before the merge, which marks unknown games as known on a first run; otherwise the
    // entire built-in list would count as new.
    _bFirstRun = true;
    mergeInto(&embeddedList());
  } else {
    _objGames = std::move(stored);
    _bStored = true;
  }
  // The merge above does not touch _nLastMerge, so it does not hold this download back.
  update();
}

void ZuvoTandrilMoreGamesModule::update() {
  auto& runtime = rt::Runtime::instance();
  if (_bLoading || runtime.epochMs() - _nLastMerge <= MIN_SPACING_MS) return;
  // From here until the merge, natificate() waits instead of posting from the old list.
  _bInitialized = false;
  auto& client = rt::HttpClient::shared();
  client.cancel(_request);
  _bLoading = true;
  const std::string url = Addons::instance().more_games_url();
  _request = client.get(url, [this, url](const rt::HttpResponse& response) {
    _request = 0;
    pugi::xml_document xml;
    // A blank body of a successful response counts as an empty list, and merging it removes all
    // stored games. Only a failed request or broken XML brings in the built-in list.
    bool parsed = response.ok && (isBlank(response.body) || rt::parseXml(response.body, xml));
    if (!parsed) {
      logSystem("Error loading ", url);
      updateXML(&embeddedList());
      return;
    }
    updateXML(&xml);
  });
}

// Stamps each record it writes with the time t, then erases those with another stamp. With A and B
// stored and a list of B and C, B and C get the new t and A goes. A null document stamps nothing,
// so the map ends up empty.
void ZuvoTandrilMoreGamesModule::mergeInto(const pugi::xml_document* xml) {
  const std::string& os = Addons::instance().os();
  const double t = rt::Runtime::instance().epochMs();
  unsigned i = 0;
  if (xml) {
    for (pugi::xml_node game : xml->document_element().children("game")) {
      // A game without an element for this platform is skipped and uses up no number.
      for (pugi::xml_node platform : game.children(os.c_str())) {
        (void)platform;
        ZuvoTandrilGameStructure entry(game, i++);
        const std::string id = entry.id();
        auto known = _objGames.find(id);
        // A game not yet in the map is new unless this is the first run; a known one keeps its
        // flag.
        if (known == _objGames.end())
          entry.active(_bFirstRun);
        else
          entry.active(known->is_object() && known->value("active", false));
        rt::Record record = entry.object();
        record["t"] = t;
        _objGames[id] = std::move(record);
      }
    }
  }
  // Keys are collected first because erasing inside the loop would invalidate the iterator.
  std::vector<std::string> gone;
  for (auto it = _objGames.begin(); it != _objGames.end(); ++it)
    if (!it->is_object() || it->value("t", -1.0) != t) gone.push_back(it.key());
  for (const std::string& id : gone) _objGames.erase(id);
  Addons::instance().setLocalStore("games", _objGames);
  _bStored = true;
}

// The first-run flag is cleared only after the merge has used it. The other fields are set before
// the event, because its listeners may post, and badges redrawn by that check initialized().
void ZuvoTandrilMoreGamesModule::updateXML(const pugi::xml_document* xml) {
  mergeInto(xml);
  _bInitialized = true;
  _bLoading = false;
  _bFirstRun = false;
  _nLastMerge = rt::Runtime::instance().epochMs();
  dispatchEventWith(Events::MODULE_MOREGAMES_INITIALIZED);
}

std::vector<ZuvoTandrilGameStructure> ZuvoTandrilMoreGamesModule::games() const {
  std::vector<ZuvoTandrilGameStructure> list;
  if (!_bStored) return list;
  for (const rt::Record& record : _objGames) list.push_back(ZuvoTandrilGameStructure::restore(record));
  // Restored copies are sorted, so changing them does not alter the stored records.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.index() > b.index(); });
  return list;
}

unsigned ZuvoTandrilMoreGamesModule::isNewGamesNotification() const {
  if (!_bStored) return 0;
  unsigned n = 0;
  for (const rt::Record& record : _objGames)
    if (record.is_object() && !record.value("active", false)) ++n;
  return n;
}

// The first differing pair of parts decides, as numbers: 1.2.3 against 1.10 gives 2 < 10, so true.
// Against installed 1.2, a listed 1.2.5 is not newer, as its third part is never looked at. Pairs
// with an unreadable part are skipped.
bool ZuvoTandrilMoreGamesModule::isNewerVersion(const std::string& installed, const std::string& listed) {
  const auto mine = split(installed);
  const auto theirs = split(listed);
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (i >= theirs.size()) continue;
    auto a = versionPart(mine[i]);
    auto b = versionPart(theirs[i]);
    if (!a || !b || *a == *b) continue;
    return *b > *a;
  }
  return false;
}

bool ZuvoTandrilMoreGamesModule::isUpdateNotification() const {
  if (!_bStored) return false;
  auto& addons = Addons::instance();
  // This application is looked up by its name as a game id; if it is not listed, there is no
  // update.
  auto it = _objGames.find(addons.app_name());
  if (it == _objGames.end()) return false;
  return isNewerVersion(addons.app_version(), ZuvoTandrilGameStructure::restore(*it).version());
}

// Marks every game as known and saves that, so the new-games count drops to 0. An available update
// still counts, and no event is raised.
void ZuvoTandrilMoreGamesModule::clearNewGamesNotifications() {
  if (!_bStored) return;
  for (rt::Record& record : _objGames)
    if (record.is_object()) record["active"] = true;
  Addons::instance().setLocalStore("games", _objGames);
}

void ZuvoTandrilMoreGamesModule::natificate() {
  if (_bInitialized) {
    post();
    return;
  }
  // Several calls during one download share a single waiting listener, so the news is posted once.
  if (_bWaitingToPost) return;
  _bWaitingToPost = true;
  // The id is known only after registration returns, so the listener reads it through a shared
  // pointer.
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this, id](rt::Event&) {
    // Removes itself first, so later merges do not post again.
    removeEventListener(Events::MODULE_MOREGAMES_INITIALIZED, *id);
    _bWaitingToPost = false;
    post();
  });
}

void ZuvoTandrilMoreGamesModule::post() {
  auto& notifications = Addons::instance().notifications();
  unsigned n = isNewGamesNotification();
  if (n > 0) notifications.sendNotification(Events::NOTIFICATION_NEW_GAMES, n);
  if (isUpdateNotification()) {
    // The second notification carries the total: with 2 new games and an update, the first is sent
    // with 2 and this one with 3.
    ++n;
    notifications.sendNotification(Events::NOTIFICATION_NEW_GAME_VERSION, n);
  }
  if (n > 0) dispatchEventWith(Events::NOTIFICATION);
}

}  // namespace tandril::extensions

/*
 * Normalises a user given as an object or as JSON text into one record object, which the field
 * getters and the picture address then read. Scores sit in a separate map and do not enter that
 * record.
 */
#include "tandril/extensions/structure/ZuvoTandrilFaceBookUser.h"

#include "GameSettings.h"
#include "runtime/core/Log.h"
#include "tandril/extensions/TraceText.h"
#include "runtime/io/JsonReader.h"

namespace tandril::extensions::structure {

ZuvoTandrilFaceBookUser::ZuvoTandrilFaceBookUser(const rt::Record& value) : _json(rt::Record::object()) {
  if (value.is_object()) {
    _json = value;
    return;
  }
  // A number or an array is dumped and still parses, but fails the object test below, so the
  // record stays an empty object.
  std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  rt::Record parsed = rt::parseJson(text);
  if (parsed.is_discarded() || !parsed.is_object()) {
    rt::log("Can't parse JSON user data from facebook");
    return;
  }
  _json = std::move(parsed);
}

std::string ZuvoTandrilFaceBookUser::field(const char* key) const {
  auto it = _json.find(key);
  if (it == _json.end() || it->is_null()) return {};
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return traceText(*it);
  // Booleans, arrays and nested objects come back as their JSON text.
  return it->dump();
}

std::string ZuvoTandrilFaceBookUser::graphAddress() {
  std::string host = GameSettings::text("facebook_graph_url");
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string ZuvoTandrilFaceBookUser::getPicture(double width, double height) const {
  return graphAddress() + "/" + id() + "/picture?height=" + traceText(height) + "&width=" + traceText(width);
}

double ZuvoTandrilFaceBookUser::getScore(const std::string& packId, const std::string& levelId) const {
  // Looking up with find inserts nothing for an unknown pack or level. The 0 returned then looks
  // the same as a stored score of 0.
  auto pack = _scores.find(packId);
  if (pack == _scores.end()) return 0;
  auto level = pack->second.find(levelId);
  return level == pack->second.end() ? 0 : level->second;
}

void ZuvoTandrilFaceBookUser::setScore(const std::string& packId, const std::string& levelId, double score) {
  _scores[packId][levelId] = score;
}

}  // namespace tandril::extensions::structure

/*
 * Keeps the game's details in a shared record and compares version texts. ini and fromObject pass
 * each value through typed and fill a new record before replacing the old one, while language
 * edits the current record in place. version_min turns both versions into single numbers and
 * compares those.
 */
#include "api/classes/TelvassoApiGameInfo.h"

#include <cmath>

namespace api::classes {

namespace {

enum class Kind { Text, Flag, List };

struct Key {
  const char* name;
  Kind kind;
};

// The order must match the values array in ini, which pairs values with keys by index.
constexpr Key kKeys[] = {{"site_name", Kind::Text},     {"partner_name", Kind::Text},
                         {"game_name", Kind::Text},     {"game_multilanguage", Kind::Flag},
                         {"game_languages", Kind::List}, {"game_language", Kind::Text},
                         {"api_version", Kind::Text},   {"capabilities", Kind::Text},
                         {"url", Kind::Text}};

Value typed(const Value& v, Kind kind) {
  bool ok = (kind == Kind::Text && v.isText()) || (kind == Kind::Flag && v.isBool()) ||
            (kind == Kind::List && v.isList());
  return ok ? v : Value(nullptr);
}

}  // namespace

void TelvassoApiGameInfo::ini(Value siteName, Value partnerName, Value gameName, Value multilanguage, Value languages,
                              Value language, Value apiVersion, Value capabilities, Value url) {
  const Value values[] = {siteName, partnerName, gameName, multilanguage, languages,
                          language, apiVersion,  capabilities, url};
  // Filling a new record means one handed out earlier by toObject keeps its old values.
  auto record = std::make_shared<Fields>();
  for (std::size_t i = 0; i < std::size(kKeys); ++i) record->set(kKeys[i].name, typed(values[i], kKeys[i].kind));
  record_ = record;
}

void TelvassoApiGameInfo::fromObject(const Value& source) {
  auto record = std::make_shared<Fields>();
  for (auto& key : kKeys) record->set(key.name, typed(source[key.name], key.kind));
  record_ = record;
}

void TelvassoApiGameInfo::language(Value v) { record_->set("game_language", typed(v, Kind::Text)); }

std::optional<double> TelvassoApiGameInfo::versionNumber(const std::string& version) {
  // The suffix is cut first, so dots inside it add no pieces: "1.2.3-rc.1" splits into 1, 2 and 3.
  std::string text = version.substr(0, version.find('-'));
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (;;) {
    auto dot = text.find('.', start);
    pieces.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (pieces.size() < 3) return std::nullopt;
  double parts[3];
  for (int i = 0; i < 3; ++i) {
    double d = textToNumber(pieces[i]);
    if (pieces[i].empty() || std::isnan(d)) return std::nullopt;
    parts[i] = d;
  }
  // "1.12.3" gives 1012003. The order holds only while minor and patch stay below 1000.
  return parts[0] * 1000000 + parts[1] * 1000 + parts[2];
}

bool TelvassoApiGameInfo::version_min(const std::string& version) const {
  Value mine = record_->get("api_version");
  if (!mine.isText()) return false;
  auto a = versionNumber(mine.textValue());
  auto b = versionNumber(version);
  // "2.10.0" is 2010000 and "2.9.5" is 2009005, so the first passes as newer, which a plain text
  // comparison would get wrong.
  return a && b && *a >= *b;
}

}  // namespace api::classes

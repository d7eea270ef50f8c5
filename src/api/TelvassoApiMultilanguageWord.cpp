/*
 * Reads and stores a word's texts by language id; an id never set and an id stored without a text
 * both read as none, also for the current language.
 */
#include "api/TelvassoApiMultilanguageWord.h"

#include "api/TelvassoApiLocalization.h"

namespace api {

TelvassoApiMultilanguageWord::Text TelvassoApiMultilanguageWord::text(const std::string& language) const {
  auto it = obj_word.find(language);
  return it == obj_word.end() ? std::nullopt : it->second;
}

void TelvassoApiMultilanguageWord::text(const std::string& language, Text value) { obj_word[language] = std::move(value); }

TelvassoApiMultilanguageWord::Text TelvassoApiMultilanguageWord::value() const {
  return text(TelvassoApiLocalization::language());
}

}  // namespace api

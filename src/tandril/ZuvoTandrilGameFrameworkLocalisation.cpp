#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril {

namespace {
constexpr const char* LANGUAGE = "language";
}

const std::vector<std::string>& ZuvoTandrilGameFrameworkLocalisation::codes() {
  static const std::vector<std::string> all = {ENG, RUS, UKR, DEU, FRA, ESP, ITA, POL, PRT};
  return all;
}

ZuvoTandrilGameFrameworkLocalisation& ZuvoTandrilGameFrameworkLocalisation::instance() {
  static ZuvoTandrilGameFrameworkLocalisation localisation;
  return localisation;
}

ZuvoTandrilGameFrameworkLocalisation::ZuvoTandrilGameFrameworkLocalisation() { ini(); }

void ZuvoTandrilGameFrameworkLocalisation::ini() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  rt::Record stored = framework.getLocalStore(LANGUAGE);
  if (stored.is_string()) _sLanguage = stored.get<std::string>();
  framework.setLocalStore(LANGUAGE, _sLanguage);
}

void ZuvoTandrilGameFrameworkLocalisation::language(const std::string& code) {
  _sLanguage = code;
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.setLocalStore(LANGUAGE, code);
  framework.log("language", code);
  framework.dispatchEventWith(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_CHANGE_LANGUAGE);
}

void ZuvoTandrilGameFrameworkLocalisation::addWord(const ZuvoTandrilGameFrameworkMultilanguageWord& word) {
  for (auto& code : codes()) _userTexts[code][word.id()] = word.get(code);
}

std::string ZuvoTandrilGameFrameworkLocalisation::getTranslationByWordId(const std::string& id) const {
  return getTranslationByWordIdAndLanguage(id, _sLanguage);
}

std::string ZuvoTandrilGameFrameworkLocalisation::getTranslationByWordIdAndLanguage(const std::string& id,
                                                                                    const std::string& code) const {
  auto table = _userTexts.find(code);
  if (table == _userTexts.end()) return id;
  auto it = table->second.find(id);
  return it != table->second.end() && it->second ? *it->second : id;
}

}  // namespace tandril

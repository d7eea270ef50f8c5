/*
 * Reads a word's text in the current language, asking the localisation on each call so that the
 * result follows language changes.
 */
#include "tandril/ZuvoTandrilGameFrameworkMultilanguageWord.h"

#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"

namespace tandril {

std::optional<std::string> ZuvoTandrilGameFrameworkMultilanguageWord::value() const {
  return get(ZuvoTandrilGameFrameworkLocalisation::instance().language());
}

}  // namespace tandril

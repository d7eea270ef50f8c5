#pragma once
// The text a multilanguage widget shows: the word id translated in the
// current language, "{value}" (in any letter case) replaced by a non-empty
// value, then upper-cased when asked.
#include <string>

namespace tandril::ui {

std::string multilanguageText(const std::string& id, const std::string& value, bool upperCase);
// Every "{value}", in any letter case, replaced.
std::string replaceValue(const std::string& text, const std::string& value);

}  // namespace tandril::ui

#pragma once
// Upper case of UTF-8 text over Latin (with its accented letters), Greek and
// Cyrillic; "ß" becomes "SS". Other characters and broken bytes pass unchanged.
#include <string>

namespace tandril::ui {

std::string unicodeUpper(const std::string& text);

}  // namespace tandril::ui

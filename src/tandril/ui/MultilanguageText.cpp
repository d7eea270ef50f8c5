/*
 * Builds a widget's text by translating, filling in the value and upper-casing, in that order, so
 * the inserted value is upper-cased too. With an empty value the placeholder stays in the text.
 */
#include "tandril/ui/MultilanguageText.h"

#include <cctype>

#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/ui/UnicodeUpper.h"

namespace tandril::ui {

namespace {
constexpr std::string_view kValue = "{value}";

bool matchesAt(const std::string& text, std::size_t at) {
  if (at + kValue.size() > text.size()) return false;
  // Just the text is lowered, so kValue itself must stay in lower case.
  for (std::size_t k = 0; k < kValue.size(); ++k)
    if (std::tolower(static_cast<unsigned char>(text[at + k])) != kValue[k]) return false;
  return true;
}
}  // namespace

std::string replaceValue(const std::string& text, const std::string& value) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (matchesAt(text, i)) {
      // The value goes straight to the output and is not scanned, so one that contains "{value}"
      // cannot expand again.
      out += value;
      i += kValue.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

std::string multilanguageText(const std::string& id, const std::string& value, bool upperCase) {
  std::string text = ZuvoTandrilGameFrameworkLocalisation::instance().getTranslationByWordId(id);
  if (!value.empty()) text = replaceValue(text, value);
  return upperCase ? unicodeUpper(text) : text;
}

}  // namespace tandril::ui

#pragma once
// One word id with its text per language code; a text never set reads as missing.
#include <map>
#include <optional>
#include <string>

namespace tandril {

class ZuvoTandrilGameFrameworkMultilanguageWord {
 public:
  explicit ZuvoTandrilGameFrameworkMultilanguageWord(std::string id) : _sId(std::move(id)) {}

  const std::string& id() const { return _sId; }
  void id(std::string id) { _sId = std::move(id); }

  // The text of a code ("ENG", "UKR", ...).
  void set(const std::string& code, std::string text) { _texts[code] = std::move(text); }
  std::optional<std::string> get(const std::string& code) const {
    auto it = _texts.find(code);
    if (it == _texts.end()) return std::nullopt;
    return it->second;
  }

  // The text of the localisation's current language.
  std::optional<std::string> value() const;

 private:
  std::string _sId;
  std::map<std::string, std::string> _texts;
};

}  // namespace tandril

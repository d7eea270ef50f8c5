#pragma once
// One word of the portal's dictionary with a text per language id; the
// portal engine builds these and adds them to TelvassoApiLocalization.
#include <map>
#include <optional>
#include <string>

namespace api {

class TelvassoApiMultilanguageWord {
 public:
  using Text = std::optional<std::string>;

  explicit TelvassoApiMultilanguageWord(std::string id) : st_id(std::move(id)) {}

  const std::string& id() const { return st_id; }
  void id(std::string v) { st_id = std::move(v); }

  // The text for a language id; none where none was set.
  Text text(const std::string& language) const;
  void text(const std::string& language, Text value);

  Text ENG() const { return text("ENG"); }
  Text ESP() const { return text("ESP"); }
  Text ITA() const { return text("ITA"); }
  Text RUS() const { return text("RUS"); }
  Text DEU() const { return text("DEU"); }
  Text FRA() const { return text("FRA"); }
  Text POL() const { return text("POL"); }
  Text UKR() const { return text("UKR"); }
  Text PRT() const { return text("PRT"); }

  // The text for the dictionary's current language; no fallback.
  Text value() const;

 private:
  std::string st_id;
  std::map<std::string, Text> obj_word;
};

}  // namespace api

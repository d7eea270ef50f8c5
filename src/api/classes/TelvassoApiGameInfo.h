#pragma once
// The record of game information that goes to the portal engine with every
// start call: nine named values, each of a fixed type or nothing.
#include <string>

#include "api/Value.h"

namespace api::classes {

class TelvassoApiGameInfo : public ApiObject {
 public:
  TelvassoApiGameInfo() : record_(std::make_shared<Fields>()) {}
  std::string className() const override { return "api.classes.TelvassoApiGameInfo"; }

  // Stores the nine values under their keys; a value of the wrong type is stored as null.
  void ini(Value siteName, Value partnerName, Value gameName, Value multilanguage, Value languages, Value language,
           Value apiVersion, Value capabilities, Value url);
  // Copies the nine keys from a record by the same rule; other keys are dropped.
  void fromObject(const Value& record);
  // The record itself: changes made through it change the game information.
  FieldsPtr toObject() const { return record_; }
  FieldsPtr object() const { return record_; }

  Value site_name() const { return record_->get("site_name"); }
  Value partner_name() const { return record_->get("partner_name"); }
  Value game_name() const { return record_->get("game_name"); }
  bool multilanguage() const { return record_->get("game_multilanguage").boolValue(); }
  Value languages() const { return record_->get("game_languages"); }
  Value language() const { return record_->get("game_language"); }
  void language(Value v);
  Value version() const { return record_->get("api_version"); }
  Value capabilities() const { return record_->get("capabilities"); }
  Value url() const { return record_->get("url"); }

  // The record's "api_version" is at least `version` (major.minor.patch, a
  // "-suffix" ignored); false when either is no version number.
  bool version_min(const std::string& version) const;
  // major * 1000000 + minor * 1000 + patch, or none.
  static std::optional<double> versionNumber(const std::string& version);

 private:
  FieldsPtr record_;
};

}  // namespace api::classes

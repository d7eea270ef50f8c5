#pragma once
// The game's settings (assets/data/settings.json, built in): hosts, ids,
// addresses and the names of native extensions. They are checked when first
// read, at start-up: every address must be https, except plain http to the
// loopback host where "httpAllowLoopback" is true (tests). A refused address
// is logged and reads as empty, so the service using it stays inert.
#include <string>
#include <vector>

#include "runtime/core/Record.h"

class GameSettings {
 public:
  // The whole settings record.
  static const rt::Record& all();
  // A text setting; empty when absent.
  static std::string text(const std::string& key);
  // A text inside an object setting ("extensions", "admob"); empty when absent.
  static std::string text(const std::string& group, const std::string& key);

  // Replaces the settings (tests point the hosts at a loopback server); the
  // record is checked as the built-in file is.
  static void replace(rt::Record settings);
  // Blanks every refused address in the record; one line per refusal.
  static std::vector<std::string> check(rt::Record& settings);
};

#pragma once
// The game's settings (assets/data/settings.json, built in): hosts, ids and
// addresses. A missing or unreadable file logs once and reads as empty.
#include <string>

#include "runtime/core/Record.h"

class GameSettings {
 public:
  // The whole settings record.
  static const rt::Record& all();
  // A text setting; empty when absent.
  static std::string text(const std::string& key);
};

#pragma once
// The platform layer's phrase book (static). Holds the current language; the
// phrases and the device rule come with the localisation work.
#include <string>

class ZuvoTandrilGameFrameworkAddonsLocalisation {
 public:
  static constexpr const char* ENG = "ENG";

  // Chooses the start language.
  static void ini();
  static const std::string& language();
  static void language(const std::string& code);

 private:
  static std::string& current();
};

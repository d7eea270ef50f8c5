#include "ZuvoTandrilGameFrameworkAddonsLocalisation.h"

std::string& ZuvoTandrilGameFrameworkAddonsLocalisation::current() {
  static std::string code = ENG;
  return code;
}

void ZuvoTandrilGameFrameworkAddonsLocalisation::ini() {}

const std::string& ZuvoTandrilGameFrameworkAddonsLocalisation::language() { return current(); }

void ZuvoTandrilGameFrameworkAddonsLocalisation::language(const std::string& code) { current() = code; }

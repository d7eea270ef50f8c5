#pragma once
// Small helpers the stores share: "system" log lines and the last part of a
// dotted class name.
#include <string>

#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

template <typename... Values>
void logSystem(const Values&... values) {
  extensions::ZuvoTandrilTraceModule::instance().log(extensions::ZuvoTandrilTraceModule::SYSTEM, values...);
}

inline std::string lastPart(const std::string& name) {
  auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace tandril::depositary

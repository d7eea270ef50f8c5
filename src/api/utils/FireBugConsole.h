#pragma once
// The bridge from the portal API to the web page's console: every operation
// calls the page's "console.<level>" with one argument, only while enabled and
// while the page bridge is available (asked once). Failures are ignored.
#include <string>

#include "api/Value.h"

namespace api::utils {

class FireBugConsole {
 public:
  FireBugConsole() = delete;

  static inline bool enabled = true;
  static inline bool isInit = false;
  static inline bool availability = false;

  static void log(List values);
  static void debug(List values);
  static void warn(List values);
  static void info(List values);
  static void error(List values);
  static void assert_(List values);
  static void dir(const Value& object);
  static void dirxml(const Value& xml);
  static void traceStack();
  static void group(List values);
  static void groupEnd();
  static void time(const std::string& name);
  static void timeEnd(const std::string& name);
  static void profile(const std::string& title);
  static void profileEnd();
  static void count(const std::string& name = "");

  static void dumpAvailableFonts();
  // The object's qualified class name.
  static std::string describeObject(const Value& object);
  static void logDescribe(const Value& object, List values);

  static void disable() { enabled = false; }
  static void enable() { enabled = true; }
  static bool isPageBridgeAvailable();

 private:
  static void send(const std::string& level, const Value& argument);
};

}  // namespace api::utils

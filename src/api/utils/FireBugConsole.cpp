/*
 * Passes console calls from the portal API to the installed PageConsole. The public operations
 * wrap their arguments in a Value and go through send, which checks the switch and the cached
 * availability and swallows exceptions. A separate part names the type of a value, for use in log
 * lines.
 */
#include "api/utils/FireBugConsole.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "api/utils/PageConsole.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"

namespace api::utils {

bool FireBugConsole::isPageBridgeAvailable() {
  if (!isInit) {
    // Set before asking, so that a console that throws also counts as asked and is not tried
    // again.
    isInit = true;
    try {
      availability = PageConsole::current().available();
    } catch (...) {
      availability = false;
    }
  }
  return availability;
}

void FireBugConsole::send(const std::string& level, const Value& argument) {
  // While disabled, the availability question is not asked, so the cached answer dates from the
  // first call made while enabled.
  if (!enabled || !isPageBridgeAvailable()) return;
  try {
    PageConsole::current().call(level, argument);
  } catch (...) {
    // The page refused the call or lacks the function.
  }
}

void FireBugConsole::log(List values) { send("log", Value::list(std::move(values))); }
void FireBugConsole::debug(List values) { send("debug", Value::list(std::move(values))); }
void FireBugConsole::warn(List values) { send("warn", Value::list(std::move(values))); }
void FireBugConsole::info(List values) { send("info", Value::list(std::move(values))); }
void FireBugConsole::error(List values) { send("error", Value::list(std::move(values))); }
void FireBugConsole::assert_(List values) { send("assert", Value::list(std::move(values))); }
void FireBugConsole::dir(const Value& object) { send("dir", Value::list({object})); }
void FireBugConsole::dirxml(const Value& xml) { send("dirxml", Value::list({xml})); }
// Unlike the other operations, this one sends a bare default Value instead of a list.
void FireBugConsole::traceStack() { send("trace", Value()); }
void FireBugConsole::group(List values) { send("group", Value::list(std::move(values))); }
void FireBugConsole::groupEnd() { send("groupEnd", Value::list()); }
void FireBugConsole::time(const std::string& name) { send("time", Value::list({name})); }
void FireBugConsole::timeEnd(const std::string& name) { send("timeEnd", Value::list({name})); }
void FireBugConsole::profile(const std::string& title) { send("profile", Value::list({title})); }
void FireBugConsole::profileEnd() { send("profileEnd", Value::list()); }
void FireBugConsole::count(const std::string& name) {
  // Without a name the list is empty, so no blank label is sent.
  send("count", name.empty() ? Value::list() : Value::list({name}));
}

void FireBugConsole::dumpAvailableFonts() {
  debug({"--- < Available Fonts > ---"});
  for (auto& font : rt::Runtime::instance().platform().embeddedFonts()) debug({font});
  debug({"--- </Available Fonts > ---"});
}

std::string FireBugConsole::describeObject(const Value& object) {
  const std::type_info* type = nullptr;
  // Takes the dynamic type, so a subclass is named rather than its base. The type record lives as
  // long as the program, so the pointer stays valid after d is gone.
  if (auto d = object.displayObject()) type = &typeid(*d);
  if (object.isObject()) {
    // An API object's own className takes precedence over the demangled C++ name.
    if (auto o = object.object<ApiObject>()) return o->className();
  }
  if (!type) {
    if (object.isNull()) return "null";
    if (object.isUndefined()) return "void";
    if (object.isBool()) return "Boolean";
    if (object.isNumber()) return "Number";
    if (object.isText()) return "String";
    if (object.isList()) return "Array";
    return "Object";
  }
  int status = 0;
  char* name = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : type->name();
  // The demangler allocates its result with malloc, so it must be released with free, after the
  // copy; free accepts null if demangling failed.
  std::free(name);
  return out;
}

void FireBugConsole::logDescribe(const Value& object, List values) {
  log({describeObject(object), Value::list(std::move(values))});
}

}  // namespace api::utils

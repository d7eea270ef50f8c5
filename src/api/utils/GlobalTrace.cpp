/*
 * Filters log lines by type and class and sends the accepted ones to the page console. The stage,
 * application name and both filters live in one shared state, which ini fills and the start
 * parameters may then override. The dumps take another route: they turn values into indented text
 * for the runtime's log without consulting the filters.
 */
#include "api/utils/GlobalTrace.h"

#include <stdexcept>

#include "api/utils/FireBugConsole.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/native/NativeStage.h"
#include "runtime/platform/Platform.h"

namespace api::utils {

namespace {

struct State {
  std::weak_ptr<rt::native::NativeStage> stage;
  bool hasStage = false;
  std::string appName = "GlobalTrace";
  std::vector<std::string> types{"all"};
  std::vector<std::string> classes{"all"};
};

// Created on first use, so logging before ini works with the defaults, which let everything pass.
State& state() {
  static State s;
  return s;
}

// Empty pieces are kept: "a|b|" gives "a", "b" and an empty text, and an empty input gives one
// empty piece.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    auto bar = text.find('|', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

// The word "all" is a wildcard in the filter, not in the item; an empty filter list would pass
// nothing.
bool passes(const std::vector<std::string>& filter, const std::string& item) {
  for (auto& f : filter)
    if (f == item || f == "all") return true;
  return false;
}

}  // namespace

void GlobalTrace::ini(const std::shared_ptr<rt::native::NativeStage>& stage, const std::optional<std::string>& appName,
                      const std::optional<std::string>& types, const std::optional<std::string>& classes) {
  State& s = state();
  s.stage = stage;
  s.hasStage = stage != nullptr;
  s.appName = appName ? *appName : "GlobalTrace";
  if (!types) throw std::invalid_argument("GlobalTrace.ini: no type filter");
  s.types = split(*types);
  if (!classes) throw std::invalid_argument("GlobalTrace.ini: no class filter");
  s.classes = split(*classes);
  // Runs last so that the start parameters win over the filters passed in.
  iniFromZephalVars();
}

void GlobalTrace::iniFromZephalVars() {
  try {
    State& s = state();
    // The start parameters are consulted only while a stage was given and is still alive.
    if (!s.hasStage || s.stage.expired()) return;
    auto params = rt::Runtime::instance().platform().startParameters();
    // The filters are replaced independently; a parameter that is absent leaves its filter as it
    // was.
    if (auto t = params.find("log_type"); t != params.end()) s.types = split(t->second);
    if (auto c = params.find("log_class"); c != params.end()) s.classes = split(c->second);
  } catch (...) {
    // The parameters cannot be read: the filters stay.
  }
}

void GlobalTrace::log(const std::string& type, const std::string& className, const std::string& comment,
                      List values) {
  State& s = state();
  // Both filters must accept the line, and the text is built only after that.
  if (!passes(s.classes, className) || !passes(s.types, type)) return;
  std::string line = "[" + s.appName + "] " + type + ":" + className + " # " + comment + "\n";
  try {
    FireBugConsole::log({line, Value::list(std::move(values))});
  } catch (...) {
  }
}

std::string GlobalTrace::dump(const Value& value, const std::string& indent) {
  if (value.isBool()) return std::string("boolean:") + (value.boolValue() ? "true" : "false") + "\n";
  if (value.isNumber()) return "number:" + numberToText(value.numberValue()) + "\n";
  if (value.isText()) return "string:" + value.textValue() + "\n";
  if (value.isList()) {
    // Nested values carry a longer indent: the list [1, true] gives "array:", then "---
    // [0]=number:1" and "--- [1]=boolean:true", and items one level deeper start with "------".
    std::string out = "array:\n";
    const List& items = *value.listValue();
    for (std::size_t i = 0; i < items.size(); ++i)
      out += indent + st_space + " [" + std::to_string(i) + "]=" + dump(items[i], indent + st_space);
    return out;
  }
  // Null prints like an object without entries.
  if (value.isNull()) return "object:\n";
  if (value.isRecord()) {
    std::string out = "object:\n";
    for (auto& [k, v] : value.recordValue()->entries()) out += indent + st_space + " '" + k + "'=" + dump(v, indent + st_space);
    return out;
  }
  if (value.isObject() || value.isDisplayObject()) return "object:\n";
  // Remaining kinds, such as undefined, add no text and no line break.
  return "";
}

void GlobalTrace::log_trace(const List& values) {
  std::string out;
  for (auto& v : values) out += dump(v);
  rt::log(out);
}

const std::string& GlobalTrace::appName() { return state().appName; }
const std::vector<std::string>& GlobalTrace::typeFilter() { return state().types; }
const std::vector<std::string>& GlobalTrace::classFilter() { return state().classes; }

}  // namespace api::utils

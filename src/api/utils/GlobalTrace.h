#pragma once
// The portal API's filtered logger: a line passes to the page's console only
// when its type and class pass the filters, which the page's start parameters
// "log_type" and "log_class" may replace. The bridge sets it up; the portal
// engine logs through it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/Value.h"

namespace rt::native {
class NativeStage;
}

namespace api::utils {

class GlobalTrace {
 public:
  GlobalTrace() = delete;

  static constexpr const char* TYPE_ALL = "all";
  static constexpr const char* TYPE_TRACE = "trace";
  static constexpr const char* TYPE_MESSAGE = "message";
  static constexpr const char* TYPE_EXCEPTION = "exception";
  static constexpr const char* TYPE_SYSTEM = "system";
  static constexpr const char* CLASS_ALL = "all";
  static constexpr const char* st_space = "---";

  // Filters are texts split at "|"; a missing filter throws std::invalid_argument
  // at that filter, after what comes before it has been set.
  static void ini(const std::shared_ptr<rt::native::NativeStage>& stage = nullptr,
                  const std::optional<std::string>& appName = std::nullopt,
                  const std::optional<std::string>& types = std::string("all"),
                  const std::optional<std::string>& classes = std::string("all"));
  static void iniFromZephalVars();

  static void log(const std::string& type, const std::string& className, const std::string& comment = "",
                  List values = {});
  // Dumps of the values, joined, to the runtime's debug output; no filter.
  static void log_trace(const List& values);
  // One value's dump at an indent.
  static std::string dump(const Value& value, const std::string& indent = "");

  static const std::string& appName();
  static const std::vector<std::string>& typeFilter();
  static const std::vector<std::string>& classFilter();
};

}  // namespace api::utils

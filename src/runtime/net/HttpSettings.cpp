/*
 * Turns a settings record into HttpSettings by starting from the defaults and overwriting only the
 * values that pass their check.
 */
#include "runtime/net/HttpSettings.h"

#include <cmath>

namespace rt {

HttpSettings HttpSettings::fromRecord(const Record& settings, std::vector<std::string>* problems) {
  HttpSettings s;
  if (!settings.is_object()) return s;
  // A whole number within [1, most]; anything else keeps the default, noted.
  auto whole = [&](const char* key, double most) -> std::optional<double> {
    auto it = settings.find(key);
    if (it == settings.end()) return std::nullopt;
    // A value that is no number becomes NaN, which fails the comparisons below and so is refused
    // like 0 or 1.5.
    double v = it->is_number() ? it->get<double>() : NAN;
    if (v >= 1 && v <= most && v == std::floor(v)) return v;
    if (problems)
      problems->push_back("Error: setting \"" + std::string(key) + "\" is refused (not a whole number from 1 to " +
                          std::to_string(static_cast<long long>(most)) + "): " + it->dump());
    return std::nullopt;
  };
  if (auto v = whole("httpTimeoutMs", kMaxTimeoutMs)) s.timeoutMs = static_cast<long>(*v);
  if (auto v = whole("httpMaxBytes", static_cast<double>(kMaxBytes))) s.maxBytes = static_cast<std::size_t>(*v);
  auto loopback = settings.find("httpAllowLoopback");
  // A value that is not a boolean leaves the default in place, without a line in problems.
  if (loopback != settings.end() && loopback->is_boolean()) s.allowLoopbackHttp = loopback->get<bool>();
  return s;
}

}  // namespace rt

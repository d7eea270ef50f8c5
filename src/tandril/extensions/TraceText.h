#pragma once
// Text forms of log values: numbers print without trailing zeros, Booleans as
// "true"/"false", a list as its elements joined by commas.
#include <cmath>
#include <concepts>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/core/Record.h"

namespace tandril::extensions {

inline std::string traceText(const std::string& s) { return s; }

// A secret (token, device or user id) as the log shows it: never its characters.
inline std::string maskedText(const std::string& s) { return s.empty() ? std::string() : std::string("********"); }
inline std::string traceText(const char* s) { return s ? s : "null"; }
inline std::string traceText(bool b) { return b ? "true" : "false"; }

inline std::string traceText(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}

template <typename T>
  requires(std::integral<T> && !std::same_as<T, bool>)
std::string traceText(T v) {
  return std::to_string(v);
}

template <typename T>
  requires std::floating_point<T>
std::string traceText(T v) {
  return traceText(static_cast<double>(v));
}

inline std::string traceText(const rt::Record& r) {
  if (r.is_string()) return r.get<std::string>();
  if (r.is_null()) return "null";
  if (r.is_boolean()) return traceText(r.get<bool>());
  if (r.is_number()) return traceText(r.get<double>());
  if (r.is_array()) {
    std::string out;
    for (std::size_t i = 0; i < r.size(); ++i) out += (i ? "," : "") + traceText(r[i]);
    return out;
  }
  return r.dump();
}

template <typename T>
std::string traceText(const std::vector<T>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + traceText(list[i]);
  return out;
}

}  // namespace tandril::extensions

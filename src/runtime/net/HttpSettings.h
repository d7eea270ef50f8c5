#pragma once
// Limits of the HTTP client, read from the settings file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Record.h"

namespace rt {

struct HttpSettings {
  // Whole transfer, connection included.
  long timeoutMs = 20000;
  // Largest body accepted; a longer one fails the request.
  std::size_t maxBytes = 16u * 1024u * 1024u;
  // Plain http to 127.0.0.1, ::1 or localhost (tests); otherwise https only.
  bool allowLoopbackHttp = false;

  static constexpr long kMaxTimeoutMs = 600000;
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;

  // Keys "httpTimeoutMs", "httpMaxBytes", "httpAllowLoopback"; a missing or
  // mistyped key keeps its default, as does a number that is not whole or lies
  // outside [1, kMax...] (a line for each goes to `problems`).
  static HttpSettings fromRecord(const Record& settings, std::vector<std::string>* problems = nullptr);
};

}  // namespace rt

#pragma once
// Limits of the HTTP client, read from the settings file.
#include <cstddef>

#include "runtime/core/Record.h"

namespace rt {

struct HttpSettings {
  // Whole transfer, connection included.
  long timeoutMs = 20000;
  // Largest body accepted; a longer one fails the request.
  std::size_t maxBytes = 16u * 1024u * 1024u;
  // Plain http to 127.0.0.1, ::1 or localhost (tests); otherwise https only.
  bool allowLoopbackHttp = false;

  // Keys "httpTimeoutMs", "httpMaxBytes", "httpAllowLoopback"; a missing or
  // mistyped key keeps its default.
  static HttpSettings fromRecord(const Record& settings);
};

}  // namespace rt

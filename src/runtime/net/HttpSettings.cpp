#include "runtime/net/HttpSettings.h"

namespace rt {

HttpSettings HttpSettings::fromRecord(const Record& settings) {
  HttpSettings s;
  if (!settings.is_object()) return s;
  auto positive = [&](const char* key) -> const Record* {
    auto it = settings.find(key);
    if (it == settings.end() || !it->is_number() || it->get<double>() <= 0) return nullptr;
    return &*it;
  };
  if (auto* v = positive("httpTimeoutMs")) s.timeoutMs = v->get<long>();
  if (auto* v = positive("httpMaxBytes")) s.maxBytes = v->get<std::size_t>();
  auto loopback = settings.find("httpAllowLoopback");
  if (loopback != settings.end() && loopback->is_boolean()) s.allowLoopbackHttp = loopback->get<bool>();
  return s;
}

}  // namespace rt

#include "runtime/platform/Platform.h"

namespace rt {

bool isWebAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace rt

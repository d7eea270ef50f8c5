/*
 * Checks the form of web addresses and scripting origins, and joins the platform's answers into
 * one query string. The checks look at the text alone.
 */
#include "runtime/platform/Platform.h"

#include <cctype>

#include "runtime/net/PercentEncode.h"

namespace rt {

// The scheme must be in lower case; rfind from position 0 tests only the start.
bool isWebAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!starts("http://") && !starts("https://")) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace rt

namespace rt {

namespace {}  // namespace

// Text values are encoded so that an "&" or "=" inside one cannot split a pair.
std::string Platform::capabilities() const {
  ScreenSize s = screenSize();
  return "playerType=" + percentEncode(playerType()) + "&os=" + percentEncode(os()) +
         "&version=" + percentEncode(version()) + "&manufacturer=" + percentEncode(manufacturer()) +
         "&language=" + percentEncode(language()) + "&screenResolutionX=" + std::to_string(s.width) +
         "&screenResolutionY=" + std::to_string(s.height) +
         "&touchscreenType=" + (supportsMultitouch() ? "finger" : "none");
}

bool Platform::isScriptingOrigin(const std::string& origin) {
  const std::string scheme = "https://";
  if (origin.rfind(scheme, 0) != 0 || origin.size() == scheme.size()) return false;
  for (std::size_t i = scheme.size(); i < origin.size(); ++i) {
    unsigned char c = origin[i];
    // Refusing "/", "?" and "@" is what rules out paths, queries and credentials.
    if (!(std::isalnum(c) || c == '-' || c == '.' || c == ':')) return false;
  }
  return true;
}

}  // namespace rt

#pragma once
// What the program asks of the device and the runtime it runs on.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace rt {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Runtime identity: "Desktop", "PlugIn", "StandAlone", "ActiveX", "External".
  virtual std::string playerType() const = 0;
  virtual std::string version() const = 0;  // e.g. "LNX 1,0,0,0"
  virtual std::string os() const = 0;       // e.g. "Linux 6.1"
  virtual std::string manufacturer() const = 0;

  // The device's full-screen (drawable) size in pixels.
  virtual ScreenSize screenSize() const = 0;
  virtual double contentScale() const = 0;
  virtual double dpi() const = 0;
  // Two letters, optionally "-" and a region; empty where the device gives none.
  virtual std::string language() const = 0;
  virtual bool hasAccelerometer() const = 0;
  virtual bool supportsMultitouch() const = 0;

  // Opens an http or https address in the system's browser; anything else is refused.
  virtual bool openUrl(const std::string& url) = 0;

  virtual std::uint64_t totalMemory() const = 0;
  virtual std::uint64_t freeMemory() const = 0;
  virtual std::uint64_t privateMemory() const = 0;

  // Loading state of the program file (streams in a web page; whole on desktop).
  virtual std::uint64_t bytesLoaded() const = 0;
  virtual std::uint64_t bytesTotal() const = 0;

  // In a web page: the program file's address ("" when it cannot be read), the
  // start parameters the page passes, and a description of the runtime.
  virtual std::string programUrl() const { return ""; }
  virtual std::map<std::string, std::string> startParameters() const { return {}; }
  // Names and values of what the runtime offers, URL-encoded ("os=Linux&...").
  virtual std::string capabilities() const;
  // Lets code from an https origin script the program (a web page's bridge);
  // false when refused. Nothing to do outside a web page.
  virtual bool allowScriptingFrom(const std::string& origin) { return isScriptingOrigin(origin); }
  // Names of the fonts built into the program.
  virtual std::vector<std::string> embeddedFonts() const { return {}; }

  // An "https://host[:port]" origin without path, query or credentials.
  static bool isScriptingOrigin(const std::string& origin);
};

// True for http:// and https:// addresses without control characters.
bool isWebAddress(const std::string& url);

}  // namespace rt

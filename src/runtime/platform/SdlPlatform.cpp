/*
 * Answers the platform's questions through SDL, uname and the files under /proc, asking afresh on
 * each call. Screen size and scale follow the window from setWindow() when there is one; otherwise
 * the first display or a fixed value stands in. Opening an address on the desktop starts another
 * program without waiting for it.
 */
#include "runtime/platform/SdlPlatform.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace rt {

std::string SdlPlatform::version() const {
  SDL_version v;
  SDL_GetVersion(&v);
  std::ostringstream s;
  // The parts are bytes, which the stream would print as characters without the casts.
  s << "LNX " << int(v.major) << "," << int(v.minor) << "," << int(v.patch) << ",0";
  return s.str();
}

std::string SdlPlatform::os() const {
  utsname u{};
  if (uname(&u) != 0) return "Linux";
  return std::string("Linux ") + u.release;
}

ScreenSize SdlPlatform::screenSize() const {
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    // A window without a usable size falls through to the display's size.
    if (w > 0 && h > 0) return {w, h};
  }
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {1364, 768};
}

double SdlPlatform::contentScale() const {
  if (!window_) return 1;
  int w = 0, pw = 0, h = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  SDL_GetWindowSizeInPixels(window_, &pw, &ph);
  // Pixels per window unit: 800 units drawn on 1600 pixels give 2.
  return w > 0 ? static_cast<double>(pw) / w : 1;
}

double SdlPlatform::dpi() const {
  float d = 96;
  if (SDL_GetDisplayDPI(0, &d, nullptr, nullptr) != 0) return 96;
  return d;
}

std::string SdlPlatform::language() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string out;
  if (locales && locales[0].language) {
    out = locales[0].language;
    if (locales[0].country) out += std::string("-") + locales[0].country;
  }
  // The strings belong to this list, so it is freed only after they are copied into out.
  SDL_free(locales);
  return out;
}

bool SdlPlatform::supportsMultitouch() const { return SDL_GetNumTouchDevices() > 0; }

bool SdlPlatform::openUrl(const std::string& url) {
  if (!isWebAddress(url)) return false;
#ifdef __EMSCRIPTEN__
  // A new tab that cannot reach back into the game's page; false when the
  // browser blocks it.
  return EM_ASM_INT(
      {
        var w = window.open(UTF8ToString($0), '_blank');
        if (!w) return 0;
        w.opener = null;
        return 1;
      },
      url.c_str());
#else
  // The address is one argument of xdg-open; no shell is involved.
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  // Success means only that the opener was started; its exit status is not reported.
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
  // Reaped by a waiter of its own so no exited opener is left behind; the
  // waiter touches nothing but the child's status.
  std::thread([pid] {
    // A signal can interrupt the wait, so only EINTR repeats it.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
#endif
}

namespace {
std::uint64_t meminfo(const char* key) {
  std::ifstream in("/proc/meminfo");
  std::string name;
  std::uint64_t kb = 0;
  std::string unit;
  // Reads triples of name, number and unit, so a key must come before the first line that has no
  // unit. Keys include the colon.
  while (in >> name >> kb >> unit)
    if (name == key) return kb * 1024;
  return 0;
}
}  // namespace

std::uint64_t SdlPlatform::totalMemory() const { return meminfo("MemTotal:"); }
// MemAvailable also counts cache the kernel can reclaim, unlike MemFree.
std::uint64_t SdlPlatform::freeMemory() const { return meminfo("MemAvailable:"); }

std::uint64_t SdlPlatform::privateMemory() const {
  std::ifstream in("/proc/self/statm");
  std::uint64_t size = 0, resident = 0;
  in >> size >> resident;
  // The file counts pages: 5000 pages of 4096 bytes give 20480000. A failed read gives 0.
  return resident * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace rt

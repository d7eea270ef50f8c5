/*
 * Resolves a font name to a file and opens it on demand, keeping one handle per name and size. A
 * name without a usable file falls back to the default font's path, then to a bundled or system
 * file. The font engine is started at the first open.
 */
#include "runtime/display/FontRegistry.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"

namespace rt {

namespace {
constexpr const char* kFallbackFile = "Comfortaa-Bold.ttf";
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/comfortaa/";
}  // namespace

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

FontRegistry::FontRegistry() = default;

FontRegistry::~FontRegistry() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
}

// Closes the name's open fonts, so pointers that font() returned for it earlier must not be used
// afterwards.
void FontRegistry::registerFont(const std::string& name, const std::string& path) {
  paths_[name] = path;
  // Fonts already open under that name were opened from the old file.
  for (auto it = open_.begin(); it != open_.end();) {
    if (it->first.first == name) {
      if (it->second) TTF_CloseFont(it->second);
      it = open_.erase(it);
    } else {
      ++it;
    }
  }
}

std::string FontRegistry::defaultPath() const {
  auto it = paths_.find(kDefaultFont);
  if (it != paths_.end() && std::filesystem::exists(it->second)) return it->second;
  // With an error code, exists() reports a failed lookup as false instead of throwing.
  std::error_code ec;
  for (const std::string& dir : {Runtime::instance().dataDir() + "/fonts/", std::string(kSystemFontDir)}) {
    std::string p = dir + kFallbackFile;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return "";
}

std::string FontRegistry::path(const std::string& name) {
  auto it = paths_.find(name);
  if (it != paths_.end() && std::filesystem::exists(it->second)) return it->second;
  // insert() reports true only the first time, which limits the warning to one per name.
  if (name != kDefaultFont && warned_.insert(name).second)
    log("Warning: font '" + name + "' is not registered; the default font is used");
  return defaultPath();
}

TTF_Font* FontRegistry::font(const std::string& name, int size) {
  if (size < 1) size = 1;
  auto key = std::make_pair(name, size);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  if (!ttfStarted_) {
    // The engine may already be running. A failed start is not cached, so the next call tries
    // again.
    if (!TTF_WasInit() && TTF_Init() != 0) {
      log(std::string("Error: the font engine could not start: ") + TTF_GetError());
      return nullptr;
    }
    ttfStarted_ = true;
  }
  std::string file = path(name);
  TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
  if (!font) log("Error: font '" + name + "' could not be opened from '" + file + "'");
  // A null is stored too: a failed open is neither retried nor logged again until registerFont()
  // clears that name.
  open_[key] = font;
  return font;
}

}  // namespace rt

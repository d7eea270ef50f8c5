#pragma once
// Font names to TTF files, and the opened fonts by size. The game's font name
// "Rumpelstiltskin Regular" is registered by default; an unknown name falls
// back to it (logged once).
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace rt {

class FontRegistry {
 public:
  static constexpr const char* kDefaultFont = "Rumpelstiltskin Regular";

  static FontRegistry& instance();
  ~FontRegistry();

  void registerFont(const std::string& name, const std::string& path);
  bool has(const std::string& name) const { return paths_.count(name) != 0; }
  // The file for a name (the default font's for an unknown one); empty when none exists.
  std::string path(const std::string& name);
  // The opened font at a whole size of pixels; null (logged) when it cannot be opened.
  TTF_Font* font(const std::string& name, int size);

 private:
  FontRegistry();
  std::string defaultPath() const;

  std::map<std::string, std::string> paths_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::set<std::string> warned_;
  bool ttfStarted_ = false;
};

}  // namespace rt

#pragma once
// A library of sound classes read from a manifest {"ClassName": "file.wav", ...}
// whose files lie in one folder of the data folder. Sounds of one class share
// their data, decoded on the first request. Loaded libraries join the
// program's own sound classes, which answer for every joined library.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/Sound.h"

namespace tandril::depositary {

class SoundLibrary {
 public:
  // Null, with the reason in `error`, when the text is no manifest.
  static std::shared_ptr<SoundLibrary> fromManifest(const std::string& text, const std::string& folder,
                                                    std::string* error = nullptr);

  bool has(const std::string& className) const { return files_.count(className) != 0; }
  // A new sound of the class, or null when the library has none.
  std::shared_ptr<rt::Sound> create(const std::string& className);
  std::vector<std::string> classNames() const;

  // The program's own sound classes.
  static void join(std::shared_ptr<SoundLibrary> library);
  static bool programHas(const std::string& className);
  static std::shared_ptr<rt::Sound> programCreate(const std::string& className);

 private:
  std::map<std::string, std::string> files_;  // class name to file path
  std::map<std::string, std::shared_ptr<rt::SoundData>> data_;
};

}  // namespace tandril::depositary

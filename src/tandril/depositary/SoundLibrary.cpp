/*
 * Turns a manifest of class names and sound files into a library that makes sounds on request and
 * decodes a file when its class is first asked for. Joined libraries sit in one process-wide list,
 * which the program-level lookups walk in joining order, so a class found in two libraries is
 * answered by the one joined first.
 */
#include "tandril/depositary/SoundLibrary.h"

#include <filesystem>

#include "runtime/audio/Audio.h"
#include "runtime/core/Log.h"
#include "runtime/core/Record.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/JsonReader.h"

namespace tandril::depositary {

namespace {

std::vector<std::shared_ptr<SoundLibrary>>& joined() {
  static std::vector<std::shared_ptr<SoundLibrary>> libraries;
  return libraries;
}

}  // namespace

std::shared_ptr<SoundLibrary> SoundLibrary::fromManifest(const std::string& text, const std::string& folder,
                                                         std::string* error) {
  rt::Record manifest = rt::parseJson(text);
  if (manifest.is_discarded() || !manifest.is_object()) {
    if (error) *error = "the sound manifest is not a JSON object";
    return nullptr;
  }
  auto library = std::make_shared<SoundLibrary>();
  for (auto it = manifest.begin(); it != manifest.end(); ++it) {
    // An entry that is not a string is skipped without a log line; one whose file is missing is
    // logged and left out, so has() is false for both.
    if (!it.value().is_string()) continue;
    auto path = rt::resolveDataPath(folder.empty() ? it.value().get<std::string>()
                                                   : folder + "/" + it.value().get<std::string>());
    // The error code overload reports a file system failure as "not there" instead of throwing.
    std::error_code ec;
    if (!path || !std::filesystem::exists(*path, ec)) {
      rt::log("Error: the sound file of '" + it.key() + "' is missing");
      continue;
    }
    library->files_[it.key()] = *path;
  }
  return library;
}

std::shared_ptr<rt::Sound> SoundLibrary::create(const std::string& className) {
  auto file = files_.find(className);
  if (file == files_.end()) return nullptr;
  // The first request makes an empty slot and fills it. Should the load give null, the slot stays
  // null and the next request loads again.
  auto& data = data_[className];
  if (!data) data = rt::audio().load(file->second);
  return std::make_shared<rt::Sound>(className, data);
}

std::vector<std::string> SoundLibrary::classNames() const {
  std::vector<std::string> out;
  for (auto& [name, path] : files_) out.push_back(name);
  return out;
}

void SoundLibrary::join(std::shared_ptr<SoundLibrary> library) {
  // Null is dropped here because the lookups below dereference each entry unchecked.
  if (library) joined().push_back(std::move(library));
}

bool SoundLibrary::programHas(const std::string& className) {
  for (auto& library : joined())
    if (library->has(className)) return true;
  return false;
}

std::shared_ptr<rt::Sound> SoundLibrary::programCreate(const std::string& className) {
  for (auto& library : joined())
    if (library->has(className)) return library->create(className);
  return nullptr;
}

}  // namespace tandril::depositary

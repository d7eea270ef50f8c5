/*
 * Looks the default font's name up in the embedded fonts/fonts.json and gives the base class that
 * name with a path under the data folder.
 */
#include "depositary/GameFontDepositary.h"

#include <filesystem>

#include "EmbeddedData.h"
#include "runtime/core/Log.h"
#include "runtime/core/Record.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/FontRegistry.h"
#include "runtime/io/JsonReader.h"

namespace depositary {

GameFontDepositary::GameFontDepositary() : ZuvoTandrilGameFrameworkAbstractFontDepositary("", nullptr, MainFont()) {}

GameFontDepositary::VectorFont GameFontDepositary::MainFont() {
  const std::string name = rt::FontRegistry::kDefaultFont;
  auto file = embeddedFile("fonts/fonts.json");
  rt::Record fonts = file ? rt::parseJson(*file) : rt::Record();
  auto entry = fonts.is_object() ? fonts.find(name) : fonts.end();
  // A missing file, a missing name and an entry that is not text all end here with an empty font.
  // The object test comes first, so the iterator is used only on an object.
  if (!fonts.is_object() || entry == fonts.end() || !entry->is_string()) {
    rt::log("Error: fonts/fonts.json names no file for '" + name + "'");
    return {};
  }
  auto path = std::filesystem::path(rt::Runtime::instance().dataDir()) / "fonts" / entry->get<std::string>();
  return {name, path.string()};
}

}  // namespace depositary

#pragma once
// A library of symbols that code creates by class name, read from data (a
// "library.json" beside its atlas page): clips with named children, two-state
// buttons, "hint" rectangles and bitmap symbols. Nothing in it is executed.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextureAtlas.h"

namespace tandril::depositary {

class SymbolLibrary {
 public:
  // `library` is {"atlas": ..., "symbols": {class name: node}}; the atlases hold the
  // pictures ("atlas" names one file or a list, asked in order).
  SymbolLibrary(rt::Record library, rt::TextureAtlasPtr atlas);
  SymbolLibrary(rt::Record library, std::vector<rt::TextureAtlasPtr> atlases);

  // Reads a library file and the atlas it names beside it; null (logged) when it cannot.
  static std::shared_ptr<SymbolLibrary> fromFile(const std::string& path);
  // The same from a library's text already read from `path` (its atlas is read beside it).
  static std::shared_ptr<SymbolLibrary> fromText(const std::string& text, const std::string& path);
  // Whether the text is a symbol library (a JSON object with "symbols"), without building it.
  static bool isLibrary(const std::string& text);

  // The program's own symbols: "symbols/library.json" of the data folder, read on
  // first use (an empty library, logged, when it is missing).
  static SymbolLibrary& embedded();
  // Replaces the program's own symbols (tests, and a data folder chosen late).
  static void setEmbedded(std::shared_ptr<SymbolLibrary> library);

  bool has(const std::string& className) const;
  // A new instance of the symbol (a clip or a button), or null when there is none.
  rt::DisplayObjectPtr create(const std::string& className) const;
  // A new bitmap of a bitmap symbol, or null when there is no bitmap symbol of that name.
  std::shared_ptr<rt::BitmapData> createBitmap(const std::string& className) const;

 private:
  rt::DisplayObjectPtr build(const rt::Record& node) const;
  rt::TexturePtr texture(const std::string& name) const;

  rt::Record symbols_;
  std::vector<rt::TextureAtlasPtr> atlases_;
};

}  // namespace tandril::depositary

// symbolgen <symbols dir> <assets root> <output dir>: builds the symbol library (see assets/symbols/README.md).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "pipeline/Atlas.h"
#include "pipeline/Files.h"
#include "pipeline/Symbols.h"

namespace fs = std::filesystem;
using namespace pipeline;

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: symbolgen <symbols dir> <assets root> <output dir>\n");
    return 2;
  }
  const fs::path output = argv[3];
  try {
    auto library = buildSymbolLibrary(argv[1], argv[2], "symbols.xml");
    const auto pages = buildAtlas(std::move(library.textures), AtlasConfig{});
    writeIfChanged(output / "symbols.png", encodePng(pages.front().image));
    writeIfChanged(output / "symbols.xml", atlasXml(pages.front(), "symbols.png"));
    writeIfChanged(output / "library.json", library.library.dump(2) + "\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "symbolgen: %s\n", e.what());
    return 1;
  }
  return 0;
}

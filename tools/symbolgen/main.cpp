// symbolgen <symbols dir> <assets root> <output dir>: builds the symbol library (see assets/symbols/README.md).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "pipeline/Atlas.h"
#include "pipeline/Files.h"
#include "pipeline/Symbols.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace {
// Symbols the loading screen draws before anything else is decoded: their
// pictures go on a small page of their own ("first"), the rest on "symbols".
constexpr const char* kFirstSymbols[] = {"AssetFirstPreroll"};

bool onFirstPage(const Texture& t) {
  return std::any_of(std::begin(kFirstSymbols), std::end(kFirstSymbols), [&](const char* symbol) {
    std::string prefix = std::string(symbol) + "/";
    return t.name.compare(0, prefix.size(), prefix) == 0;
  });
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: symbolgen <symbols dir> <assets root> <output dir>\n");
    return 2;
  }
  const fs::path output = argv[3];
  try {
    auto library = buildSymbolLibrary(argv[1], argv[2], "symbols.xml");
    std::vector<Texture> first, rest;
    for (auto& t : library.textures) (onFirstPage(t) ? first : rest).push_back(std::move(t));
    library.library["atlas"] = nlohmann::ordered_json::array();
    auto write = [&](std::vector<Texture> textures, const std::string& stem) {
      if (textures.empty()) return;
      const auto pages = buildAtlas(std::move(textures), AtlasConfig{});
      writeIfChanged(output / (stem + ".png"), encodePng(pages.front().image));
      writeIfChanged(output / (stem + ".xml"), atlasXml(pages.front(), stem + ".png"));
      library.library["atlas"].push_back(stem + ".xml");
    };
    write(std::move(first), "first");
    write(std::move(rest), "symbols");
    writeIfChanged(output / "library.json", library.library.dump(2) + "\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "symbolgen: %s\n", e.what());
    return 1;
  }
  return 0;
}

// atlasgen <source dir> <output dir>: builds one store's atlas pages (see README.md).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "pipeline/ArtSources.h"
#include "pipeline/Atlas.h"
#include "pipeline/Files.h"

namespace fs = std::filesystem;
using namespace pipeline;

// Returns 2 for wrong usage, 1 when any step throws and 0 on success. Settings are read first
// because the scale is needed for rasterising.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: atlasgen <source dir> <output dir>\n");
    return 2;
  }
  const fs::path source = argv[1], output = argv[2];
  try {
    const StoreConfig config = readStoreConfig(source);
    auto textures = rasteriseAll(collectSvgSources(source), config.scale);
    fs::create_directories(output);
    // In images mode each texture becomes its own PNG, and the page writing and page clean-up
    // below are not reached.
    if (config.imagesMode) {
      for (const auto& t : textures) writeIfChanged(output / (t.name + ".png"), encodePng(t.image));
      return 0;
    }
    const auto pages = buildAtlas(std::move(textures), config.atlas);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const std::string stem = "page" + std::to_string(i);
      writeIfChanged(output / (stem + ".png"), encodePng(pages[i].image));
      writeIfChanged(output / (stem + ".xml"), atlasXml(pages[i], stem + ".png"));
    }
    // Pages left over from an earlier, larger page count.
    for (std::size_t i = pages.size();; ++i) {
      const std::string stem = "page" + std::to_string(i);
      // Both removals run before the test, so a lone PNG or XML is deleted too. Going from four
      // pages to two removes page2 and page3, then stops at page4, the first number with neither
      // file.
      const bool png = fs::remove(output / (stem + ".png"));
      const bool xml = fs::remove(output / (stem + ".xml"));
      if (!png && !xml) break;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "atlasgen: %s: %s\n", source.string().c_str(), e.what());
    return 1;
  }
  return 0;
}

// soundgen <recipe.json> <out.wav>: synthesises one sound (see assets/sound/README.md).
// soundgen --manifest <out.json> <ClassName>...: writes the manifest from class names to "<ClassName>.wav".
#include <cstdio>
#include <cstring>
#include <exception>

#include <nlohmann/json.hpp>

#include "pipeline/Files.h"
#include "pipeline/sound/Recipe.h"
#include "pipeline/sound/Synth.h"
#include "pipeline/sound/Wav.h"

using namespace pipeline;

int main(int argc, char** argv) {
  try {
    // Tested before the argument count below, because --manifest with no names also has argc 3 and
    // would be taken for a recipe path. It writes an empty object.
    if (argc >= 3 && std::strcmp(argv[1], "--manifest") == 0) {
      nlohmann::ordered_json manifest = nlohmann::ordered_json::object();
      // Entries keep the order of the arguments; a repeated name stays a single entry.
      for (int i = 3; i < argc; ++i) manifest[argv[i]] = std::string(argv[i]) + ".wav";
      writeIfChanged(argv[2], manifest.dump(2) + "\n");
      return 0;
    }
    if (argc != 3) {
      std::fprintf(stderr, "usage: soundgen <recipe.json> <out.wav> | soundgen --manifest <out.json> <names>...\n");
      return 2;
    }
    const auto recipe = sound::parseRecipe(nlohmann::json::parse(readFile(argv[1])));
    // Rendering and encoding finish before the write starts, so a bad recipe throws without
    // touching the output.
    writeIfChanged(argv[2], sound::encodeWav(sound::render(recipe)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soundgen: %s: %s\n", argc > 1 ? argv[1] : "", e.what());
    return 1;
  }
  return 0;
}

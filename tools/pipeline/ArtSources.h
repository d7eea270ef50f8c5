#pragma once
// The texture sources of one store folder: plain SVGs and rig-generated frames.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "pipeline/Atlas.h"

namespace pipeline {

struct SvgSource {
  std::string name;     // texture name
  std::string svgText;  // document to rasterise
  std::string origin;   // file it came from, for messages
};

struct StoreConfig {
  AtlasConfig atlas;
  double scale = 1;
  bool imagesMode = false;
};

// Reads dir/store.json when present; throws std::runtime_error for unknown keys or bad values.
StoreConfig readStoreConfig(const std::filesystem::path& dir);

// Every texture source of the folder in name order: "<name>.svg" files (not "*.rig.svg") and the frames of
// "<prefix>.rig.json" rigs. A missing folder has none. Throws for a name given twice or a bad rig.
std::vector<SvgSource> collectSvgSources(const std::filesystem::path& dir);

// Rasterises every source at the scale.
std::vector<Texture> rasteriseAll(const std::vector<SvgSource>& sources, double scale);

bool endsWith(const std::string& s, const std::string& suffix);

}  // namespace pipeline

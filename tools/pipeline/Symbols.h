#pragma once
// The symbol library: manifests of pictures the code creates by class name (format in assets/symbols/README.md).
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "pipeline/Atlas.h"

namespace pipeline {

struct SymbolError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SymbolLibrary {
  nlohmann::ordered_json library;  // {"atlas": ..., "symbols": {class name: node}}
  std::vector<Texture> textures;   // every picture the nodes name, rasterised once each
};

// Reads every "<ClassName>.json" in symbolsDir. Picture paths are relative to symbolsDir and may not leave
// assetsRoot. Throws SymbolError naming the manifest for any fault.
SymbolLibrary buildSymbolLibrary(const std::filesystem::path& symbolsDir, const std::filesystem::path& assetsRoot,
                                 const std::string& atlasName = "symbols.xml");

}  // namespace pipeline

/*
 * Turns a store's folder into named textures in three stages: settings, SVG sources, then pixels.
 * Plain SVG files give one source each, while a rig description gives one per animation frame.
 * Sources leave here sorted by texture name and without duplicates, and rasterising keeps that
 * order. Bad input is reported by exceptions that carry the file's path.
 */
#include "pipeline/ArtSources.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "pipeline/Files.h"
#include "pipeline/Rig.h"
#include "pipeline/SvgRaster.h"

namespace fs = std::filesystem;

namespace pipeline {

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Without a store.json the defaults apply. An existing file must be an object with known keys and
// values in range, otherwise this throws.
StoreConfig readStoreConfig(const fs::path& dir) {
  StoreConfig config;
  const auto file = dir / "store.json";
  if (!fs::exists(file)) return config;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(readFile(file));
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(file.string() + ": not an object");
  // A number written as 4.0 is refused, because JSON parsing makes it a floating-point value.
  auto whole = [&](const nlohmann::json& v, const std::string& key, int min, int max) {
    if (!v.is_number_integer() || v.get<int>() < min || v.get<int>() > max)
      throw std::runtime_error(file.string() + ": '" + key + "' must be a whole number from " +
                               std::to_string(min) + " to " + std::to_string(max));
    return v.get<int>();
  };
  for (const auto& [key, value] : j.items()) {
    if (key == "pages") config.atlas.pages = whole(value, key, 1, 16);
    else if (key == "maxSize") config.atlas.maxSize = whole(value, key, 16, 16384);
    else if (key == "padding") config.atlas.padding = whole(value, key, 0, 64);
    else if (key == "scale") {
      if (!value.is_number() || value.get<double>() <= 0 || value.get<double>() > 8)
        throw std::runtime_error(file.string() + ": 'scale' must be a number above 0 and at most 8");
      config.scale = value.get<double>();
    } else if (key == "mode") {
      // A value that is not a string becomes empty text, which matches neither mode and so ends in
      // the same error.
      const auto mode = value.is_string() ? value.get<std::string>() : "";
      if (mode != "atlas" && mode != "images")
        throw std::runtime_error(file.string() + ": 'mode' must be \"atlas\" or \"images\"");
      config.imagesMode = mode == "images";
    } else {
      // A misspelt key such as "pading" stops the build instead of quietly leaving the default in
      // force.
      throw std::runtime_error(file.string() + ": unknown key '" + key + "'");
    }
  }
  return config;
}

std::vector<SvgSource> collectSvgSources(const fs::path& dir) {
  std::vector<SvgSource> sources;
  if (!fs::is_directory(dir)) return sources;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the processing order, and so the first
  // error reported, repeatable.
  std::sort(files.begin(), files.end());

  for (const auto& file : files) {
    const std::string fileName = file.filename().string();
    // A rig's drawing also ends in .svg and would otherwise become a texture of its own. It is
    // read through its .rig.json instead.
    if (endsWith(fileName, ".rig.svg")) continue;
    if (endsWith(fileName, ".rig.json")) {
      // The 9 is the length of ".rig.json", so "hero.rig.json" gives the prefix "hero".
      const std::string prefix = fileName.substr(0, fileName.size() - 9);
      nlohmann::json rig;
      try {
        rig = nlohmann::json::parse(readFile(file));
      } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
      }
      if (!rig.is_object() || !rig.contains("svg") || !rig["svg"].is_string())
        throw std::runtime_error(file.string() + ": a rig needs \"svg\"");
      const fs::path svg = fs::path(rig["svg"].get<std::string>());
      // Only a bare file name passes; "../hero.svg" and "parts/hero.svg" both have a parent path.
      if (svg.has_parent_path() || svg.filename() != svg)
        throw std::runtime_error(file.string() + ": the rig's svg must be a file in the same folder");
      std::vector<std::string> frames;
      try {
        frames = renderRigFrames(rig, readFile(dir / svg));
      } catch (const RigError& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
      }
      // Frame names count from 1 while the vector counts from 0. The origin is the .rig.json, so
      // errors point at the rig.
      for (std::size_t i = 0; i < frames.size(); ++i)
        sources.push_back({frameName(prefix, static_cast<int>(i) + 1), std::move(frames[i]), file.string()});
    } else if (file.extension() == ".svg") {
      sources.push_back({file.stem().string(), readFile(file), file.string()});
    }
  }
  std::sort(sources.begin(), sources.end(),
            [](const SvgSource& a, const SvgSource& b) { return textureNameLess(a.name, b.name); });
  // Sorting has put equal names side by side, so comparing neighbours is enough. A clash can come
  // from a plain drawing named like a rig's frame. Starting at 1 also covers an empty list.
  for (std::size_t i = 1; i < sources.size(); ++i)
    if (sources[i].name == sources[i - 1].name)
      throw std::runtime_error("texture '" + sources[i].name + "' comes from both " + sources[i - 1].origin +
                               " and " + sources[i].origin);
  return sources;
}

std::vector<Texture> rasteriseAll(const std::vector<SvgSource>& sources, double scale) {
  std::vector<Texture> textures;
  textures.reserve(sources.size());
  for (const auto& s : sources) textures.push_back({s.name, rasteriseSvg(s.svgText, scale, s.origin)});
  return textures;
}

}  // namespace pipeline

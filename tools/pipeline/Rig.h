#pragma once
// Frames of a clip generated from one rigged SVG and keyframes (format in tools/atlasgen/README.md).
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipeline {

struct RigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The SVG text of every frame, frame 1 first. Throws RigError for a bad rig or an id the SVG lacks.
std::vector<std::string> renderRigFrames(const nlohmann::json& rig, const std::string& svgText);

// "<prefix>0001" style name of frame n (from 1).
std::string frameName(const std::string& prefix, int n);

}  // namespace pipeline

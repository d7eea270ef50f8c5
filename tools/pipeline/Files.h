#pragma once
// File helpers for the build tools.
#include <filesystem>
#include <string>

#include "pipeline/Image.h"

namespace pipeline {

// Whole file as bytes; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// Writes bytes unless the file already holds exactly them (so timestamps only move on real changes).
// Creates parent folders. Returns true when the file was written.
bool writeIfChanged(const std::filesystem::path& path, const std::string& bytes);

// PNG file bytes of an RGBA picture (deterministic).
std::string encodePng(const Image& image);

// Decodes PNG bytes to RGBA; throws std::runtime_error on bad data.
Image decodePng(const std::string& bytes);

}  // namespace pipeline

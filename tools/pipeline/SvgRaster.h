#pragma once
// Rasterises SVG documents with librsvg.
#include <stdexcept>
#include <string>

#include "pipeline/Image.h"

namespace pipeline {

struct RasterError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Renders the document at its own canvas size (width x height in pixels) times scale, rounded up.
// Throws RasterError for a document librsvg cannot read or one without a size.
Image rasteriseSvg(const std::string& svgText, double scale = 1.0, const std::string& whatForErrors = "svg");

}  // namespace pipeline

#pragma once
// Trims named pictures and packs them onto a fixed number of atlas pages.
#include <stdexcept>
#include <string>
#include <vector>

#include "pipeline/Image.h"

namespace pipeline {

struct AtlasError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Texture {
  std::string name;
  Image image;  // untrimmed; its size is the frame
};

struct Region {
  std::string name;
  Rect rect;             // place on the page
  bool trimmed = false;  // when true, frame holds the untrimmed frame
  Rect frame;            // x, y: minus the trimmed area's offset in the frame; width, height: the frame's size
};

struct Page {
  Image image;
  std::vector<Region> regions;  // in texture name order
};

struct AtlasConfig {
  int pages = 1;
  int maxSize = 4096;
  int padding = 2;
};

// The sequence a texture belongs to: its name without a trailing four-digit frame number.
std::string sequenceOf(const std::string& name);

// Name order of textures: without regard to letter case, then by exact text.
bool textureNameLess(const std::string& a, const std::string& b);

// Builds exactly config.pages pages. Throws AtlasError for duplicate names or when a page cannot hold its share.
std::vector<Page> buildAtlas(std::vector<Texture> textures, const AtlasConfig& config);

// The page's SubTexture XML.
std::string atlasXml(const Page& page, const std::string& imagePath);

}  // namespace pipeline

#pragma once
// What an atlas store is made from: per page an atlas description (embedded
// XML text or the path of an XML file) and a page (an embedded bitmap or a
// path), and the baked layout dictionary.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"

namespace tandril::depositary {

struct AtlasDescription {
  std::string xml;
  std::string path;  // not empty: the description is loaded from this path

  static AtlasDescription embedded(std::string xml) { return {std::move(xml), {}}; }
  static AtlasDescription file(std::string path) { return {{}, std::move(path)}; }
  bool isPath() const { return !path.empty(); }
};

struct AtlasPage {
  std::shared_ptr<rt::BitmapData> bitmap;  // an embedded page (null: it could not be read)
  std::string path;                        // not empty: the page is loaded from this path ("@" marks the scale)
  std::string image;  // not empty: a built page file, decoded in the background once its store is made

  static AtlasPage embedded(std::shared_ptr<rt::BitmapData> bitmap) { return {std::move(bitmap), {}, {}}; }
  static AtlasPage file(std::string path) { return {nullptr, std::move(path), {}}; }
  static AtlasPage imageFile(std::string image) { return {nullptr, {}, std::move(image)}; }
  bool isPath() const { return !path.empty(); }
};

// One list for both resolutions, or the high- and the low-resolution lists.
struct AtlasPages {
  std::vector<AtlasPage> high;
  std::optional<std::vector<AtlasPage>> low;
};

// A layout dictionary: tree name to root record; null when the store has none.
using LayoutDictionary = std::shared_ptr<const rt::Record>;

// The pages "<folder>/page0.xml/.png" ... of the data folder: the descriptions
// read now, the pictures named for decoding in the background; a missing page
// is left empty (the store reports it when making pages).
struct DataPages {
  std::vector<AtlasDescription> descriptions;
  AtlasPages pages;
};
DataPages readDataPages(const std::string& folder, int count);
// A copy of an atlas XML with the numbers of every SubTexture multiplied by
// the factor (an absent one written as 0; a frame of width or height 0 dropped).
// The text unchanged at factor 1 or when it is no XML.
std::string scaleAtlasXml(const std::string& xml, double factor);

// A dictionary file of the data folder; null (logged) when missing or malformed.
LayoutDictionary readLayoutDictionary(const std::string& path);

}  // namespace tandril::depositary

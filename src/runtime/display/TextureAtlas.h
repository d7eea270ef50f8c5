#pragma once
// Named regions of one texture, read from the SubTexture XML:
// <TextureAtlas imagePath="p.png"><SubTexture name x y width height
// [frameX frameY frameWidth frameHeight]/>...</TextureAtlas>. Numbers are
// pixels of the page; regions are divided by the texture's scale.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

class TextureAtlas {
 public:
  // Reads the XML text; a malformed description leaves the atlas empty and logs why.
  TextureAtlas(TexturePtr texture, const std::string& xml);
  TextureAtlas(TexturePtr texture) : texture_(std::move(texture)) {}
  // Reads an XML file and the page named by its imagePath beside it (decoded in
  // the background, at once when drawn first); null (logged) on failure.
  static std::shared_ptr<TextureAtlas> fromFiles(const std::string& xmlPath, double scale = 1);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  const std::string& imagePath() const { return imagePath_; }
  const TexturePtr& texture() const { return texture_; }

  // The region of exactly that name, or null.
  TexturePtr getTexture(const std::string& name) const;
  // Every region whose name begins with the prefix, ordered by name compared
  // without regard to letter case (names equal but for case: by exact name).
  std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
  std::vector<std::string> getNames(const std::string& prefix = "") const;
  // Region and frame in page pixels.
  void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt);
  void removeRegion(const std::string& name);
  std::size_t size() const { return textures_.size(); }

  void dispose();

 private:
  bool parse(const std::string& xml);
  // False (logged) for a region of negative or not-a-number size or one wholly
  // outside the page; a region reaching past the page is clipped to it (logged).
  bool fitsPage(const std::string& name, Rectangle& region, std::optional<Rectangle>& frame) const;

  TexturePtr texture_;
  std::string imagePath_;
  std::string error_;
  std::map<std::string, TexturePtr> textures_;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

// Compares names without regard to letter case (ASCII), then exactly.
bool textureNameLess(const std::string& a, const std::string& b);

}  // namespace rt

/*
 * Cuts a page texture into named regions listed in XML. Each entry is read in page pixels, checked
 * and clipped against the page, converted to points and stored by name, so a bad entry costs just
 * itself while unreadable XML fails the whole parse. Lookups return the stored textures, and
 * prefix queries sort by textureNameLess so that animation frames come out in order. The regions
 * share the page's source, and disposing the atlas releases it for all of them.
 */
#include "runtime/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/XmlLoader.h"

namespace rt {

// Compares without regard to case, then puts the shorter name first, then falls back to an exact
// comparison so that "A" and "a" still have a fixed order. Digits compare as characters: "walk10"
// sorts before "walk2", but "walk02" before "walk10".
bool textureNameLess(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // The cast matters because tolower is undefined for negative char values.
    int ca = std::tolower(static_cast<unsigned char>(a[i])), cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

TextureAtlas::TextureAtlas(TexturePtr texture, const std::string& xml) : texture_(std::move(texture)) {
  if (!parse(xml)) log("Error: texture atlas: " + error_);
}

bool TextureAtlas::parse(const std::string& xml) {
  pugi::xml_document doc;
  std::string why;
  if (!parseXml(xml, doc, &why)) {
    error_ = "the XML cannot be read: " + why;
    return false;
  }
  pugi::xml_node root = doc.child("TextureAtlas");
  if (!root) {
    error_ = "no TextureAtlas element";
    return false;
  }
  imagePath_ = root.attribute("imagePath").as_string();
  for (pugi::xml_node sub : root.children("SubTexture")) {
    std::string name = sub.attribute("name").as_string();
    if (name.empty() || !sub.attribute("width") || !sub.attribute("height")) {
      // Only this entry is lost; the page's other regions stay usable.
      log("Error: texture atlas " + imagePath_ + ": SubTexture '" + name + "' without name, width or height; dropped");
      continue;
    }
    Rectangle region{sub.attribute("x").as_double(), sub.attribute("y").as_double(), sub.attribute("width").as_double(),
                     sub.attribute("height").as_double()};
    std::optional<Rectangle> frame;
    double fw = sub.attribute("frameWidth").as_double(), fh = sub.attribute("frameHeight").as_double();
    // Missing attributes read as 0, so an entry without a full frame size gets no frame.
    if (fw > 0 && fh > 0)
      frame = Rectangle{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(), fw, fh};
    // Must come before addRegion: it may shrink the region and move the frame, and it works in
    // pixels, while addRegion converts to points.
    if (!fitsPage(name, region, frame)) continue;
    addRegion(name, region, frame);
  }
  return true;
}

bool TextureAtlas::fitsPage(const std::string& name, Rectangle& region, std::optional<Rectangle>& frame) const {
  auto finite = [](const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
  };
  auto where = [&] { return "Error: texture atlas " + imagePath_ + ": SubTexture '" + name + "' "; };
  if (!finite(region) || region.width < 0 || region.height < 0 || (frame && !finite(*frame))) {
    log(where() + "has a negative or not-a-number size; dropped");
    return false;
  }
  // With no page there is nothing to clip against, and addRegion then stores nothing.
  if (!texture_) return true;
  // Page pixels: the region may not reach past the picture it cuts from.
  const double pageW = texture_->width() * texture_->scale(), pageH = texture_->height() * texture_->scale();
  double left = std::max(region.x, 0.0), top = std::max(region.y, 0.0);
  double right = std::min(region.x + region.width, pageW), bottom = std::min(region.y + region.height, pageH);
  // Nothing was cut, so the values stay exactly as read.
  if (left == region.x && top == region.y && right == region.x + region.width && bottom == region.y + region.height)
    return true;
  if (right <= left || bottom <= top) {
    log(where() + "lies outside its page; dropped");
    return false;
  }
  log(where() + "reaches outside its page; clipped");
  // The frame keeps the picture where it was in the untrimmed image.
  if (frame) {
    // A region from x = -2 is cut to start at 0, which moves a frame x of 0 to -2. Cuts at the
    // right or bottom need no such shift.
    frame->x -= left - region.x;
    frame->y -= top - region.y;
  }
  region = Rectangle{left, top, right - left, bottom - top};
  return true;
}

std::shared_ptr<TextureAtlas> TextureAtlas::fromFiles(const std::string& xmlPath, double scale) {
  pugi::xml_document doc;
  std::string text;
  if (!readFile(xmlPath, text) || !parseXml(text, doc)) {
    log("Error: texture atlas '" + xmlPath + "' cannot be read");
    return nullptr;
  }
  std::string image = doc.child("TextureAtlas").attribute("imagePath").as_string();
  // The image path comes from the XML and is taken relative to the folder of that XML; a path that
  // does not resolve ends the load.
  auto page = resolveBelow(std::filesystem::path(xmlPath).parent_path().string(), image);
  if (!page) {
    log("Error: texture atlas '" + xmlPath + "': the image path '" + image + "' is refused");
    return nullptr;
  }
  // Sized from the picture's header; its pixels are decoded in the background
  // and kept (bitmaps are drawn from such atlases).
  auto texture = Texture::fromImageFile(*page, scale, true);
  if (!texture) return nullptr;
  std::ostringstream os;
  // The constructor takes text, so the document is written out and goes through parse() again.
  doc.save(os);
  auto atlas = std::make_shared<TextureAtlas>(texture, os.str());
  // The constructor can only log a failed parse; here it becomes null for the caller.
  return atlas->ok() ? atlas : nullptr;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
  if (!texture_) return;
  // The XML counts pixels and textures count points: at scale 2 a region 64 pixels wide becomes 32
  // points.
  double s = texture_->scale();
  Rectangle r{region.x / s, region.y / s, region.width / s, region.height / s};
  if (frame) *frame = Rectangle{frame->x / s, frame->y / s, frame->width / s, frame->height / s};
  // A repeated name replaces the earlier region; whoever still holds the old texture keeps it.
  textures_[name] = Texture::fromTexture(texture_, r, frame);
}

void TextureAtlas::removeRegion(const std::string& name) { textures_.erase(name); }

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
  std::vector<std::string> names;
  for (auto& [name, t] : textures_)
    if (name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
  std::sort(names.begin(), names.end(), textureNameLess);
  return names;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
  std::vector<TexturePtr> out;
  // The names were just read from the same map, so at() finds each of them.
  for (auto& n : getNames(prefix)) out.push_back(textures_.at(n));
  return out;
}

void TextureAtlas::dispose() {
  // Dropping the regions frees no pixels, since they do not own the source; the page does. Region
  // textures still held elsewhere report disposed afterwards.
  textures_.clear();
  if (texture_) texture_->dispose();
}

}  // namespace rt

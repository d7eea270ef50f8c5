/*
 * Reads symbol descriptions from JSON and builds display objects or bitmaps from them by class
 * name. Loading goes from fromFile to fromText, which parses the text, opens the atlases it names
 * and keeps both in the library. create() then hands the stored node to build(), which calls
 * itself for the children, while createBitmap() draws a bitmap symbol's first picture. The
 * program's own library lives in one shared slot that is filled on first use or by setEmbedded().
 */
#include "tandril/depositary/SymbolLibrary.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Button.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tandril/depositary/SymbolClip.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/JsonReader.h"

namespace tandril::depositary {

namespace {

std::shared_ptr<SymbolLibrary>& embeddedSlot() {
  static std::shared_ptr<SymbolLibrary> library;
  return library;
}

// A missing key and a value of another type both give the fallback, so a malformed field does not
// throw.
double num(const rt::Record& node, const char* key, double fallback) {
  auto it = node.find(key);
  return it != node.end() && it->is_number() ? it->get<double>() : fallback;
}

std::string text(const rt::Record& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void place(rt::DisplayObject& object, const rt::Record& node) {
  object.setName(text(node, "name"));
  object.setPosition(num(node, "x", 0), num(node, "y", 0));
  object.setScaleX(num(node, "scaleX", 1));
  object.setScaleY(num(node, "scaleY", 1));
  // Nodes give degrees and the display object takes radians: 90 becomes about 1.5708.
  object.setRotation(num(node, "rotation", 0) * std::numbers::pi / 180);
}

}  // namespace

// A null atlas becomes an empty list rather than a list holding null, because texture() calls each
// atlas unchecked.
SymbolLibrary::SymbolLibrary(rt::Record library, rt::TextureAtlasPtr atlas)
    : SymbolLibrary(std::move(library), atlas ? std::vector<rt::TextureAtlasPtr>{std::move(atlas)}
                                              : std::vector<rt::TextureAtlasPtr>{}) {}

SymbolLibrary::SymbolLibrary(rt::Record library, std::vector<rt::TextureAtlasPtr> atlases)
    : atlases_(std::move(atlases)) {
  auto it = library.find("symbols");
  // Anything but an object under "symbols" is replaced by an empty object, so later lookups find
  // nothing instead of working on a wrong type.
  symbols_ = it != library.end() && it->is_object() ? std::move(*it) : rt::Record::object();
}

rt::TexturePtr SymbolLibrary::texture(const std::string& name) const {
  // The order of the atlases matters: a name present in two of them comes from the earlier one.
  for (auto& atlas : atlases_)
    if (auto t = atlas->getTexture(name)) return t;
  return nullptr;
}

std::shared_ptr<SymbolLibrary> SymbolLibrary::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    rt::log("Error: the symbol library '" + path + "' cannot be read");
    return nullptr;
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return fromText(content, path);
}

std::shared_ptr<SymbolLibrary> SymbolLibrary::fromText(const std::string& content, const std::string& path) {
  rt::Record library = rt::parseJson(content);
  if (library.is_discarded() || !library.is_object()) {
    rt::log("Error: the symbol library '" + path + "' is not a library");
    return nullptr;
  }
  // One atlas file or a list of them (the loading screen's few pictures on a
  // page of their own, so that showing it decodes little).
  std::vector<std::string> atlasFiles;
  if (auto a = library.find("atlas"); a != library.end() && a->is_array()) {
    // An entry that is not a string becomes an empty file name and still goes through the loop
    // below, instead of being passed over.
    for (const rt::Record& name : *a) atlasFiles.push_back(name.is_string() ? name.get<std::string>() : "");
  } else {
    atlasFiles.push_back(text(library, "atlas"));
  }
  std::vector<rt::TextureAtlasPtr> atlases;
  for (const std::string& atlasFile : atlasFiles) {
    // Atlas names are relative to the folder of the library file. One atlas that cannot be read
    // fails the whole library, so a library made here has all of its pages.
    auto atlasPath = rt::resolveBelow(std::filesystem::path(path).parent_path().string(), atlasFile);
    rt::TextureAtlasPtr atlas = atlasPath ? rt::TextureAtlas::fromFiles(*atlasPath) : nullptr;
    if (!atlas) {
      rt::log("Error: the pictures of the symbol library '" + path + "' cannot be read");
      return nullptr;
    }
    atlases.push_back(std::move(atlas));
  }
  return std::make_shared<SymbolLibrary>(std::move(library), std::move(atlases));
}

bool SymbolLibrary::isLibrary(const std::string& content) {
  // Text that does not start with a brace after its leading blanks is turned down without a parse.
  auto first = content.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || content[first] != '{') return false;
  rt::Record library = rt::parseJson(content);
  return library.is_object() && library.contains("symbols");
}

SymbolLibrary& SymbolLibrary::embedded() {
  auto& slot = embeddedSlot();
  if (!slot) {
    auto path = std::filesystem::path(rt::Runtime::instance().dataDir()) / "symbols" / "library.json";
    slot = fromFile(path.string());
    // The empty library fills the slot, so a failed read is not repeated and logged again on the
    // next call.
    if (!slot) slot = std::make_shared<SymbolLibrary>(rt::Record::object(), nullptr);
  }
  return *slot;
}

// The slot gives up its former library here, so a reference taken from embedded() earlier must not
// be used after this call unless something else owns that library.
void SymbolLibrary::setEmbedded(std::shared_ptr<SymbolLibrary> library) { embeddedSlot() = std::move(library); }

bool SymbolLibrary::has(const std::string& className) const { return symbols_.contains(className); }

rt::DisplayObjectPtr SymbolLibrary::create(const std::string& className) const {
  auto it = symbols_.find(className);
  // Bitmap symbols are refused although has() is true for them; createBitmap() serves those and
  // refuses the other kinds.
  if (it == symbols_.end() || !it->is_object() || text(*it, "kind") == "bitmap") return nullptr;
  return build(*it);
}

std::shared_ptr<rt::BitmapData> SymbolLibrary::createBitmap(const std::string& className) const {
  auto it = symbols_.find(className);
  if (it == symbols_.end() || !it->is_object() || text(*it, "kind") != "bitmap") return nullptr;
  auto frames = it->find("frames");
  if (frames == it->end() || !frames->is_array() || frames->empty()) return nullptr;
  // The first frame alone is used, and its x and y are ignored: the bitmap is the bare picture.
  rt::TexturePtr picture = texture(text(frames->front(), "texture"));
  if (!picture) return nullptr;
  auto bitmap = std::make_shared<rt::BitmapData>(static_cast<int>(picture->width()),
                                                 static_cast<int>(picture->height()));
  rt::Image image(picture);
  bitmap->draw(image);
  return bitmap;
}

// Builds one node and, for buttons and clips, its children. Each path returns an object, so the
// recursive call needs no null check. Hints and texts return early, and children listed under them
// are not built.
rt::DisplayObjectPtr SymbolLibrary::build(const rt::Record& node) const {
  std::string kind = text(node, "kind");
  std::vector<SymbolClip::Frame> frames;
  if (auto f = node.find("frames"); f != node.end() && f->is_array()) {
    for (const rt::Record& frame : *f) {
      if (!frame.is_object()) continue;
      rt::TexturePtr picture = texture(text(frame, "texture"));
      if (!picture) {
        rt::log("Error: the symbol picture '" + text(frame, "texture") + "' is missing");
        // A frame without a picture is dropped and the later ones move up: of frames A, missing
        // and C, C becomes frame 1, or the down state when the node is a button.
        continue;
      }
      frames.push_back({picture, num(frame, "x", 0), num(frame, "y", 0)});
    }
  }

  if (kind == "hint") {
    auto hint = std::make_shared<rt::Quad>(num(node, "width", 0), num(node, "height", 0));
    place(*hint, node);
    // Overrides the name that place() took from the node, because drawDisplayObject() finds the
    // rectangle by this fixed name.
    hint->setName("hint");
    hint->setVisible(false);
    return hint;
  }

  if (kind == "text") {
    auto field = std::make_shared<rt::TextField>(num(node, "width", 0), num(node, "height", 0), "",
                                                 rt::FontRegistry::kDefaultFont, num(node, "fontSize", 24),
                                                 static_cast<std::uint32_t>(num(node, "color", 0xFFFFFF)));
    field->setHAlign(rt::HAlign::Center);
    field->setVAlign(rt::VAlign::Center);
    place(*field, node);
    field->setName(text(node, "name"));
    field->setTouchable(false);
    return field;
  }

  std::shared_ptr<rt::DisplayObjectContainer> object;
  // A button whose pictures are all missing falls through to the clip branch, as does a node of an
  // unknown kind, so their children are still built.
  if (kind == "button" && !frames.empty()) {
    auto button = std::make_shared<rt::Button>(frames[0].texture, "", frames.size() > 1 ? frames[1].texture : nullptr);
    place(*button, node);
    // The pictures' offset in the node, kept in the pivot so that the button's own space is the picture's.
    button->setPivotX(-frames[0].x);
    button->setPivotY(-frames[0].y);
    object = button;
  } else {
    auto clip = std::make_shared<SymbolClip>(std::move(frames));
    place(*clip, node);
    object = clip;
  }
  if (auto c = node.find("children"); c != node.end() && c->is_array())
    for (const rt::Record& child : *c) {
      if (!child.is_object()) continue;
      rt::DisplayObjectPtr built = build(child);
      // Children are placed in the node's coordinates, a button's own space is shifted by its pivot.
      built->setPosition(built->x() + object->pivotX(), built->y() + object->pivotY());
      object->addChild(built);
    }
  return object;
}

}  // namespace tandril::depositary

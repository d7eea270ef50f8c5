/*
 * Builds a symbol library from a folder of JSON manifests: the textures they use and a normalised
 * JSON tree for each symbol. Reader turns every manifest into a Node tree and, as it goes, gathers
 * the SVG text behind each frame in one shared map. Only when all manifests are read are those
 * sources rasterised, since the map is complete then. The image sizes serve to check declared
 * widths and heights, and emit writes the trees out. Problems in a manifest's content are reported
 * as SymbolError with the path to the node concerned.
 */
#include "pipeline/Symbols.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "pipeline/ArtSources.h"
#include "pipeline/Files.h"
#include "pipeline/Rig.h"
#include "pipeline/SvgRaster.h"

namespace fs = std::filesystem;
using nlohmann::json;
using nlohmann::ordered_json;

namespace pipeline {

namespace {

// A growing bounding box. The empty flag keeps the initial zeros from counting as a point, so a
// box around (5, 5) and (9, 9) does not stretch to the origin.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void add(double x, double y) {
    if (empty) {
      x0 = x1 = x;
      y0 = y1 = y;
      empty = false;
      return;
    }
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
};

struct HintRect {
  double x = 0, y = 0, width = 0, height = 0;
};

// One symbol or child as read from a manifest, with defaults for keys left out. Positions, scale
// and rotation place it in its parent, and the origin is the point of its frames that sits at its
// own (0, 0).
struct Node {
  std::string name, kind = "clip";
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, originX = 0, originY = 0;
  std::vector<std::string> frames;  // texture names
  // Kept apart from the children until emit, so boundsOf does not count it.
  std::optional<HintRect> hint;
  // For a text field these are its box and required; for other kinds they are an optional expected
  // size that checkSizes compares with the art.
  std::optional<double> width, height;
  // Text fields: their font size and colour (RGB).
  double fontSize = 24;
  double color = 0xFFFFFF;
  std::vector<Node> children;
};

class Reader {
 public:
  // Both folders are made canonical so that resolve and textureName can compare paths by their
  // text alone.
  Reader(fs::path symbolsDir, fs::path assetsRoot)
      : dir_(fs::weakly_canonical(std::move(symbolsDir))), root_(fs::weakly_canonical(std::move(assetsRoot))) {}

  // Reads a node and, by recursion, its children. The where text grows on the way down, giving
  // messages such as "Hero.children[1].x: must be a number". Unknown keys are errors, so a
  // misspelt key is not silently ignored.
  Node readNode(const json& j, bool isRoot, const std::string& where) {
    if (!j.is_object()) throw SymbolError(where + ": a node must be an object");
    Node n;
    for (const auto& [key, value] : j.items()) {
      const std::string at = where + "." + key;
      if (key == "name") n.name = text(value, at);
      else if (key == "kind") n.kind = text(value, at);
      else if (key == "x") n.x = number(value, at);
      else if (key == "y") n.y = number(value, at);
      else if (key == "scaleX") n.scaleX = number(value, at);
      else if (key == "scaleY") n.scaleY = number(value, at);
      else if (key == "rotation") n.rotation = number(value, at);
      else if (key == "width") n.width = number(value, at);
      else if (key == "height") n.height = number(value, at);
      else if (key == "fontSize") n.fontSize = number(value, at);
      else if (key == "color") n.color = number(value, at);
      else if (key == "origin") {
        if (!value.is_array() || value.size() != 2) throw SymbolError(at + ": must be [x, y]");
        n.originX = number(value[0], at);
        n.originY = number(value[1], at);
      } else if (key == "hint") {
        if (!value.is_object()) throw SymbolError(at + ": must be {x, y, width, height}");
        HintRect h;
        for (const auto& [hk, hv] : value.items()) {
          if (hk == "x") h.x = number(hv, at + ".x");
          else if (hk == "y") h.y = number(hv, at + ".y");
          else if (hk == "width") h.width = number(hv, at + ".width");
          else if (hk == "height") h.height = number(hv, at + ".height");
          else throw SymbolError(at + ": unknown key '" + hk + "'");
        }
        if (h.width <= 0 || h.height <= 0) throw SymbolError(at + ": needs a positive width and height");
        n.hint = h;
      } else if (key == "frames") {
        if (!value.is_array()) throw SymbolError(at + ": must be a list");
        for (const auto& entry : value) addFrames(entry, n.frames, at);
      } else if (key == "children") {
        if (!value.is_array()) throw SymbolError(at + ": must be a list");
        for (std::size_t i = 0; i < value.size(); ++i)
          n.children.push_back(readNode(value[i], false, at + "[" + std::to_string(i) + "]"));
      } else {
        throw SymbolError(where + ": unknown key '" + key + "'");
      }
    }
    // The rules that combine several keys wait until the loop is over, because the keys may come
    // in any order.
    if (n.kind != "clip" && n.kind != "button" && n.kind != "bitmap" && n.kind != "text")
      throw SymbolError(where + ": kind must be \"clip\", \"button\", \"bitmap\" or \"text\"");
    if (n.kind == "text" && (isRoot || !n.frames.empty() || !n.children.empty() || !n.width || !n.height))
      throw SymbolError(where + ": a text field is a child with a width and a height and no frames or children");
    if (n.kind == "button" && n.frames.size() != 2)
      throw SymbolError(where + ": a button has exactly two frames (up, down)");
    if (n.kind == "bitmap" && (!isRoot || n.frames.size() != 1 || !n.children.empty()))
      throw SymbolError(where + ": a bitmap is a root with exactly one frame and no children");
    if (!isRoot && n.name.empty()) throw SymbolError(where + ": a child needs a name");
    // emit writes the hint field as a child of this name, so a second one would clash with it.
    if (n.name == "hint") throw SymbolError(where + ": use the \"hint\" field instead of a child named hint");
    return n;
  }

  std::map<std::string, SvgSource>& sources() { return sources_; }

 private:
  static std::string text(const json& v, const std::string& at) {
    if (!v.is_string()) throw SymbolError(at + ": must be text");
    return v.get<std::string>();
  }
  static double number(const json& v, const std::string& at) {
    if (!v.is_number()) throw SymbolError(at + ": must be a number");
    return v.get<double>();
  }

  // Joins a manifest path to the symbols folder and insists that the result lies under the assets
  // root. The path is judged by where it ends up after ".." and links are resolved, so
  // "../art/star.svg" is fine as long as it stays under that root.
  fs::path resolve(const std::string& relative, const std::string& at) const {
    const fs::path p = fs::weakly_canonical(dir_ / relative);
    const auto rel = p.lexically_relative(root_);
    if (rel.empty() || *rel.begin() == "..") throw SymbolError(at + ": '" + relative + "' lies outside the assets");
    return p;
  }

  // The name is the path relative to the symbols folder with forward slashes, so "hero/idle.svg"
  // becomes "hero/idle". The caller must have checked that the file ends in dropSuffix, since its
  // length is cut off unseen.
  std::string textureName(const fs::path& file, const std::string& dropSuffix) const {
    std::string name = file.lexically_relative(dir_).generic_string();
    return name.substr(0, name.size() - dropSuffix.size());
  }

  void addSvg(const fs::path& file, std::vector<std::string>& frames, const std::string& at) {
    if (file.extension() != ".svg" || !fs::is_regular_file(file))
      throw SymbolError(at + ": no SVG file " + file.string());
    const std::string name = textureName(file, ".svg");
    // A file used by several frames or symbols is read and stored once, while each use still adds
    // its name to the frame list.
    if (!sources_.count(name)) sources_[name] = {name, readFile(file), file.string()};
    frames.push_back(name);
  }

  // Greedy matching that goes back to the latest '*' alone. For "a*c" and "abcc", the star first
  // takes nothing, then "b", then "bc", after which the last "c" matches.
  static bool matches(const std::string& pattern, const std::string& s) {
    // '*' matches any run of characters; everything else matches itself.
    std::size_t p = 0, i = 0, star = std::string::npos, mark = 0;
    while (i < s.size()) {
      if (p < pattern.size() && pattern[p] == '*') {
        star = p++;
        mark = i;
      } else if (p < pattern.size() && pattern[p] == s[i]) {
        ++p;
        ++i;
      } else if (star != std::string::npos) {
        // On a mismatch the latest star swallows one more character and matching resumes just
        // after it.
        p = star + 1;
        i = ++mark;
      } else {
        return false;
      }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
  }

  // Appends the textures of one frames entry: a single SVG, the sorted matches of a pattern, or
  // the generated frames of a rig.
  void addFrames(const json& entry, std::vector<std::string>& frames, const std::string& at) {
    if (entry.is_string()) {
      const std::string path = entry.get<std::string>();
      if (path.find('*') == std::string::npos) {
        addSvg(resolve(path, at), frames, at);
        return;
      }
      const fs::path pattern(path);
      if (pattern.parent_path().string().find('*') != std::string::npos)
        throw SymbolError(at + ": '*' is allowed in the file name only");
      // A bare pattern such as "*.svg" has no parent path and searches the symbols folder itself.
      const fs::path folder = resolve(pattern.parent_path().empty() ? "." : pattern.parent_path().string(), at);
      std::vector<fs::path> found;
      if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder))
          if (e.is_regular_file() && matches(pattern.filename().string(), e.path().filename().string()) &&
              !endsWith(e.path().filename().string(), ".rig.svg"))
            found.push_back(e.path());
      if (found.empty()) throw SymbolError(at + ": nothing matches '" + path + "'");
      // Directory order is unspecified and the list order becomes the frame order. The sort is by
      // text, so "walk10.svg" comes before "walk2.svg" unless the numbers are padded.
      std::sort(found.begin(), found.end());
      for (const auto& f : found) addSvg(f, frames, at);
      return;
    }
    if (entry.is_object() && entry.size() == 1 && entry.contains("rig") && entry["rig"].is_string()) {
      const fs::path rigFile = resolve(entry["rig"].get<std::string>(), at);
      if (!endsWith(rigFile.filename().string(), ".rig.json")) throw SymbolError(at + ": a rig file ends in .rig.json");
      try {
        const json rig = json::parse(readFile(rigFile));
        if (!rig.is_object() || !rig.contains("svg") || !rig["svg"].is_string())
          throw SymbolError(at + ": the rig needs \"svg\"");
        // The rig names its SVG relative to its own folder, while resolve expects a path relative
        // to the symbols folder, so the path is converted first. "body.svg" in
        // "hero/walk.rig.json" becomes "hero/body.svg".
        const fs::path svg = resolve((rigFile.parent_path() / rig["svg"].get<std::string>()).lexically_relative(dir_).string(), at);
        const auto texts = renderRigFrames(rig, readFile(svg));
        const std::string prefix = textureName(rigFile, ".rig.json");
        for (std::size_t i = 0; i < texts.size(); ++i) {
          // Frame numbers start at 1, so index 0 of "hero/walk" is stored as "hero/walk0001".
          const std::string name = frameName(prefix, static_cast<int>(i) + 1);
          sources_[name] = {name, texts[i], rigFile.string()};
          frames.push_back(name);
        }
      } catch (const json::exception& e) {
        throw SymbolError(at + ": " + e.what());
      } catch (const RigError& e) {
        throw SymbolError(at + ": " + e.what());
      } catch (const std::runtime_error& e) {
        // A SymbolError already names its place and passes unchanged, so the location is not added
        // twice.
        if (dynamic_cast<const SymbolError*>(&e)) throw;
        throw SymbolError(at + ": " + e.what());
      }
      return;
    }
    throw SymbolError(at + ": a frame is an SVG path, a pattern or {\"rig\": path}");
  }

  fs::path dir_, root_;
  std::map<std::string, SvgSource> sources_;
};

// Measures a node in its own coordinates, before its own position, scale and rotation; the caller
// applies those. The box covers all frames together. Text fields have neither frames nor children
// and so add nothing.
Box boundsOf(const Node& n, const std::map<std::string, const Image*>& images) {
  Box box;
  for (const auto& f : n.frames) {
    const Image* img = images.at(f);
    box.add(-n.originX, -n.originY);
    box.add(-n.originX + img->width, -n.originY + img->height);
  }
  for (const auto& c : n.children) {
    const Box cb = boundsOf(c, images);
    if (cb.empty) continue;
    const double r = c.rotation * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
    // All four corners are needed because rotation can make any of them the extreme. A 10 x 20
    // child at x = 100 turned by 90 degrees covers x 80 to 100 and y 0 to 10.
    for (auto [px, py] : {std::pair{cb.x0, cb.y0}, {cb.x1, cb.y0}, {cb.x0, cb.y1}, {cb.x1, cb.y1}}) {
      const double sx = px * c.scaleX, sy = py * c.scaleY;
      box.add(c.x + sx * cs - sy * sn, c.y + sx * sn + sy * cs);
    }
  }
  return box;
}

void checkSizes(const Node& n, const std::map<std::string, const Image*>& images, const std::string& where) {
  // A text field's width and height are its box, not a size to check.
  if (n.kind != "text" && (n.width || n.height)) {
    const Box b = boundsOf(n, images);
    const double w = b.empty ? 0 : b.x1 - b.x0, h = b.empty ? 0 : b.y1 - b.y0;
    // Half a pixel of difference is tolerated: art 31 wide passes for a declared 30.5 but not for
    // 30.4. A node without art measures 0.
    if (n.width && std::fabs(w - *n.width) > 0.5)
      throw SymbolError(where + ": is " + std::to_string(w) + " wide, not " + std::to_string(*n.width));
    if (n.height && std::fabs(h - *n.height) > 0.5)
      throw SymbolError(where + ": is " + std::to_string(h) + " high, not " + std::to_string(*n.height));
  }
  for (const auto& c : n.children) checkSizes(c, images, where + "/" + c.name);
}

// Writes a node with its defaults filled in, so a reader of the library finds the same basic keys
// on every node. The ordered JSON type keeps the keys in the order they are set here.
ordered_json emit(const Node& n) {
  ordered_json j;
  j["name"] = n.name;
  j["kind"] = n.kind;
  j["x"] = n.x;
  j["y"] = n.y;
  j["scaleX"] = n.scaleX;
  j["scaleY"] = n.scaleY;
  j["rotation"] = n.rotation;
  if (n.kind == "text") {
    // readNode has made sure that a text field has both values, so they can be read without a
    // test.
    j["width"] = *n.width;
    j["height"] = *n.height;
    j["fontSize"] = n.fontSize;
    j["color"] = n.color;
  }
  j["frames"] = ordered_json::array();
  // Subtracting from 0.0 gives plain zero for an origin of 0, where a negation would give -0.0 and
  // print that way.
  for (const auto& f : n.frames) j["frames"].push_back({{"texture", f}, {"x", 0.0 - n.originX}, {"y", 0.0 - n.originY}});
  j["children"] = ordered_json::array();
  if (n.hint) {
    ordered_json h;
    h["name"] = "hint";
    h["kind"] = "hint";
    h["x"] = n.hint->x;
    h["y"] = n.hint->y;
    h["width"] = n.hint->width;
    h["height"] = n.hint->height;
    h["scaleX"] = 1;
    h["scaleY"] = 1;
    h["rotation"] = 0;
    h["frames"] = ordered_json::array();
    h["children"] = ordered_json::array();
    // The hint comes ahead of the node's real children.
    j["children"].push_back(std::move(h));
  }
  for (const auto& c : n.children) j["children"].push_back(emit(c));
  return j;
}

}  // namespace

SymbolLibrary buildSymbolLibrary(const fs::path& symbolsDir, const fs::path& assetsRoot, const std::string& atlasName) {
  Reader reader(symbolsDir, assetsRoot);
  std::vector<fs::path> manifests;
  // A missing folder gives a library without symbols rather than an error.
  if (fs::is_directory(symbolsDir))
    for (const auto& e : fs::directory_iterator(symbolsDir))
      if (e.is_regular_file() && e.path().extension() == ".json") manifests.push_back(e.path());
  // Sorting fixes the order of the symbols, and of any error met first, whatever order the
  // directory is listed in.
  std::sort(manifests.begin(), manifests.end());

  std::vector<std::pair<std::string, Node>> roots;
  for (const auto& m : manifests) {
    // The file name without ".json" is the symbol's key in the library and the start of its error
    // paths; the name field inside the manifest plays no part in that.
    const std::string className = m.stem().string();
    json j;
    try {
      j = json::parse(readFile(m));
    } catch (const json::exception& e) {
      throw SymbolError(m.filename().string() + ": " + e.what());
    }
    roots.emplace_back(className, reader.readNode(j, true, className));
  }

  SymbolLibrary out;
  std::map<std::string, const Image*> images;
  for (auto& [name, source] : reader.sources()) {
    try {
      // Scale 1 keeps image pixels equal to SVG units, which the size checks and frame offsets
      // rely on.
      out.textures.push_back({name, rasteriseSvg(source.svgText, 1.0, source.origin)});
    } catch (const RasterError& e) {
      throw SymbolError(e.what());
    }
  }
  // The pointers are taken only after the last texture is added, because growing the list could
  // move the images they point to.
  for (const auto& t : out.textures) images[t.name] = &t.image;

  out.library["atlas"] = atlasName;
  out.library["symbols"] = ordered_json::object();
  for (const auto& [className, node] : roots) {
    // The check comes before emit, so a size mismatch stops the build and no library is returned.
    checkSizes(node, images, className);
    out.library["symbols"][className] = emit(node);
  }
  return out;
}

}  // namespace pipeline

/*
 * Reads what an atlas store needs from the data folder: page descriptions with their picture
 * paths, and the layout dictionary, stripped of entries of the wrong type. It can also rescale an
 * atlas description held as text. Absent input shows in the result, as an empty page or a null
 * dictionary, so callers have to test for it.
 */
#include "tandril/depositary/AtlasSources.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/JsonReader.h"
#include "runtime/io/XmlLoader.h"

namespace tandril::depositary {

namespace {

// An absolute argument replaces the data folder, as the path operator does by definition.
std::filesystem::path dataFile(const std::string& relative) {
  return std::filesystem::path(rt::Runtime::instance().dataDir()) / relative;
}

}  // namespace

DataPages readDataPages(const std::string& folder, int count) {
  DataPages out;
  // Each index adds one description and one page even when its files are absent, which keeps both
  // lists aligned by page number.
  for (int i = 0; i < count; ++i) {
    std::string stem = folder + "/page" + std::to_string(i);
    std::ifstream in(dataFile(stem + ".xml"));
    std::ostringstream xml;
    if (in) xml << in.rdbuf();
    out.descriptions.push_back(AtlasDescription::embedded(xml.str()));
    // With an error code, a failed file query counts as an absent picture and does not throw.
    std::error_code ec;
    auto png = dataFile(stem + ".png");
    out.pages.high.push_back(std::filesystem::exists(png, ec) ? AtlasPage::imageFile(png.string())
                                                             : AtlasPage::embedded(nullptr));
  }
  return out;
}

std::string scaleAtlasXml(const std::string& xml, double factor) {
  if (factor == 1) return xml;
  pugi::xml_document doc;
  if (!rt::parseXml(xml, doc)) return xml;
  for (pugi::xml_node sub : doc.document_element().children("SubTexture")) {
    for (const char* key : {"x", "y", "width", "height", "frameX", "frameY", "frameWidth", "frameHeight"}) {
      pugi::xml_attribute a = sub.attribute(key);
      if (!a) a = sub.append_attribute(key);
      a.set_value(a.as_double() * factor);
    }
    // Runs after the loop has written absent frame numbers as 0, so a SubTexture without a frame
    // ends without one. At factor 0.5, x 10, y 20, width 100, height 50 become 5, 10, 50, 25, and
    // the four frame attributes go.
    if (sub.attribute("frameWidth").as_double() == 0 || sub.attribute("frameHeight").as_double() == 0)
      for (const char* key : {"frameX", "frameY", "frameWidth", "frameHeight"}) sub.remove_attribute(key);
  }
  std::ostringstream os;
  doc.save(os);
  return os.str();
}

namespace {

// Drops what a layout reader could only misread, each with a line naming the
// file: a mistyped number, a children list that is no list, a child that is
// no object. Walks without recursion (layouts may nest deep).
void dropMistypedEntries(rt::Record& dictionary, const std::string& file) {
  static const char* const kNumbers[] = {"t", "x", "y", "dxX", "dyY", "w", "h", "sx", "sy", "r", "nf", "fc", "fs"};
  auto where = [&](const rt::Record& node) {
    auto n = node.find("n");
    return "Error: the layout dictionary '" + file + "': " +
           (n != node.end() && n->is_string() ? "'" + n->get<std::string>() + "'" : std::string("an entry"));
  };
  // Entries are erased before any is queued: erasing moves the ones after it.
  for (auto it = dictionary.begin(); it != dictionary.end();) {
    if (it->is_object()) {
      ++it;
    } else {
      rt::log("Error: the layout dictionary '" + file + "': '" + it.key() + "' is not an object; dropped");
      it = dictionary.erase(it);
    }
  }
  std::vector<rt::Record*> pending;
  for (auto& entry : dictionary) pending.push_back(&entry);
  // The list holds raw pointers into the tree. They stay valid because a node's children are
  // queued only after all erasing in that node is done, and later erasing happens below the node
  // being handled.
  while (!pending.empty()) {
    rt::Record& node = *pending.back();
    pending.pop_back();
    for (const char* key : kNumbers) {
      auto it = node.find(key);
      if (it != node.end() && !it->is_number()) {
        rt::log(where(node) + ": '" + key + "' is not a number; ignored");
        node.erase(it);
      }
    }
    auto ch = node.find("ch");
    if (ch == node.end()) continue;
    if (!ch->is_array()) {
      rt::log(where(node) + ": 'ch' is not a list; ignored");
      node.erase(ch);
      continue;
    }
    // i is the position in the shrinking list, at the position in the file, so the log names the
    // original place. For [5, {}, "a"] it reports children 0 and 2 and keeps one.
    for (std::size_t i = 0, at = 0; i < ch->size(); ++at) {
      if ((*ch)[i].is_object()) {
        ++i;
      } else {
        rt::log(where(node) + ": child " + std::to_string(at) + " is not an object; dropped");
        ch->erase(i);
      }
    }
    for (auto& child : *ch) pending.push_back(&child);
  }
}

}  // namespace

LayoutDictionary readLayoutDictionary(const std::string& path) {
  auto file = dataFile(path);
  std::ifstream in(file);
  if (!in) {
    rt::log("Error: the layout dictionary '" + file.string() + "' is missing");
    return nullptr;
  }
  rt::Record dictionary = rt::parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  // A discarded value is how the parser reports text that is not valid JSON.
  if (dictionary.is_discarded() || !dictionary.is_object()) {
    rt::log("Error: the layout dictionary '" + file.string() + "' is not a JSON object");
    return nullptr;
  }
  // Must come before the move below, after which the dictionary is shared as const.
  dropMistypedEntries(dictionary, file.string());
  return std::make_shared<const rt::Record>(std::move(dictionary));
}

}  // namespace tandril::depositary

#include "tandril/depositary/AtlasSources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/JsonReader.h"
#include "runtime/io/XmlLoader.h"

namespace tandril::depositary {

namespace {

std::filesystem::path dataFile(const std::string& relative) {
  return std::filesystem::path(rt::Runtime::instance().dataDir()) / relative;
}

}  // namespace

DataPages readDataPages(const std::string& folder, int count) {
  DataPages out;
  for (int i = 0; i < count; ++i) {
    std::string stem = folder + "/page" + std::to_string(i);
    std::ifstream in(dataFile(stem + ".xml"));
    std::ostringstream xml;
    if (in) xml << in.rdbuf();
    out.descriptions.push_back(AtlasDescription::embedded(xml.str()));
    std::error_code ec;
    auto png = dataFile(stem + ".png");
    out.pages.high.push_back(
        AtlasPage::embedded(std::filesystem::exists(png, ec) ? rt::BitmapData::fromFile(png.string()) : nullptr));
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
    if (sub.attribute("frameWidth").as_double() == 0 || sub.attribute("frameHeight").as_double() == 0)
      for (const char* key : {"frameX", "frameY", "frameWidth", "frameHeight"}) sub.remove_attribute(key);
  }
  std::ostringstream os;
  doc.save(os);
  return os.str();
}

LayoutDictionary readLayoutDictionary(const std::string& path) {
  auto file = dataFile(path);
  std::ifstream in(file);
  if (!in) {
    rt::log("Error: the layout dictionary '" + file.string() + "' is missing");
    return nullptr;
  }
  rt::Record dictionary = rt::parseJson(std::string(std::istreambuf_iterator<char>(in), {}));
  if (dictionary.is_discarded() || !dictionary.is_object()) {
    rt::log("Error: the layout dictionary '" + file.string() + "' is not a JSON object");
    return nullptr;
  }
  return std::make_shared<const rt::Record>(std::move(dictionary));
}

}  // namespace tandril::depositary

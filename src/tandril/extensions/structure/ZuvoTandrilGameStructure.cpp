/*
 * Wraps one `game` element in a document of its own, so the entry outlives the XML it came from,
 * and reads its texts on demand. `object` and `restore` are a pair: one writes the element, flag
 * and index, the other reads them back with a default for each part that is absent or of the wrong
 * type. Copies of an entry share the document but carry their own flag and index.
 */
#include "tandril/extensions/structure/ZuvoTandrilGameStructure.h"

#include <cmath>
#include <sstream>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/io/XmlLoader.h"

namespace tandril::extensions {

namespace {

std::string trimmedText(pugi::xml_node node) {
  std::string s = node.text().get();
  auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // For "  1.2 " the first kept position is 2 and the last is 4, so the length is 4 - 2 + 1 = 3.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

ZuvoTandrilGameStructure::ZuvoTandrilGameStructure(pugi::xml_node game, unsigned index)
    : _xml(std::make_shared<pugi::xml_document>()), _nIndex(index) {
  if (game) _xml->append_copy(game);
}

ZuvoTandrilGameStructure ZuvoTandrilGameStructure::restore(const rt::Record& record) {
  pugi::xml_document parsed;
  std::string text = record.is_object() && record.contains("xml") && record["xml"].is_string()
                         ? record["xml"].get<std::string>()
                         : std::string();
  bool ok = !text.empty() && rt::parseXml(text, parsed);
  unsigned index = 0;
  if (record.is_object() && record.contains("index") && record["index"].is_number()) {
    double i = record["index"].get<double>();
    // Negative, NaN and infinite values become 0; a fraction is cut, so 2.7 gives 2.
    index = i > 0 && std::isfinite(i) ? static_cast<unsigned>(i) : 0;
  }
  ZuvoTandrilGameStructure entry(ok ? parsed.document_element() : pugi::xml_node(), index);
  bool active = false;
  if (record.is_object() && record.contains("active")) {
    const rt::Record& a = record["active"];
    active = a.is_boolean() ? a.get<bool>() : (a.is_number() ? a.get<double>() != 0 : false);
  }
  entry.active(active);
  return entry;
}

std::string ZuvoTandrilGameStructure::id() const { return trimmedText(game().child("id")); }

std::string ZuvoTandrilGameStructure::image() const { return trimmedText(game().child("image")); }

std::string ZuvoTandrilGameStructure::platformText(const char* name) const {
  const std::string& os = ZuvoTandrilGameFrameworkAddons::instance().os();
  // A missing child is a null node in pugixml and its text is empty, so neither step needs a
  // check.
  return trimmedText(game().child(os.c_str()).child(name));
}

std::string ZuvoTandrilGameStructure::version() const { return platformText("version"); }

std::string ZuvoTandrilGameStructure::url() const { return platformText("url"); }

rt::Record ZuvoTandrilGameStructure::object() const {
  std::ostringstream out;
  game().print(out, "", pugi::format_raw);
  return {{"xml", out.str()}, {"active", _bActive}, {"index", _nIndex}};
}

}  // namespace tandril::extensions

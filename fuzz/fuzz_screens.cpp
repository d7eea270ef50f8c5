// Screen definitions: every definition named in the document read with all its items.
#include "FuzzSupport.h"
#include "runtime/io/XmlLoader.h"
#include "tandril/structure/FormStructure.h"

// Parses the input as XML, gathers form names and builds a form structure for each, calling its
// getters so that they run on odd values too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  auto document = std::make_shared<pugi::xml_document>();
  if (!rt::parseXml(fuzzsupport::text(data, size), *document)) return 0;
  // Fixed names are tried whatever the document holds, so lookups of names it lacks run as well.
  std::vector<std::string> names{"menu", "level", ""};
  // pugixml gives an empty string for a missing attribute; repeated names stay and are read again.
  for (pugi::xml_node form : document->document_element().children()) names.push_back(form.attribute("name").value());
  for (const auto& name : names) {
    tandril::structure::FormStructure form(name, tandril::structure::FormStructure::find(*document, name), document);
    (void)form.name();
    (void)form.mainClass();
    (void)form.asset();
    (void)form.gate();
    (void)form.music();
    (void)form.popup_tween();
    (void)form.popup();
    (void)form.popup_bg_alpha();
    (void)form.popup_bg_color();
    (void)form.structure();
  }
  return 0;
}

#include "runtime/io/XmlLoader.h"

namespace rt {

bool parseXml(const std::string& text, pugi::xml_document& document, std::string* error) {
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (parsed) return true;
  if (error) *error = std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                      std::to_string(parsed.offset);
  return false;
}

void loadXml(const std::string& source, XmlHandler handler, LifeToken owner) {
  loadText(
      source,
      [handler = std::move(handler)](const LoadResult& loaded) {
        XmlLoadResult result;
        result.address = loaded.address;
        pugi::xml_document document;
        if (!loaded.ok)
          result.error = loaded.error;
        else if (parseXml(loaded.data, document, &result.error))
          result.document = &document;
        handler(result);
      },
      std::move(owner));
}

}  // namespace rt

#pragma once
// Loads and parses an XML document from a data file or a web address.
#include <functional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "runtime/core/Lifetime.h"
#include "runtime/io/Loader.h"

namespace rt {

struct XmlLoadResult {
  std::string address;
  // Null when the load failed or the text is not well-formed XML; valid only
  // while the handler runs.
  const pugi::xml_document* document = nullptr;
  std::string error;
};

using XmlHandler = std::function<void(const XmlLoadResult&)>;

void loadXml(const std::string& source, XmlHandler handler, LifeToken owner = foreverToken());

// Parses text; the error text says where it is not well-formed. A document
// nested deeper than `kMaxNesting` is refused (and the document left empty).
bool parseXml(std::string_view text, pugi::xml_document& document, std::string* error = nullptr);

// True when no element below `root` lies deeper than `limit` levels.
bool xmlNestingWithin(const pugi::xml_node& root, std::size_t limit);

}  // namespace rt

/*
 * Loads text, parses it and checks its depth before a handler sees the document. The parsed
 * document lives on the stack of the load callback, so handlers must copy what they want to keep.
 * Failed loads and refused texts reach the handler too, with a null document and the error.
 */
#include "runtime/io/XmlLoader.h"

#include "runtime/io/JsonReader.h"

namespace rt {

bool xmlNestingWithin(const pugi::xml_node& root, std::size_t limit) {
  // Walks without recursion: the point is to survive documents that would
  // overflow the stack of a recursive walk.
  std::size_t depth = 0;
  // Children of root are level 1, and text counts as a node: <a>x</a> reaches level 2.
  pugi::xml_node node = root.first_child();
  if (node) depth = 1;
  while (node) {
    if (depth > limit) return false;
    if (pugi::xml_node child = node.first_child()) {
      node = child;
      ++depth;
      continue;
    }
    // Climbs from a finished branch to the nearest ancestor with a sibling, one level less per
    // step. Stopping at root keeps the walk out of root's own siblings.
    while (node && node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (!node || node == root) break;
    node = node.next_sibling();
  }
  return true;
}

bool parseXml(std::string_view text, pugi::xml_document& document, std::string* error) {
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    if (error) *error = std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                        std::to_string(parsed.offset);
    return false;
  }
  if (!xmlNestingWithin(document, kMaxNesting)) {
    document.reset();
    if (error) *error = "XML nested deeper than " + std::to_string(kMaxNesting) + " levels";
    return false;
  }
  return true;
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

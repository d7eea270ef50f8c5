/*
 * Builds an application descriptor in memory by pasting its arguments into XML text and parsing
 * that with pugixml.
 */
#pragma once
// Small application descriptors for tests.
#include <pugixml.hpp>

#include <memory>
#include <string>

namespace testsupport {

inline std::shared_ptr<const pugi::xml_document> descriptor(const std::string& id, const std::string& version = "2.3",
                                                            const std::string& extra = "") {
  auto doc = std::make_shared<pugi::xml_document>();
  // The arguments go in unescaped, so extra can hold whole elements, which become siblings after
  // initialWindow.
  std::string text = "<application xmlns=\"urn:test\"><id>" + id + "</id><versionNumber>" + version +
                     "</versionNumber><initialWindow><aspectRatio>landscape</aspectRatio></initialWindow>" + extra +
                     "</application>";
  doc->load_string(text.c_str());
  return doc;
}

}  // namespace testsupport

#pragma once
// One entry of the more-games list: a copy of its `game` element, whether the
// player knows it, and its position in the last merged list. The version and
// address are those of the platform the game runs on. Made by the more-games
// module, shown by the more-games views.
#include <pugixml.hpp>

#include <memory>
#include <string>

#include "runtime/core/Record.h"

namespace tandril::extensions {

class ZuvoTandrilGameStructure {
 public:
  ZuvoTandrilGameStructure(pugi::xml_node game, unsigned index);

  // A new entry from a stored record ({"xml", "active", "index"}); one
  // without a `game` element when its text is no XML.
  static ZuvoTandrilGameStructure restore(const rt::Record& record);

  bool active() const { return _bActive; }
  void active(bool on) { _bActive = on; }
  unsigned index() const { return _nIndex; }
  void index(unsigned i) { _nIndex = i; }

  std::string id() const;
  std::string image() const;
  // Of the element of the current platform ("android", "ios" or "web"); empty without one.
  std::string version() const;
  std::string url() const;
  pugi::xml_node game() const { return _xml->first_child(); }

  // {"xml": the element as text, "active", "index"}.
  rt::Record object() const;

 private:
  std::string platformText(const char* name) const;

  std::shared_ptr<pugi::xml_document> _xml;
  bool _bActive = false;
  unsigned _nIndex = 0;
};

}  // namespace tandril::extensions

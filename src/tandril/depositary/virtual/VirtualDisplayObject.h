#pragma once
// One node of a layout tree: read-only typed access to a stored record of a
// layout dictionary, its child nodes in stored order and a child by name. The
// record is shared with the dictionary (the node keeps the dictionary alive),
// never copied. Missing number keys read as not-a-number.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Record.h"
#include "runtime/display/TextFilter.h"

namespace tandril::depositary::virtual_ {

class VirtualDisplayObject;
using VirtualDisplayObjectPtr = std::shared_ptr<VirtualDisplayObject>;
// A record inside a dictionary, owning the whole dictionary.
using StoredRecord = std::shared_ptr<const rt::Record>;

class VirtualDisplayObject {
 public:
  static constexpr unsigned CLIP = 0;
  static constexpr unsigned BUTTON = 1;
  static constexpr unsigned TEXT = 2;

  VirtualDisplayObject() = default;

  // A new node over the record with its whole subtree wrapped. Throws
  // std::runtime_error when the record or a child record is not an object.
  static VirtualDisplayObjectPtr cloneByObject(StoredRecord record);

  const StoredRecord& object() const { return _object; }
  // Replaces the record and wraps the children again.
  void object(StoredRecord record);

  unsigned type() const;
  std::string name() const;
  std::string className() const;
  double x() const;
  double y() const;
  double dxX() const;
  double dyY() const;
  double width() const;
  double height() const;
  double scaleX() const;
  double scaleY() const;
  // Degrees, clockwise.
  double rotation() const;
  double totalFrames() const;
  // The stored parameter record itself; null when the record has none.
  const rt::Record* params() const;
  std::string fontName() const;
  std::string fontAlign() const;
  double fontSize() const;
  double fontColor() const;
  std::optional<std::string> text() const;
  // New filters on every call, in stored order; records of other classes are skipped.
  std::vector<rt::TextFilter> fontFilters() const;

  const std::vector<VirtualDisplayObjectPtr>& childrens() const { return _arrChildren; }
  // A direct child of that name (the later one of equal names), or null.
  VirtualDisplayObjectPtr getChildrenByName(const std::string& name) const;

 private:
  double number(const char* key) const;
  std::string textOf(const char* key) const;

  StoredRecord _object;
  std::vector<VirtualDisplayObjectPtr> _arrChildren;
  std::map<std::string, VirtualDisplayObjectPtr> _objChildren;
};

}  // namespace tandril::depositary::virtual_

#pragma once
// One screen definition: the requested name and the `form` elements of the
// screen definitions whose `name` equals it (none for a missing definition).
// Values are read on demand.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "tandril/structure/FormItem.h"

namespace tandril::structure {

class FormStructure {
 public:
  // `document` keeps the elements alive.
  FormStructure(std::string requested, std::vector<pugi::xml_node> forms,
                std::shared_ptr<const pugi::xml_document> document = nullptr);

  // The `form` elements named `name` in a definitions document.
  static std::vector<pugi::xml_node> find(const pugi::xml_document& document, const std::string& name);

  const std::string& requested() const { return _sRequested; }
  // The definition's `name` (empty for a missing definition).
  std::string name() const;
  std::string mainClass() const;
  std::string asset() const;
  std::string gate() const;
  std::string music() const;
  std::string popup_tween() const;
  bool popup() const;
  // 0.5 when not given or not a number.
  double popup_bg_alpha() const;
  // 0 when not given or not a number.
  std::uint32_t popup_bg_color() const;
  // The `item` elements of `structure`, in document order.
  std::vector<FormItem> structure() const;
  bool isExist() const { return !_arrForms.empty(); }

 private:
  pugi::xml_node first() const { return _arrForms.empty() ? pugi::xml_node() : _arrForms.front(); }
  std::string text(const char* child) const;

  std::string _sRequested;
  std::vector<pugi::xml_node> _arrForms;
  std::shared_ptr<const pugi::xml_document> _xmlDocument;
};

using FormStructurePtr = std::shared_ptr<const FormStructure>;

}  // namespace tandril::structure

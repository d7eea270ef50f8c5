/*
 * Answers questions about one screen from the first of its matching form elements. find() collects
 * the candidates and the getters read children of first(), which is a null node when there are
 * none, so a missing screen yields empty texts, defaults and no items instead of failing.
 */
#include "tandril/structure/FormStructure.h"

#include <cmath>

#include "tandril/structure/FormNumber.h"

namespace tandril::structure {

// pugixml nodes are handles that do not own their data. When no document is passed, the caller
// must keep it alive as long as this object.
FormStructure::FormStructure(std::string requested, std::vector<pugi::xml_node> forms,
                             std::shared_ptr<const pugi::xml_document> document)
    : _sRequested(std::move(requested)), _arrForms(std::move(forms)), _xmlDocument(std::move(document)) {}

std::vector<pugi::xml_node> FormStructure::find(const pugi::xml_document& document, const std::string& name) {
  std::vector<pugi::xml_node> out;
  // Looks just at direct children of the root, in document order, which makes the earliest
  // duplicate the one first() reads. A form without a name matches an empty `name`.
  for (pugi::xml_node form : document.document_element().children("form"))
    if (formText(form, "name").value_or("") == name) out.push_back(form);
  return out;
}

std::string FormStructure::text(const char* child) const { return formText(first(), child).value_or(""); }

std::string FormStructure::name() const { return text("name"); }
std::string FormStructure::mainClass() const { return text("class"); }
std::string FormStructure::asset() const { return text("asset"); }
std::string FormStructure::gate() const { return text("gate"); }
std::string FormStructure::music() const { return text("music"); }
std::string FormStructure::popup_tween() const { return text("popup_tween"); }
bool FormStructure::popup() const { return formFlag(first(), "popup"); }

double FormStructure::popup_bg_alpha() const {
  auto v = formNumber(first(), "popup_bg_alpha");
  // A given 0 is kept, so "0" makes the alpha 0 and not 0.5.
  return v && !std::isnan(*v) ? *v : 0.5;
}

std::uint32_t FormStructure::popup_bg_color() const {
  auto v = formNumber(first(), "popup_bg_color");
  if (!v || std::isnan(*v)) return 0;
  return formColor(*v);
}

std::vector<FormItem> FormStructure::structure() const {
  std::vector<FormItem> items;
  for (pugi::xml_node item : first().child("structure").children("item")) items.emplace_back(item);
  return items;
}

}  // namespace tandril::structure

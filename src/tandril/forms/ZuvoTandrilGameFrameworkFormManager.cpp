#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

#include <pugixml.hpp>

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril::forms {

int ZuvoTandrilGameFrameworkFormManager::popupsAmount = 0;

ZuvoTandrilGameFrameworkFormManager& ZuvoTandrilGameFrameworkFormManager::instance() {
  static ZuvoTandrilGameFrameworkFormManager manager;
  return manager;
}

ZuvoTandrilGameFrameworkFormManager::ZuvoTandrilGameFrameworkFormManager() {
  auto& hub = ZuvoTandrilGameFramework::instance();
  hub.addEventListener(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_DEPOSITARY_READY, [](rt::Event&) {
    ZuvoTandrilGameFramework::instance().dispatchEventWith(ZuvoTandrilGameFrameworkEvent::FRAMEWORK_FORM_MANAGER_READY);
  });
}

void ZuvoTandrilGameFrameworkFormManager::ini(std::shared_ptr<rt::DisplayObjectContainer> formContainer,
                                              XmlDocumentPtr forms) {
  _spFormContainer = std::move(formContainer);
  _xmlForms = std::move(forms);
}

void ZuvoTandrilGameFrameworkFormManager::start() {
  _bStarted = true;
  if (!_xmlForms) return;
  for (pugi::xml_node form : _xmlForms->document_element().children("form")) {
    if (std::string(form.attribute("default").as_string()) == "1") {
      go(form.attribute("name").as_string());
      return;
    }
  }
}

void ZuvoTandrilGameFrameworkFormManager::go(const std::string& name, const rt::Record&, int) { _sRequested = name; }

}  // namespace tandril::forms

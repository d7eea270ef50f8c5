// Building a screen's elements from its template.
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace tandril::forms {

void ZuvoTandrilGameFrameworkAbstractForm::loadTemplate() {
  _virtualTemplate = ZuvoTandrilGameFrameworkFormAssets::instance().getVirtualDisplayObjectByName(_formStructure->asset());
  if (!_virtualTemplate)
    ZuvoTandrilGameFramework::instance().log("Error ZuvoTandrilGameFrameworkAbstractForm: Virtual Display Object '" +
                                             _formStructure->mainClass() + "' is not exist");
}

void ZuvoTandrilGameFrameworkAbstractForm::iniFormElements() {
  if (!_virtualTemplate) {
    ZuvoTandrilGameFramework::instance().log("Warning. Structure don't exist");
    return;
  }
}

}  // namespace tandril::forms

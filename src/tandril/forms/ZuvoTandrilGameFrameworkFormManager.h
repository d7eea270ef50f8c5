#pragma once
// The form manager: opens screens of the screen definitions by name, through
// their gate or, for a popup, at once; keeps the stack of open screens (only
// the top one active) and the count of open popups. It answers
// "framework_depositary_ready" with "framework_form_manager_ready".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Record.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"
#include "tandril/structure/FormStructure.h"

namespace rt {
class DisplayObjectContainer;
}

namespace tandril::forms {

class ZuvoTandrilGameFrameworkFormManager {
 public:
  static ZuvoTandrilGameFrameworkFormManager& instance();

  void ini(std::shared_ptr<rt::DisplayObjectContainer> formContainer, XmlDocumentPtr forms);
  // Requests the first form marked default "1".
  void start();
  // Requests a screen; `params` (a list, or null) is handed to it. `delay` is not read.
  void go(const std::string& name, const rt::Record& params = nullptr, int delay = 0);
  // The layer in which later screens are created.
  void formContainerAbove(std::shared_ptr<rt::DisplayObjectContainer> layer) { _spFormContainer = std::move(layer); }

  // Open popups, counted class-wide.
  static unsigned popupsAmount;

  bool started() const { return _bStarted; }
  // The open screens, oldest first; the last is the top.
  const std::vector<FormPtr>& forms() const { return _arrForms; }
  // The name of the last accepted request, cleared by every closing.
  const std::string& currentName() const { return _sCurrentName; }

 private:
  ZuvoTandrilGameFrameworkFormManager();
  structure::FormStructurePtr definition(const std::string& name);
  void handlerGateClose();
  void handleFormClosed(rt::Event& event);
  // Builds a screen; false when its class is unknown or its construction failed.
  bool build(const structure::FormStructurePtr& definition, const rt::Record& params);
  void activateForm();

  std::shared_ptr<rt::DisplayObjectContainer> _spFormContainer;
  XmlDocumentPtr _xmlForms;
  std::map<std::string, structure::FormStructurePtr> _cache;
  structure::FormStructurePtr _pendingForm;
  rt::Record _pendingParams;
  std::string _sCurrentName;
  std::vector<FormPtr> _arrForms;
  bool _bStarted = false;
};

}  // namespace tandril::forms

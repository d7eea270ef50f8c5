/*
 * Turns a request for a screen name into an open screen on a stack. A popup is built at once;
 * another screen is parked as pending while its gate runs, and is built when the gate raises its
 * close event. The form-close event takes a screen off the stack, and after each change the new
 * top is activated. ini() must supply the layer and the definitions before start() or go() can
 * open anything.
 */
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

#include <exception>

#include <pugixml.hpp>

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormClasses.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormEvent.h"
#include "tandril/gate/ZuvoTandrilGameFrameworkGatesManager.h"
#include "tandril/structure/FormNumber.h"

namespace tandril::forms {

using Event = ZuvoTandrilGameFrameworkEvent;
using gate::ZuvoTandrilGameFrameworkGatesManager;

unsigned ZuvoTandrilGameFrameworkFormManager::popupsAmount = 0;

ZuvoTandrilGameFrameworkFormManager& ZuvoTandrilGameFrameworkFormManager::instance() {
  static ZuvoTandrilGameFrameworkFormManager manager;
  return manager;
}

// Subscribes to the hub, so the instance must exist before the depositary-ready event is raised,
// or that event is missed and the ready answer is not sent.
ZuvoTandrilGameFrameworkFormManager::ZuvoTandrilGameFrameworkFormManager() {
  auto& hub = ZuvoTandrilGameFramework::instance();
  hub.addEventListener(Event::GATE_START, [](rt::Event&) {});
  hub.addEventListener(Event::GATE_CLOSE, [this](rt::Event&) { handlerGateClose(); });
  hub.addEventListener(Event::GATE_FINISH, [](rt::Event&) {});
  // The listener removes itself after one run, but its id is known only once addEventListener has
  // returned. The closure therefore shares a cell that is filled in afterwards.
  auto readyId = std::make_shared<rt::ListenerId>(0);
  *readyId = hub.addEventListener(Event::FRAMEWORK_DEPOSITARY_READY, [readyId](rt::Event&) {
    auto& framework = ZuvoTandrilGameFramework::instance();
    framework.removeEventListener(Event::FRAMEWORK_DEPOSITARY_READY, *readyId);
    framework.dispatchEventWith(Event::FRAMEWORK_FORM_MANAGER_READY);
  });
  hub.addEventListener(Event::FORM_CLOSE, [this](rt::Event& e) { handleFormClosed(e); });
}

void ZuvoTandrilGameFrameworkFormManager::ini(std::shared_ptr<rt::DisplayObjectContainer> formContainer,
                                              XmlDocumentPtr forms) {
  _spFormContainer = std::move(formContainer);
  _xmlForms = std::move(forms);
}

// Counts as started even when there are no definitions or no default form; those cases are only
// logged.
void ZuvoTandrilGameFrameworkFormManager::start() {
  _bStarted = true;
  if (!_xmlForms) {
    ZuvoTandrilGameFramework::instance().log("Error: Form definitions are not given");
    return;
  }
  for (pugi::xml_node form : _xmlForms->document_element().children("form")) {
    if (structure::formText(form, "default").value_or("") == "1") {
      go(structure::formText(form, "name").value_or(""));
      return;
    }
  }
  ZuvoTandrilGameFramework::instance().log("Error: Form definitions have no default form");
}

// Returns a definition for an unknown name too, with no nodes in it, and caches it like the
// others. The document is thus searched once per name, and callers test isExist() rather than
// null.
structure::FormStructurePtr ZuvoTandrilGameFrameworkFormManager::definition(const std::string& name) {
  auto it = _cache.find(name);
  if (it != _cache.end()) return it->second;
  std::vector<pugi::xml_node> found;
  if (_xmlForms) found = structure::FormStructure::find(*_xmlForms, name);
  if (found.empty()) ZuvoTandrilGameFramework::instance().log("Error: Form '" + name + "' is not found");
  // The pugixml nodes are handles into the document and do not own it, so the document pointer is
  // passed along with them.
  auto made = std::make_shared<const structure::FormStructure>(name, std::move(found), _xmlForms);
  _cache.emplace(name, made);
  return made;
}

void ZuvoTandrilGameFrameworkFormManager::go(const std::string& name, const rt::Record& params, int) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.log("iniForm", name);
  // Must be read before definition(), which puts the name in the cache. On a first unknown request
  // definition() logs the error; on a second one known is true and the error is logged here, so
  // each request gives one line.
  bool known = _cache.count(name) != 0;
  structure::FormStructurePtr form = definition(name);
  // A name the definitions lack changes nothing (its error is logged on the first request).
  if (!form->isExist()) {
    if (known) framework.log("Error: Form '" + name + "' is not found");
    return;
  }
  // Repeating the last accepted name does nothing until a closing or a failed build clears it.
  if (name == _sCurrentName) return;
  auto& gates = ZuvoTandrilGameFrameworkGatesManager::instance();
  // Refused before _sCurrentName is set, so the same request can be repeated once the gate has
  // finished. Popups pass, since they need no gate.
  if (gates.active() && !form->popup()) {
    framework.log("Warnign ini Form '" + name + "' - Becouse gate is active");
    return;
  }
  _sCurrentName = name;
  if (form->popup()) {
    // Counted before building, so the screen's own construction already sees itself in the count;
    // build() takes it back if no screen results.
    ++popupsAmount;
    build(form, params);
    return;
  }
  // Must be stored before the gate starts: the base gate raises its close event inside start(),
  // and handlerGateClose() reads these fields there.
  _pendingForm = form;
  _pendingParams = params;
  gates.start(form->gate());
}

// Empties the pending fields before building, so a second close event for the same request finds
// nothing and builds no second screen.
void ZuvoTandrilGameFrameworkFormManager::handlerGateClose() {
  if (!_pendingForm) return;
  structure::FormStructurePtr form = std::move(_pendingForm);
  rt::Record params = std::move(_pendingParams);
  _pendingForm.reset();
  _pendingParams = nullptr;
  build(form, params);
}

bool ZuvoTandrilGameFrameworkFormManager::build(const structure::FormStructurePtr& form, const rt::Record& params) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  const auto* factory = ZuvoTandrilGameFrameworkFormClasses::instance().find(form->mainClass());
  FormPtr screen;
  if (!factory) {
    framework.log("Error: Form class '" + form->mainClass() + "' of form '" + form->name() + "' is not found");
  } else {
    try {
      screen = (*factory)(_spFormContainer, form, params);
    } catch (const std::exception& error) {
      framework.log("Error: Form '" + form->name() + "' is not created", std::string(error.what()));
    }
  }
  // A screen may exist and yet be disposed already, when it closed during its own construction; it
  // must not reach the stack.
  if (!screen || screen->isFormDisposed()) {
    // Nothing opened: a popup no longer counts and the name may be asked for again.
    if (!screen && form->popup() && popupsAmount > 0) --popupsAmount;
    // The name is cleared only if it is still this form's, because the construction may have
    // opened a popup and so changed it.
    if (_sCurrentName == form->name()) _sCurrentName.clear();
    return false;
  }
  _arrForms.push_back(screen);
  activateForm();
  return true;
}

// Tells every open screen its state, not just those that changed. With three screens, only index 2
// gets true, as 2 + 1 equals the size.
void ZuvoTandrilGameFrameworkFormManager::activateForm() {
  for (std::size_t i = 0; i < _arrForms.size(); ++i) _arrForms[i]->activate(i + 1 == _arrForms.size());
}

void ZuvoTandrilGameFrameworkFormManager::handleFormClosed(rt::Event& event) {
  auto* closed = ZuvoTandrilGameFrameworkFormEvent::from(event);
  if (!closed || !closed->structure) return;
  // The count is unsigned, so the test for zero keeps it from wrapping round.
  if (closed->structure->popup() && popupsAmount > 0) --popupsAmount;
  // Searches from the top, so of two open screens with the same name the newer one goes.
  for (auto it = _arrForms.rbegin(); it != _arrForms.rend(); ++it) {
    if ((*it)->formStructure() && (*it)->formStructure()->name() == closed->structure->name()) {
      // A reverse iterator's base() lies one element further on, so the iterator is advanced first
      // to make base() point at the match. The erase invalidates the iterators, hence the break.
      _arrForms.erase(std::next(it).base());
      break;
    }
  }
  activateForm();
  _sCurrentName.clear();
}

}  // namespace tandril::forms

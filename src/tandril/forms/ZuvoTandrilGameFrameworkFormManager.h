#pragma once
// The form manager: shows the screens of the screen definitions behind their
// gates. It answers "framework_depositary_ready" with
// "framework_form_manager_ready"; screen building comes with the forms.
#include <memory>
#include <string>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Record.h"

namespace rt {
class DisplayObjectContainer;
}

namespace tandril::forms {

class ZuvoTandrilGameFrameworkFormManager {
 public:
  static ZuvoTandrilGameFrameworkFormManager& instance();

  void ini(std::shared_ptr<rt::DisplayObjectContainer> formContainer, XmlDocumentPtr forms);
  // Requests the first form marked default="1".
  void start();
  void go(const std::string& name, const rt::Record& params = nullptr, int delay = 0);

  static int popupsAmount;
  const std::string& requested() const { return _sRequested; }
  bool started() const { return _bStarted; }

 private:
  ZuvoTandrilGameFrameworkFormManager();

  std::shared_ptr<rt::DisplayObjectContainer> _spFormContainer;
  XmlDocumentPtr _xmlForms;
  std::string _sRequested;
  bool _bStarted = false;
};

}  // namespace tandril::forms

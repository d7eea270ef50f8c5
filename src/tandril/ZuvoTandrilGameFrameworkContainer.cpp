#include "tandril/ZuvoTandrilGameFrameworkContainer.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril {

std::shared_ptr<ZuvoTandrilGameFrameworkContainer> ZuvoTandrilGameFrameworkContainer::create() {
  auto root = std::make_shared<ZuvoTandrilGameFrameworkContainer>();
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.log("debug", framework.debug());
  root->_spForm = std::make_shared<rt::Sprite>();
  root->_spForm->setName("form");
  root->_spGate = std::make_shared<rt::Sprite>();
  root->_spGate->setName("gate");
  root->addChild(root->_spForm);
  root->addChild(root->_spGate);
  framework.setContainers(root->_spForm, root->_spGate);
  framework.dispatchEventWith(ZuvoTandrilGameFrameworkEvent::TANDRIL_CONTAINERS_READY, false,
                              {{"form", "form"}, {"gate", "gate"}});
  return root;
}

}  // namespace tandril

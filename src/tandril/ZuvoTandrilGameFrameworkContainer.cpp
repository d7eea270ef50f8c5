/*
 * Builds the two-layer display root and announces it through the framework hub. create() names
 * both sprites, attaches them and then dispatches an event that carries them, so a listener finds
 * the layers already under the root although the caller has not yet received the root itself.
 */
#include "tandril/ZuvoTandrilGameFrameworkContainer.h"

#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace tandril {

ZuvoTandrilGameFrameworkContainersEvent::ZuvoTandrilGameFrameworkContainersEvent(std::shared_ptr<rt::Sprite> form,
                                                                                 std::shared_ptr<rt::Sprite> gate)
    : rt::Event(ZuvoTandrilGameFrameworkEvent::TANDRIL_CONTAINERS_READY), form(std::move(form)), gate(std::move(gate)) {}

std::shared_ptr<ZuvoTandrilGameFrameworkContainer> ZuvoTandrilGameFrameworkContainer::create() {
  auto root = std::make_shared<ZuvoTandrilGameFrameworkContainer>();
  auto& framework = ZuvoTandrilGameFramework::instance();
  framework.log("debug", framework.debug());
  root->_spForm = std::make_shared<rt::Sprite>();
  root->_spForm->setName("form");
  root->_spGate = std::make_shared<rt::Sprite>();
  root->_spGate->setName("gate");
  root->addChild(root->_spForm);
  // Added second, which is what places it above the form layer.
  root->addChild(root->_spGate);
  ZuvoTandrilGameFrameworkContainersEvent ready(root->_spForm, root->_spGate);
  framework.dispatchEvent(ready);
  return root;
}

}  // namespace tandril

// The facade's dealings with the native stage and the GPU renderer.
#include "tandril/ZuvoTandrilGameFramework.h"

namespace tandril {

void ZuvoTandrilGameFramework::setNoScale() {}

void ZuvoTandrilGameFramework::setMultitouch() {}

void ZuvoTandrilGameFramework::createRenderer() {}

void ZuvoTandrilGameFramework::setContainers(std::shared_ptr<rt::DisplayObjectContainer> form,
                                             std::shared_ptr<rt::DisplayObjectContainer> gate) {
  _formContainer = std::move(form);
  _gateContainer = std::move(gate);
}

}  // namespace tandril

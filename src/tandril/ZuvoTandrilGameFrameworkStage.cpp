// The facade's dealings with the native stage and the GPU renderer.
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkContainer.h"

namespace tandril {

void ZuvoTandrilGameFramework::setNoScale() {
  if (_stage) _stage->setScaleMode(rt::native::ScaleMode::NoScale);
}

// Every finger is a touch of its own on the GPU list.
void ZuvoTandrilGameFramework::setMultitouch() { rt::Renderer::setMultitouchEnabled(true); }

void ZuvoTandrilGameFramework::createRenderer() {
  rt::Renderer* renderer = rt::Renderer::current();
  if (!renderer) {
    log("Error ZuvoTandrilGameFramework: no renderer for the GPU display list");
    return;
  }
  addons().watchContext(*renderer);
  // The root is made on the context before the platform layer starts the renderer.
  auto token = _life.token();
  addons().contextCreated().add([this, token, renderer] {
    if (token.expired() || _root) return;
    _root = ZuvoTandrilGameFrameworkContainer::create();
    renderer->stage().addChild(_root);
  });
  addons().tandril(renderer);
}

void ZuvoTandrilGameFramework::setContainers(std::shared_ptr<rt::DisplayObjectContainer> form,
                                             std::shared_ptr<rt::DisplayObjectContainer> gate) {
  _formContainer = std::move(form);
  _gateContainer = std::move(gate);
}

}  // namespace tandril

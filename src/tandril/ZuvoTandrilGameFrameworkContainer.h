#pragma once
// The root of the GPU display list: the form layer with the gate layer above
// it, announced on the hub with "framework_form_containers_ready".
#include <memory>

#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace tandril {

// "framework_form_containers_ready" carries the two layers themselves.
struct ZuvoTandrilGameFrameworkContainersEvent : rt::Event {
  ZuvoTandrilGameFrameworkContainersEvent(std::shared_ptr<rt::Sprite> form, std::shared_ptr<rt::Sprite> gate);
  std::shared_ptr<rt::Sprite> form;
  std::shared_ptr<rt::Sprite> gate;
};

class ZuvoTandrilGameFrameworkContainer : public rt::Sprite {
 public:
  // Builds both layers and raises the event.
  static std::shared_ptr<ZuvoTandrilGameFrameworkContainer> create();

  const std::shared_ptr<rt::Sprite>& formLayer() const { return _spForm; }
  const std::shared_ptr<rt::Sprite>& gateLayer() const { return _spGate; }

 private:
  std::shared_ptr<rt::Sprite> _spForm;
  std::shared_ptr<rt::Sprite> _spGate;
};

}  // namespace tandril

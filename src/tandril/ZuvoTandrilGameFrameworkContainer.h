#pragma once
// The root of the GPU display list: the form layer with the gate layer above
// it, announced on the hub with "framework_form_containers_ready".
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"

namespace tandril {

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

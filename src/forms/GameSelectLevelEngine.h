#pragma once
// Builds one level item for each level of the current pack at the template's
// slots "m1", "m2", ...; a chosen item becomes the current level, then
// "select_level" is raised.
#include <memory>
#include <vector>

#include "forms/GameSelectLevelItem.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace forms {

class GameSelectLevelEngine : public rt::EventDispatcher {
 public:
  static constexpr const char* SELECT_LEVEL = "select_level";

  GameSelectLevelEngine(rt::ContainerPtr container, tandril::depositary::virtual_::VirtualDisplayObjectPtr templateNode);
  ~GameSelectLevelEngine() override;

  // Takes every item off the display and disposes it.
  void dispose();

  const std::vector<GameSelectLevelItemPtr>& items() const { return _items; }

 private:
  void handlerSelect(rt::Event& event);

  rt::ContainerPtr _container;
  tandril::depositary::virtual_::VirtualDisplayObjectPtr _template;
  std::vector<GameSelectLevelItemPtr> _items;
  std::vector<rt::ListenerId> _listeners;
  rt::Lifetime _life;
};

}  // namespace forms

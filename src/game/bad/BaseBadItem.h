#pragma once
// The base of the pigs and the juicer: the objects that take food away from
// the bear. Their drawing layer is always the bad items' one, whatever group
// the layout gives, and they are updated every frame.
#include "game/BaseUpdateItem.h"
#include "game/states/BaseLevelState.h"

namespace game::bad {

class BaseBadItem : public BaseUpdateItem {
 public:
  using BaseUpdateItem::BaseUpdateItem;

 protected:
  void init() override {
    BaseUpdateItem::init();
    setGroup(states::BaseLevelState::BAD_ITEM_ZGROUP);
    setUpdateCallEnabled(true);
  }
};

}  // namespace game::bad

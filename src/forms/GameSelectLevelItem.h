#pragma once
// One level of level selection: a status picture (locked, open, or won with
// 0 to 3 stars) with the level number on it. A tap plays the click sound; on
// an open level it raises "select" with the level's index.
#include <cstdint>
#include <memory>

#include "games/structure/LevelStructure.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace forms {

class GameSelectLevelItem : public rt::Sprite {
 public:
  static constexpr const char* SELECT = "select";
  // Frames of the status picture.
  static constexpr int STATUS_LOCKED = 0;
  static constexpr int STATUS_NOT_PLAYED = 1;
  static constexpr int STATUS_STARS_0 = 2;
  static constexpr int STATUS_STARS_1 = 3;
  static constexpr int STATUS_STARS_2 = 4;
  static constexpr int STATUS_STARS_3 = 5;

  static constexpr const char* PACK_PICTURES = "AssetFormSelectLevelItemInfoPack";
  static constexpr const char* BONUS_PICTURES = "AssetFormSelectLevelItemInfoBonus";
  static constexpr const char* CLICK_SOUND = "AssetsMedia11";
  // The pictures reach this far left of and above the item, so that the number's
  // badge can enclose the number text, which starts left of and above the item.
  static constexpr double PICTURE_MARGIN = 6;

  // Builds the item at the slot and adds it to the container.
  static std::shared_ptr<GameSelectLevelItem> create(std::uint32_t pack, std::uint32_t level,
                                                     const rt::ContainerPtr& container,
                                                     const tandril::depositary::virtual_::VirtualDisplayObject* slot,
                                                     const games::structure::LevelStructure& levelStructure);

  GameSelectLevelItem(std::uint32_t pack, std::uint32_t level, const games::structure::LevelStructure& levelStructure);

  // The status frame and the locked flag from the progress store.
  void update();

  std::uint32_t pack() const { return _nPack; }
  std::uint32_t level() const { return _nLevel; }
  bool locked() const { return _bLocked; }
  // The frame shown (-1 without pictures).
  int status() const { return _status ? _status->currentFrame() : -1; }
  const rt::MovieClipPtr& statusClip() const { return _status; }
  const rt::TextFieldPtr& numberText() const { return _txtNumber; }

 protected:
  void onDispose() override;

 private:
  void build(const rt::ContainerPtr& container, const tandril::depositary::virtual_::VirtualDisplayObject* slot);
  void handlerTouch(rt::Event& event);

  std::uint32_t _nPack;
  std::uint32_t _nLevel;
  games::structure::LevelStructure _level;
  rt::MovieClipPtr _status;
  rt::TextFieldPtr _txtNumber;
  rt::ListenerId _touchListener = 0;
  bool _bLocked = true;
};

using GameSelectLevelItemPtr = std::shared_ptr<GameSelectLevelItem>;

}  // namespace forms

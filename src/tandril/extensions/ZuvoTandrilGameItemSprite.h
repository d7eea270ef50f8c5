#pragma once
// One cell of the more-games grid: the game's icon (built in, or downloaded
// with a spinner until it arrives; the plain face when it fails), an update
// badge on this application's own entry and a new badge on a game the player
// does not know. Pressing it opens the game's page.
#include <cstdint>
#include <memory>

#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "tandril/extensions/structure/ZuvoTandrilGameStructure.h"

namespace rt {
class BitmapData;
}

namespace tandril::extensions {

class ZuvoTandrilGameItemSprite : public rt::Sprite {
 public:
  static constexpr double SPINNER_STEP = 0.17453292519943295;
  // The icon's size on the finished face.
  static constexpr int ICON_SIZE = 140;

  ZuvoTandrilGameItemSprite(std::weak_ptr<rt::DisplayObjectContainer> parentContent, ZuvoTandrilGameStructure entry,
                            bool landscape = true, bool update = false);

  void ini();
  // Stops the spinner and a running download first.
  void removeFromParent(bool dispose = false);

  const ZuvoTandrilGameStructure& entry() const { return _entry; }
  bool update() const { return _bUpdate; }
  const rt::ButtonPtr& button() const { return _btn; }
  // Null once the icon is in place or its download failed.
  const rt::ImagePtr& spinner() const { return _spinner; }
  bool downloading() const { return _request != 0; }
  bool composed() const { return _bComposed; }

 protected:
  void onDispose() override;

 private:
  void getIcon();
  void handlerImageComplete(const std::string& bytes);
  void handlerImageError();
  void composeFace(const std::shared_ptr<rt::BitmapData>& source);
  void removeSpinner();
  void stopSpinner();
  void cancelDownload();
  void handlerPress();

  std::weak_ptr<rt::DisplayObjectContainer> _parent;
  ZuvoTandrilGameStructure _entry;
  bool _bLandscape;
  bool _bUpdate;
  bool _bComposed = false;
  rt::ButtonPtr _btn;
  rt::ImagePtr _shadow;
  rt::ImagePtr _spinner;
  std::uint64_t _spinnerSlot = 0;
  std::uint64_t _request = 0;
};

using GameItemSpritePtr = std::shared_ptr<ZuvoTandrilGameItemSprite>;

}  // namespace tandril::extensions

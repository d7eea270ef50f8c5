#pragma once
// The loading screen on the native stage: the picture fitted to the game's
// rectangle, the bar "AssetFirstPreroll" whose "begun" slides along its track
// with the asset stores' progress, and the border strips beside the game area.
#include <memory>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Stage.h"

namespace rt::native {
class NativeBitmap;
class NativeStage;
}  // namespace rt::native

class AddonsPreroll {
 public:
  // The bar's width in its own units.
  static constexpr double BAR_WIDTH = 724;
  // Where the track of "begun" starts in the bar.
  static constexpr double TRACK_LEFT = 4;

  AddonsPreroll() = default;
  ~AddonsPreroll();
  AddonsPreroll(const AddonsPreroll&) = delete;
  AddonsPreroll& operator=(const AddonsPreroll&) = delete;

  // Places the picture over `rect` (stage pixels) and the bar along the bottom
  // (shown only when `barVisible`); releases `image`. `resolution` is the game's.
  void place(rt::native::NativeStage& stage, const std::shared_ptr<rt::BitmapData>& image, const rt::Rectangle& rect,
             bool noBorder, const rt::Rectangle& resolution, bool barVisible);
  // Fills the bands beside `rect` with the two ends of `border`; releases it.
  void layoutBorder(rt::native::NativeStage& stage, const std::shared_ptr<rt::BitmapData>& border,
                    const rt::Rectangle& rect);
  // Slides "begun" toward the share of stores done, over one second.
  void progress(double share);
  // Removes the picture and the bar (not the strips). Given the GPU stage, the
  // picture is not released but laid under that stage's display list over the
  // game's rectangle `resolution`, so that the screen is not black until the
  // first screen covers it; dropBackdrop releases it then.
  void clear(rt::Stage* keepOn = nullptr, const rt::Rectangle& resolution = {});
  void dropBackdrop();
  // The picture on the GPU stage between the clearing and dropBackdrop, or null.
  const rt::ImagePtr& backdrop() const { return _backdrop; }

  bool placed() const { return _picture != nullptr; }
  const std::shared_ptr<rt::native::NativeBitmap>& picture() const { return _picture; }
  const rt::ContainerPtr& bar() const { return _bar; }
  // The bar's sliding child, or null.
  rt::DisplayObjectPtr begun() const;
  const std::vector<std::shared_ptr<rt::native::NativeBitmap>>& strips() const { return _arrStrips; }

 private:
  void createBar(rt::native::NativeStage& stage, bool visible);

  std::shared_ptr<rt::native::NativeBitmap> _picture;
  rt::ContainerPtr _bar;
  std::weak_ptr<rt::DisplayObject> _begun;
  std::vector<std::shared_ptr<rt::native::NativeBitmap>> _arrStrips;
  rt::ImagePtr _backdrop;
  // The native picture whose texture the backdrop shows; released with it.
  std::shared_ptr<rt::native::NativeBitmap> _kept;
};

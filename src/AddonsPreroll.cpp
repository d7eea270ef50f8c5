/*
 * Builds the loading screen on the native stage and takes it down again. Placing it draws the
 * scaled picture and then the bar over it; progress slides the bar's fill inside a clip, and the
 * border strips are a separate step. Clearing removes picture and bar, and can pass the picture's
 * texture to a backdrop on the GPU stage, which lasts until it is dropped. The fill is held
 * weakly, so code that uses it must first check that it still exists.
 */
#include "AddonsPreroll.h"

#include <algorithm>
#include <exception>

#include "runtime/native/NativeBitmap.h"
#include "runtime/native/NativeClip.h"
#include "runtime/native/NativeStage.h"
#include "tandril/ScreenTweens.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

using tandril::extensions::ZuvoTandrilTraceModule;

namespace {

void logSystem(const std::string& line) {
  ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, line);
}

// The size is cut to whole pixels, and the fill has zero alpha, so what the border does not cover
// stays transparent.
std::shared_ptr<rt::native::NativeBitmap> strip(const rt::BitmapData& border, double w, double h,
                                                const rt::Matrix& m) {
  auto bitmap = std::make_shared<rt::BitmapData>(static_cast<int>(w), static_cast<int>(h), true, 0x00FFFFFF);
  bitmap->draw(border, m, true);
  return std::make_shared<rt::native::NativeBitmap>(bitmap, true);
}

}  // namespace

AddonsPreroll::~AddonsPreroll() {
  if (auto begun = _begun.lock()) tandril::screenTweens().killTweensOf(*begun);
  // A backdrop still shown belongs to its stage, which may be gone by now: only let go of it.
}

void AddonsPreroll::place(rt::native::NativeStage& stage, const std::shared_ptr<rt::BitmapData>& image,
                          const rt::Rectangle& r, bool noBorder, const rt::Rectangle& resolution, bool barVisible) {
  double iw = image->width(), ih = image->height();
  if (iw != resolution.width || ih != resolution.height)
    logSystem("Preroll screen has difference resolution by game's resolution");
  // Covers the rectangle; in "no_border" fits inside it. Equal for the game's proportions.
  double kx = r.width / iw, ky = r.height / ih;
  // A 1000 x 500 picture in 800 x 600 has ratios 0.8 and 1.2. Covering takes 1.2 and gives 1200 x
  // 600, cut at the sides; fitting takes 0.8 and gives 800 x 400.
  double k = noBorder ? std::min(kx, ky) : std::max(kx, ky);
  auto bitmap = std::make_shared<rt::BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true,
                                                 0x00FFFFFF);
  // Scales first, then centres: 1200 pixels over 800 shift by -200, and 400 over 600 shift by
  // +100.
  rt::Matrix m = rt::Matrix::scaling(k, k).then(
      rt::Matrix::translation(-(iw * k - r.width) / 2, -(ih * k - r.height) / 2));
  bitmap->draw(*image, m, true);
  // The scaled copy is complete by now; the caller must not use the image afterwards.
  image->dispose();

  _picture = std::make_shared<rt::native::NativeBitmap>(bitmap, false);
  _picture->setPosition(r.x, r.y);
  stage.addChild(_picture);
  createBar(stage, barVisible);
}

void AddonsPreroll::createBar(rt::native::NativeStage& stage, bool visible) {
  auto bar = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
      tandril::depositary::SymbolLibrary::embedded().create("AssetFirstPreroll"));
  if (!bar) {
    // The picture still shows without a bar, and later progress calls return early.
    logSystem("Preroll screen without its bar: no symbol AssetFirstPreroll");
    return;
  }
  // "begun" moves inside a clip of its track, so that only the loaded share shows; it starts empty.
  if (rt::DisplayObjectPtr begun = bar->getChildByName("begun")) {
    // Measured in the bar's coordinates before the fill changes parent, so that the clip gets its
    // place and size.
    rt::Rectangle b = begun->getBounds(bar.get());
    auto track = std::make_shared<rt::native::NativeClip>(rt::Rectangle{TRACK_LEFT, b.y, b.width, b.height});
    // Remembered so that the clip takes the fill's old place in the drawing order.
    int index = bar->getChildIndex(begun.get());
    bar->removeChild(begun.get());
    track->addChild(begun);
    bar->addChildAt(track, index);
    // A fill 700 wide starts at 4 - 700 = -696, wholly left of the clip.
    begun->setX(TRACK_LEFT - begun->width());
    _begun = begun;
  }
  // Leaves 10 pixels on each side: a stage 1024 wide gives 1004 / 724, about 1.39.
  double scale = (stage.stageWidth() - 20) / BAR_WIDTH;
  bar->setScale(scale);
  // The height is read after scaling, so that the lower margin is 10 stage pixels.
  bar->setPosition(10, stage.stageHeight() - bar->height() - 10);
  bar->setVisible(visible);
  _bar = bar;
  stage.addChild(_bar);
}

rt::DisplayObjectPtr AddonsPreroll::begun() const { return _begun.lock(); }

void AddonsPreroll::progress(double share) {
  rt::DisplayObjectPtr begun = _begun.lock();
  if (!_bar || !begun) return;
  // With a width of 700, a share of 0.25 gives 4 - 525 = -521, and a share of 1 gives 4, the full
  // bar.
  double target = TRACK_LEFT - begun->width() * (1 - share);
  // The engine's overwrite takes "x" over from a running slide where it stands.
  tandril::screenTweens().to(*begun, 1, {{"x", target}},
                             rt::TweenOptions().ease("easeOutExpo").timeBased(true).owner(begun->lifeToken()));
}

void AddonsPreroll::layoutBorder(rt::native::NativeStage& stage, const std::shared_ptr<rt::BitmapData>& border,
                                 const rt::Rectangle& r) {
  double bw = border->width(), bh = border->height();
  std::shared_ptr<rt::native::NativeBitmap> a, b;
  // Side bands come first; top and bottom bands are made only when these are not.
  if (r.x > 0 && bh > 0) {
    double k = r.height / bh;
    a = strip(*border, r.x, r.height, rt::Matrix::scaling(k, k));
    // With a scaled border 300 wide and a band of 100, the shift is -200, so the left band shows
    // the border's last 100 pixels and the right band its first 100.
    b = strip(*border, r.x, r.height, rt::Matrix::scaling(k, k).then(rt::Matrix::translation(-(bw * k - r.x), 0)));
    a->setPosition(r.x + r.width, 0);
    b->setPosition(0, 0);
  } else if (r.y > 0 && bw > 0) {
    double k = r.width / bw;
    a = strip(*border, r.width, r.y, rt::Matrix::scaling(k, k));
    b = strip(*border, r.width, r.y, rt::Matrix::scaling(k, k).then(rt::Matrix::translation(0, -(bh * k - r.y))));
    a->setPosition(0, r.y + r.height);
    b->setPosition(0, 0);
  }
  // Released even when no strip was made.
  border->dispose();
  for (auto& s : {a, b}) {
    if (!s) continue;
    stage.addChild(s);
    _arrStrips.push_back(s);
  }
}

void AddonsPreroll::clear(rt::Stage* keepOn, const rt::Rectangle& resolution) {
  // Without a picture there is nothing to clear, so a repeated call leaves an existing backdrop
  // alone.
  if (!_picture) return;
  try {
    _picture->removeFromParent();
    // The slide is stopped before the bar and its children are released.
    if (auto begun = _begun.lock()) tandril::screenTweens().killTweensOf(*begun);
    if (_bar) _bar->removeFromParent(true);
    // The size checks also protect the divisions below from zero.
    if (keepOn && _picture->texture() && _picture->width() > 0 && _picture->height() > 0) {
      // The picture covers the full-screen viewport, which is where the GPU stage draws the game's rectangle.
      dropBackdrop();
      _backdrop = std::make_shared<rt::Image>(_picture->texture());
      _backdrop->setTouchable(false);
      _backdrop->setPosition(resolution.x, resolution.y);
      // A picture 2048 wide over a game 1024 wide is scaled by 0.5.
      _backdrop->setScaleX(resolution.width / _picture->width());
      _backdrop->setScaleY(resolution.height / _picture->height());
      keepOn->addChildAt(_backdrop, 0);
      // The backdrop draws from this picture's texture, so the picture must outlive it.
      _kept = _picture;
    } else {
      _picture->dispose();
    }
  } catch (const std::exception& e) {
    ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "clearPreroll", e.what());
  }
  // Reached after a caught exception too, so that the object no longer counts as placed.
  _picture.reset();
  _bar.reset();
  _begun.reset();
}

void AddonsPreroll::dropBackdrop() {
  // The backdrop goes before the picture that owns its texture. With neither present, nothing
  // happens.
  if (_backdrop) _backdrop->removeFromParent(true);
  if (_kept) _kept->dispose();
  _backdrop.reset();
  _kept.reset();
}

/*
 * Builds a clickable logo in two stages. First create allocates the button and attaches any
 * prepared clip, then construct runs the virtual ini, which places the button, and afterwards
 * hooks the click. A subclass's ini must therefore have set btn_logo by the time it returns, or no
 * click listener is added.
 */
#include "api/gui/AssetButton.h"

#include "api/TelvassoApi.h"
#include "api/TelvassoApiLinks.h"
#include "runtime/native/NativeStage.h"

namespace api::gui {

AssetStateButton::AssetStateButton(rt::DisplayObjectPtr up, rt::DisplayObjectPtr over, rt::DisplayObjectPtr down,
                                   rt::DisplayObjectPtr hit)
    : upState(std::move(up)), overState(std::move(over)), downState(std::move(down)), hitTestState(std::move(hit)) {
  if (upState) addChild(upState);
  setUseHandCursor(true);
}

std::shared_ptr<AssetButton> AssetButton::create(const std::shared_ptr<rt::DisplayObjectContainer>& container, double x,
                                                 double y, double scale, const rt::DisplayObjectPtr& prepared) {
  std::shared_ptr<AssetButton> button(new AssetButton());
  if (prepared) {
    prepared->setName("btn_logo");
    button->addChild(prepared);
    button->btn_logo = prepared;
  }
  button->construct(container, x, y, scale);
  return button;
}

void AssetButton::construct(const std::shared_ptr<rt::DisplayObjectContainer>& container, double x, double y,
                            double scale) {
  container_ = container;
  x_ = x, y_ = y, scale_ = scale;
  ini();
  if (btn_logo) {
    // The listener holds the button weakly, because the button owns btn_logo and btn_logo keeps
    // the listener; a shared pointer here would form a cycle.
    std::weak_ptr<AssetButton> weak = std::static_pointer_cast<AssetButton>(shared_from_this());
    btn_logo->addEventListener(rt::native::NativeStage::CLICK, [weak](rt::Event&) {
      if (auto b = weak.lock()) b->handlerOnClick();
    });
  }
}

void AssetButton::ini() {
  auto container = container_.lock();
  // The container is held weakly and may be absent or gone; position and scale are then left
  // unapplied.
  if (!container) return;
  try {
    container->addChild(shared_from_this());
    setX(x_);
    setY(y_);
    setScaleX(scale_);
    setScaleY(scale_);
  } catch (...) {
    // The container refused the button: ignored.
  }
}

void AssetButton::validate() { dispatchEventWith(VALIDATE); }

void AssetButton::handlerOnClick() { TelvassoApi::navigateTo(TelvassoApiLinks::TO_PORTAL_BY_LOGO); }

}  // namespace api::gui

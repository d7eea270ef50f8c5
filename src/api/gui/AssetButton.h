#pragma once
// The portal's ready-made buttons for a game in a web page with the engine
// loaded. Each takes its look from the engine or from a library skin, asks
// the engine whether it is shown, and calls one facade operation on a click.
// Construction throws while no engine is loaded (the skin request fails).
#include <memory>
#include <string>

#include "api/Value.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace api::gui {

// The clickable part: up, over, down and hit states (the up state is shown).
class AssetStateButton : public rt::Sprite {
 public:
  AssetStateButton(rt::DisplayObjectPtr up, rt::DisplayObjectPtr over, rt::DisplayObjectPtr down,
                   rt::DisplayObjectPtr hit);
  rt::DisplayObjectPtr upState, overState, downState, hitTestState;
};

class AssetButton : public rt::Sprite {
 public:
  static constexpr const char* VALIDATE = "validate";

  // Used directly it builds nothing: its clip must already hold a native
  // button named "btn_logo" (added by `prepare` before construction ends).
  static std::shared_ptr<AssetButton> create(const std::shared_ptr<rt::DisplayObjectContainer>& container = nullptr,
                                             double x = 0, double y = 0, double scale = 1,
                                             const rt::DisplayObjectPtr& prepared = nullptr);

  rt::DisplayObjectPtr btn_logo;

  // Builds and places the button; subclasses build their skin first.
  virtual void ini();
  // Raises "validate" on the button; its listeners run at once.
  void validate();
  // The click's action (also callable directly).
  virtual void handlerOnClick();

  std::weak_ptr<rt::DisplayObjectContainer> container() const { return container_; }

 protected:
  AssetButton() = default;
  // Keeps the common arguments, runs `ini` and listens to clicks.
  void construct(const std::shared_ptr<rt::DisplayObjectContainer>& container, double x, double y, double scale);

 private:
  std::weak_ptr<rt::DisplayObjectContainer> container_;
  double x_ = 0, y_ = 0, scale_ = 1;
};

}  // namespace api::gui

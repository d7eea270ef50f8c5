#pragma once
// An object with a view. The state's view places the view on the object every
// frame: at the registration point ("center" or "topLeft"), moved by the
// offsets (mirrored with the view), turned by the rotation, scrolled by the
// camera times the parallax.
#include <string>

#include "engine/core/GameObject.h"
#include "runtime/display/DisplayObject.h"

namespace engine {

class SpriteObject : public GameObject {
 public:
  using GameObject::GameObject;

  const rt::DisplayObjectPtr& view() const { return view_; }
  void setView(rt::DisplayObjectPtr view);

  const std::string& registration() const { return registration_; }
  void setRegistration(std::string r) { registration_ = std::move(r); }
  double offsetX() const { return offsetX_; }
  void setOffsetX(double v) { offsetX_ = v; }
  double offsetY() const { return offsetY_; }
  void setOffsetY(double v) { offsetY_ = v; }
  double parallaxX() const { return parallaxX_; }
  void setParallaxX(double v) { parallaxX_ = v; }
  double parallaxY() const { return parallaxY_; }
  void setParallaxY(double v) { parallaxY_ = v; }
  // Mirrors the view horizontally.
  bool inverted() const { return inverted_; }
  void setInverted(bool on) { inverted_ = on; }
  bool touchable() const { return touchable_; }
  virtual void setTouchable(bool on);
  bool visible() const { return visible_; }
  void setVisible(bool on);
  // The view name a record gave ("view"); classes that make their own picture ignore it.
  const std::string& viewName() const { return viewName_; }

  bool setProperty(const std::string& key, const rt::Record& value) override;

 protected:
  void destroy() override;
  void leavePlay() override;
  void returnToPlay() override;

 private:
  rt::DisplayObjectPtr view_;
  std::string registration_ = "center";
  std::string viewName_;
  double offsetX_ = 0, offsetY_ = 0, parallaxX_ = 1, parallaxY_ = 1;
  bool inverted_ = false;
  bool touchable_ = false;
  bool visible_ = true;
};

}  // namespace engine

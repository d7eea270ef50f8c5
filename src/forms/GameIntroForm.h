#pragma once
// The intro: a picture taller than the screen scrolls up by itself and can be
// dragged and flung; continue leads to level selection, back to the main menu.
#include <memory>

#include "runtime/display/Point.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace forms {

class GameIntroForm : public tandril::forms::ZuvoTandrilGameFrameworkAbstractForm {
 public:
  // The scrolling picture (null when the template has no "bg").
  const rt::ImagePtr& introPicture() const { return _mcIntro; }
  // Keeps a picture y between the one that shows its lower edge at the screen's and 0.
  double chech(double y) const;

 protected:
  void formOpened() override;
  void formAction(const std::string& value) override;
  void formClosed() override;

 private:
  void handlerTouch(rt::Event& event);

  rt::ImagePtr _mcIntro;
  rt::Point _p;   // y: the drag offset, touch y minus picture y
  rt::Point _p0;  // y: the last touch y
  rt::Point _p1;  // y: the touch y before it
  std::weak_ptr<rt::DisplayObject> _stage;
  rt::ListenerId _touchListener = 0;
};

}  // namespace forms

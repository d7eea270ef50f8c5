/*
 * Runs a screen from construction to disposal. `ini` builds the layers and elements, announces the
 * screen, and only then listens for other screens, viewport changes and, on a web page, native
 * clicks. Button presses from either source meet in `action`. Both ways out, `close` and the
 * opening of another screen that is not a popup, end in `dispodeForm`, which does its work once.
 * Deferred callbacks hold a life token and test it first, because they may fire after the screen
 * is gone.
 */
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/native/NativeStage.h"
#include "runtime/render/Renderer.h"
#include "tandril/ScreenTweens.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormEvent.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormManager.h"

namespace tandril::forms {

using Event = ZuvoTandrilGameFrameworkEvent;

namespace {

template <typename T>
std::shared_ptr<T> findByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name,
                              const char* lookup) {
  for (auto& element : list)
    if (element && element->name() == name) return element;
  // A miss is logged under the public method's name and gives null, so callers must test the
  // result.
  ZuvoTandrilGameFramework::instance().log(std::string("Error. ") + lookup + ". '" + name +
                                           "' is not exist on form. Check asset file");
  return nullptr;
}

void takeOff(const rt::DisplayObjectPtr& object) {
  if (object && object->parent()) object->removeFromParent();
}

}  // namespace

bool ZuvoTandrilGameFrameworkAbstractForm::webPage() const { return ZuvoTandrilGameFramework::instance().isBrowser(); }

void ZuvoTandrilGameFrameworkAbstractForm::ini(ContainerPtr formLayer, structure::FormStructurePtr definition,
                                               rt::Record params) {
  auto& framework = ZuvoTandrilGameFramework::instance();
  // Listeners and hooks called below could release the last outside owner; this reference keeps
  // the screen alive until `ini` returns.
  auto keep = self();
  _formStructure = std::move(definition);
  _spFormContainer = std::move(formLayer);
  _formParams = std::move(params);
  _spFormContainerBelow = std::make_shared<rt::Sprite>();
  _spGameContainer = std::make_shared<rt::Sprite>();
  _spFormContainerAbove = std::make_shared<rt::Sprite>();
  addChild(_spFormContainerBelow);
  addChild(_spGameContainer);
  addChild(_spFormContainerAbove);

  loadTemplate();
  if (!_formStructure->music().empty()) ZuvoTandrilGameFrameworkFormAssets::instance().playMusic(_formStructure->music());
  iniFormElements();
  // Runs after the elements are built, because the popup's pivot is computed from their bounds.
  if (_formStructure->popup()) openPopup();

  if (_spFormContainer) _spFormContainer->addChild(self());
  if (rt::Renderer* renderer = framework.tandril())
    for (auto& movie : _arrMovies) renderer->stage().animationClock().add(movie);

  // Announced before this screen adds its own FORM_OPEN listener further down. The other way
  // round, a screen that is not a popup would receive its own event and dispose itself.
  ZuvoTandrilGameFrameworkFormEvent opened(Event::FORM_OPEN, _formStructure, {{"name", _formStructure->name()}});
  framework.dispatchEvent(opened);
  dispatchEventWith(Event::FORM_OPEN);
  formOpened();
  // A listener or hook may already have disposed the screen. Listeners added after that would stay
  // registered, since `dispodeForm` does not run its cleanup twice.
  if (_bFormDisposed) return;

  watchViewPort();
  rt::LifeToken token = lifeToken();
  _formOpenListener = framework.addEventListener(Event::FORM_OPEN, [this, token](rt::Event& e) {
    if (!token.expired()) handlerOtherFormOpen(e);
  });
  if (webPage()) {
    if (rt::Renderer* renderer = framework.tandril()) {
      rt::native::NativeStage& stage = renderer->nativeStage();
      _nativeStage = stage.self();
      _nativeClickListener = stage.addEventListener(rt::native::NativeStage::CLICK, [this, token](rt::Event& e) {
        if (!token.expired()) handlerNativeClick(e);
      });
    }
  }
  formConstructed();
}

// A resize or a refit after activation moves the visible edges while the screen is open.
void ZuvoTandrilGameFrameworkAbstractForm::watchViewPort() {
  rt::Renderer* renderer = ZuvoTandrilGameFramework::instance().tandril();
  // A screen without anchored elements has nothing to place again, so it takes no slot. This
  // relies on the elements being built before the call.
  if (!renderer || _arrAnchored.empty()) return;
  rt::LifeToken token = lifeToken();
  _viewPortSlot = renderer->viewPortChanged().add([this, token] {
    if (!token.expired() && !_bFormDisposed) anchorAll();
  });
}

rt::ButtonPtr ZuvoTandrilGameFrameworkAbstractForm::getFormButtonByName(const std::string& name) const {
  return findByName(_arrButtons, name, "getFormButtonByName");
}
rt::ImagePtr ZuvoTandrilGameFrameworkAbstractForm::getFormImageByName(const std::string& name) const {
  return findByName(_arrSprites, name, "getFormImageByName");
}
rt::MovieClipPtr ZuvoTandrilGameFrameworkAbstractForm::getFormMovieByName(const std::string& name) const {
  return findByName(_arrMovies, name, "getFormMovieByName");
}
rt::TextFieldPtr ZuvoTandrilGameFrameworkAbstractForm::getFormTextFieldByName(const std::string& name) const {
  return findByName(_arrTextFields, name, "getFormtextByName");
}

ui::MultilanguageButtonPtr ZuvoTandrilGameFrameworkAbstractForm::getFormMultilanguageButtonByName(
    const std::string& name) const {
  return findByName(_arrMultilanguageButtons, name, "getFormMultilanguageButtonByName");
}

ui::MultilanguageTextFieldPtr ZuvoTandrilGameFrameworkAbstractForm::getFormMultilanguageTextFieldByName(
    const std::string& name) const {
  // The wrapper is found by its text field's index: `iniFormElement` pushes to both lists
  // together, and they must stay parallel.
  for (std::size_t i = 0; i < _arrTextFields.size() && i < _arrMultilanguageTextFields.size(); ++i)
    if (_arrTextFields[i]->name() == name) return _arrMultilanguageTextFields[i];
  ZuvoTandrilGameFramework::instance().log("Error. getFormMultilanguageTextFieldByName. '" + name +
                                           "' is not exist on form. Check asset file");
  return nullptr;
}

void ZuvoTandrilGameFrameworkAbstractForm::addButtonListeners(const rt::ButtonPtr& button,
                                                              const structure::FormItem& item) {
  std::vector<rt::ListenerId> ids;
  rt::LifeToken token = lifeToken();
  if (auto sound = item.sound()) {
    ids.push_back(button->addEventListener(rt::Button::TRIGGERED, [sound = *sound, token](rt::Event&) {
      if (!token.expired()) ZuvoTandrilGameFrameworkFormAssets::instance().playSound(sound);
    }));
  }
  // On a web page the press arrives through `handlerNativeClick` instead, so listening here as
  // well could run the action twice.
  if (!webPage()) {
    std::string name = button->name();
    ids.push_back(button->addEventListener(rt::Button::TRIGGERED, [this, name, token](rt::Event&) {
      if (!token.expired() && !_bFormDisposed) action(name);
    }));
  }
  // Pushed even when empty (a web page button without a sound), so that index i here still belongs
  // to button i.
  _arrButtonListeners.push_back(std::move(ids));
}

void ZuvoTandrilGameFrameworkAbstractForm::removeButtonListeners() {
  // An id is removed from the button that issued it, hence the walk by index. The list is cleared
  // afterwards, so the second call, from `dispodeForm` after `close`, finds nothing to do.
  for (std::size_t i = 0; i < _arrButtons.size() && i < _arrButtonListeners.size(); ++i)
    for (rt::ListenerId id : _arrButtonListeners[i]) _arrButtons[i]->removeEventListener(rt::Button::TRIGGERED, id);
  _arrButtonListeners.clear();
}

void ZuvoTandrilGameFrameworkAbstractForm::action(const std::string& value) {
  // A listener of this event can close the screen before the hook runs, so an override of
  // `formAction` should not assume it is still open.
  dispatchEventWith(Event::FORM_ACTION, false, {{"value", value}});
  formAction(value);
}

void ZuvoTandrilGameFrameworkAbstractForm::openPopup() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  const rt::Rectangle& resolution = framework.resolution();
  _spBackground = std::make_shared<rt::Quad>(resolution.width, resolution.height, _formStructure->popup_bg_color());
  _spBackground->setAlpha(0);
  // Placed at index 0 to lie under the layers, and added before the bounds are taken, so the
  // full-screen quad counts in them.
  addChildAt(_spBackground, 0);

  rt::Rectangle bounds = getBounds(this);
  // The pivot moves to the centre so that scaling grows from there, and the same amount is added
  // to the position to keep the picture in place. Bounds from 0 with width 800 give pivot 400, and
  // x grows by 400.
  setPivotX(bounds.x + bounds.width / 2);
  setPivotY(bounds.y + bounds.height / 2);
  setX(x() + pivotX());
  setY(y() + pivotY());

  rt::TweenEngine& tweens = screenTweens();
  // With more than one popup counted, the background stays at alpha 0, so stacked popups do not
  // darken the screen further.
  if (ZuvoTandrilGameFrameworkFormManager::popupsAmount <= 1)
    tweens.to(*_spBackground, 30, {{"alpha", _formStructure->popup_bg_alpha()}},
              rt::TweenOptions().delay(20).ease("easeOutSine"));
  if (_formStructure->popup_tween() == "bottom") {
    // The resting position, pivot shift included, must be read before the popup is moved to its
    // starting point.
    double shownY = y();
    setY(resolution.height);
    tweens.to(*this, 30, {{"y", shownY}}, rt::TweenOptions().ease("easeOutQuint"));
  } else {
    setScale(0);
    tweens.to(*this, 30, {{"scaleX", 1.0}, {"scaleY", 1.0}}, rt::TweenOptions().ease("easeOutBack"));
  }
}

void ZuvoTandrilGameFrameworkAbstractForm::close(rt::Record value) {
  // A repeated call during the closing animation is ignored, and its value is dropped in favour of
  // the first one.
  if (_bFormDisposed || _bClosing) return;
  _bClosing = true;
  // Trigger listeners go now instead of waiting for `dispodeForm`, so a button pressed while the
  // popup animates out starts no action.
  if (!webPage()) removeButtonListeners();
  if (_formStructure->popup())
    closePopup(std::move(value));
  else
    dispodeForm(std::move(value));
}

void ZuvoTandrilGameFrameworkAbstractForm::closePopup(rt::Record value) {
  rt::TweenEngine& tweens = screenTweens();
  // The opening tweens may still be running and would write the same alpha, position and scale as
  // the closing ones.
  tweens.killTweensOf(*_spBackground);
  tweens.killTweensOf(*this);
  rt::LifeToken token = lifeToken();
  // The second stage: the popup itself moves or shrinks away, and the end of that tween disposes
  // the screen. The flag is tested because another screen may have disposed this one during the
  // background fade.
  auto leave = [this, token, value] {
    if (token.expired() || _bFormDisposed) return;
    auto done = [this, token, value] {
      if (!token.expired()) dispodeForm(value);
    };
    rt::TweenOptions options = rt::TweenOptions().onComplete(done);
    if (_formStructure->popup_tween() == "bottom") {
      double height = ZuvoTandrilGameFramework::instance().resolution().height;
      screenTweens().to(*this, 15, {{"y", height}}, options.ease("easeInQuart"));
    } else {
      screenTweens().to(*this, 15, {{"alpha", 0.0}, {"scaleX", 0.5}, {"scaleY", 0.5}},
                        options.ease("easeInOutBack"));
    }
  };
  // A background still at alpha 0 has nothing to fade, so the exit starts at once. This covers
  // stacked popups and a popup closed before its delayed fade-in began.
  if (_spBackground->alpha() > 0)
    tweens.to(*_spBackground, 15, {{"alpha", 0.0}}, rt::TweenOptions().ease("easeInOutBack").onComplete(leave));
  else
    leave();
}

void ZuvoTandrilGameFrameworkAbstractForm::handlerOtherFormOpen(rt::Event& event) {
  auto* opened = ZuvoTandrilGameFrameworkFormEvent::from(event);
  // A popup opening on top leaves this screen alone. Anything else disposes it immediately, with a
  // null value and no closing animation, even when this screen is a popup.
  if (opened && opened->structure && !opened->structure->popup()) dispodeForm();
}

void ZuvoTandrilGameFrameworkAbstractForm::handlerNativeClick(rt::Event& event) {
  // Screens below the top one are not activated, so a click does not fall through to them.
  if (!_bActivated || _bFormDisposed || !event.data.is_object()) return;
  auto& framework = ZuvoTandrilGameFramework::instance();
  rt::Renderer* renderer = framework.tandril();
  if (!renderer) return;
  const rt::Rectangle& v = renderer->viewPort();
  const rt::Rectangle& resolution = framework.resolution();
  if (v.width <= 0 || v.height <= 0) return;
  double clickX = event.data.value("stageX", 0.0);
  double clickY = event.data.value("stageY", 0.0);
  // Maps the click from viewport to resolution units. With the viewport at x 100 and 800 wide and
  // a resolution width of 1600, a click at 500 gives (500 - 100) * 1600 / 800 = 800.
  double x = (clickX - v.x) * resolution.width / v.width;
  double y = (clickY - v.y) * resolution.height / v.height;
  for (auto& button : _arrButtons) {
    // Where buttons overlap, building order decides which one takes the click.
    if (!button->visible() || !button->getBounds(nullptr).contains(x, y)) continue;
    action(button->name());
    // The loop must end here: the action may have disposed the screen and cleared the list being
    // walked.
    return;
  }
}

void ZuvoTandrilGameFrameworkAbstractForm::dispodeForm(rt::Record value) {
  if (_bFormDisposed) return;
  // Set before any event goes out, so a nested call from a listener or hook returns at once. The
  // reference taken next keeps the object alive when its parent lets go of it.
  _bFormDisposed = true;
  auto keep = self();
  auto& framework = ZuvoTandrilGameFramework::instance();

  framework.removeEventListener(Event::FORM_OPEN, _formOpenListener);
  if (auto stage = _nativeStage.lock()) stage->removeEventListener(rt::native::NativeStage::CLICK, _nativeClickListener);

  if (rt::Renderer* renderer = framework.tandril()) {
    // The clock received these movies in `ini` and must drop them before they are disposed below.
    for (auto& movie : _arrMovies) renderer->stage().animationClock().remove(movie.get());
    renderer->viewPortChanged().remove(_viewPortSlot);
  }
  _arrAnchored.clear();

  removeButtonListeners();
  auto drop = [](auto& list) {
    for (auto& element : list) {
      // Each element leaves its layer first, so the layers disposed later no longer hold it.
      takeOff(element);
      element->dispose();
    }
    list.clear();
  };
  drop(_arrButtons);
  drop(_arrSprites);
  drop(_arrMovies);
  drop(_arrTextFields);

  _virtualTemplate.reset();

  for (auto& layer : {_spFormContainerAbove, _spFormContainerBelow}) {
    takeOff(layer);
    layer->dispose();
  }
  if (_spBackground) {
    screenTweens().killTweensOf(*_spBackground);
    takeOff(_spBackground);
    _spBackground->dispose();
  }
  if (parent()) removeFromParent();

  for (auto& wrapper : _arrMultilanguageButtons) wrapper->dispose();
  for (auto& wrapper : _arrMultilanguageTextFields) wrapper->dispose();
  _arrMultilanguageButtons.clear();
  _arrMultilanguageTextFields.clear();
  _spFormContainer.reset();

  // By now the element lists are empty, but the definition, the params and the game container are
  // still there for close listeners and `formClosed`. They must not be released any earlier, as
  // the event itself carries the definition.
  ZuvoTandrilGameFrameworkFormEvent closed(Event::FORM_CLOSE, _formStructure,
                                           {{"name", _formStructure->name()}, {"value", value}});
  framework.dispatchEvent(closed);
  dispatchEventWith(Event::FORM_CLOSE);
  formClosed();

  _formStructure.reset();
  takeOff(_spGameContainer);
  _spGameContainer->dispose();
  dispose();
}

}  // namespace tandril::forms

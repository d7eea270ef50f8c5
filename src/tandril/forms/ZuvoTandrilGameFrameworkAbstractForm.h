#pragma once
// The base of every screen. A screen is made by `create`: the object is
// constructed first, then `ini` builds it from its definition and template
// (lower layer, game container, upper layer; for a popup a full-screen
// background and the opening animation), shows it, announces it on the hub,
// calls `formOpened`, and only then `formConstructed`, the subclass's own
// construction. A screen that is not a popup closes every other open screen
// when it opens; a popup leaves by `close`. Elements anchored to a visible
// edge are placed again whenever the renderer's viewport changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Button.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkFormAssets.h"
#include "tandril/structure/FormStructure.h"
#include "tandril/ui/ZuvoTandrilGameMultilanguageButton.h"
#include "tandril/ui/ZuvoTandrilGameMultilanguageTextField.h"

namespace tandril::forms {

class ZuvoTandrilGameFrameworkAbstractForm : public rt::Sprite {
 public:
  using ContainerPtr = std::shared_ptr<rt::DisplayObjectContainer>;

  template <typename T = ZuvoTandrilGameFrameworkAbstractForm>
  static std::shared_ptr<T> create(ContainerPtr formLayer, structure::FormStructurePtr definition,
                                   rt::Record params = nullptr) {
    auto form = std::make_shared<T>();
    form->ini(std::move(formLayer), std::move(definition), std::move(params));
    return form;
  }

  // Builds, shows and announces the screen, then runs formOpened and formConstructed.
  void ini(ContainerPtr formLayer, structure::FormStructurePtr definition, rt::Record params = nullptr);

  const structure::FormStructurePtr& formStructure() const { return _formStructure; }
  // The params given to the request (null when it had none).
  const rt::Record& formParams() const { return _formParams; }
  const std::shared_ptr<rt::Sprite>& gameContainer() const { return _spGameContainer; }
  const std::shared_ptr<rt::Sprite>& formContainerAbove() const { return _spFormContainerAbove; }
  const std::shared_ptr<rt::Sprite>& formContainerBelow() const { return _spFormContainerBelow; }
  const std::vector<rt::ButtonPtr>& formButtons() const { return _arrButtons; }
  const std::vector<rt::ImagePtr>& formSprites() const { return _arrSprites; }
  const std::vector<rt::MovieClipPtr>& formMovies() const { return _arrMovies; }
  const std::vector<rt::TextFieldPtr>& formTextFields() const { return _arrTextFields; }
  const VirtualTemplatePtr& virtualTemplate() const { return _virtualTemplate; }
  const VirtualTemplatePtr& virualTemplate() const { return _virtualTemplate; }
  // The popup's background (null for other screens).
  const rt::QuadPtr& popupBackground() const { return _spBackground; }

  // The first element of that name in building order; null (logged) when none.
  rt::ButtonPtr getFormButtonByName(const std::string& name) const;
  rt::ImagePtr getFormImageByName(const std::string& name) const;
  rt::MovieClipPtr getFormMovieByName(const std::string& name) const;
  rt::TextFieldPtr getFormTextFieldByName(const std::string& name) const;
  ui::MultilanguageButtonPtr getFormMultilanguageButtonByName(const std::string& name) const;
  ui::MultilanguageTextFieldPtr getFormMultilanguageTextFieldByName(const std::string& name) const;

  // The text field of a template text node, with the item's caption and font when given.
  static rt::TextFieldPtr getTextFieldByVirtualObject(const VirtualNode& node,
                                                      const structure::FormItem* item = nullptr);

  // Set by the form manager: true on the top screen of its stack.
  void activate(bool on) { _bActivated = on; }
  bool activated() const { return _bActivated; }
  // Closes the screen (a popup after its closing animation); the value travels in the close event.
  void close(rt::Record value = nullptr);
  bool isFormDisposed() const { return _bFormDisposed; }

 protected:
  // Hooks, empty here.
  virtual void formOpened() {}
  virtual void formAction(const std::string& value) { (void)value; }
  virtual void formClosed() {}
  // The subclass's own construction; runs after formOpened.
  virtual void formConstructed() {}

  // A button acted: "game_form_action" on the screen, then formAction.
  void action(const std::string& value);

 private:
  bool webPage() const;
  void loadTemplate();
  void iniFormElements();
  void iniFormElement(const VirtualNode& node, const structure::FormItem& item);
  void placeElement(const rt::DisplayObjectPtr& element, const VirtualNode& node,
                    const structure::FormItem& item);
  // An element with its distances from the visible edges, as its item gives them.
  struct Anchored {
    std::weak_ptr<rt::DisplayObject> element;
    std::optional<double> top, bottom, left, right;
  };
  static void anchor(rt::DisplayObject& element, const Anchored& edges);
  void anchorAll();
  void watchViewPort();
  void addButtonListeners(const rt::ButtonPtr& button, const structure::FormItem& item);
  void removeButtonListeners();
  void openPopup();
  void closePopup(rt::Record value);
  void handlerOtherFormOpen(rt::Event& event);
  void handlerNativeClick(rt::Event& event);
  void dispodeForm(rt::Record value = nullptr);

  structure::FormStructurePtr _formStructure;
  ContainerPtr _spFormContainer;
  rt::Record _formParams;
  VirtualTemplatePtr _virtualTemplate;
  std::shared_ptr<rt::Sprite> _spFormContainerBelow;
  std::shared_ptr<rt::Sprite> _spGameContainer;
  std::shared_ptr<rt::Sprite> _spFormContainerAbove;
  rt::QuadPtr _spBackground;
  std::vector<rt::ImagePtr> _arrSprites;
  std::vector<rt::MovieClipPtr> _arrMovies;
  std::vector<rt::ButtonPtr> _arrButtons;
  std::vector<rt::TextFieldPtr> _arrTextFields;
  std::vector<ui::MultilanguageButtonPtr> _arrMultilanguageButtons;
  std::vector<ui::MultilanguageTextFieldPtr> _arrMultilanguageTextFields;
  // Trigger listeners of each button, in the order of _arrButtons.
  std::vector<std::vector<rt::ListenerId>> _arrButtonListeners;
  std::vector<Anchored> _arrAnchored;
  rt::SlotId _viewPortSlot = 0;
  rt::ListenerId _formOpenListener = 0;
  rt::ListenerId _nativeClickListener = 0;
  std::weak_ptr<rt::DisplayObject> _nativeStage;
  bool _bActivated = false;
  bool _bClosing = false;
  bool _bFormDisposed = false;
};

using FormPtr = std::shared_ptr<ZuvoTandrilGameFrameworkAbstractForm>;

}  // namespace tandril::forms

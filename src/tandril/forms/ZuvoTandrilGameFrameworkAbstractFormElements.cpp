// Building a screen's elements from its template: one element per definition
// item, by the kind of the template node, placed at the node or against a
// visible edge of the screen.
#include <cmath>
#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace tandril::forms {

using depositary::virtual_::VirtualDisplayObject;

namespace {

// Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

// The node's top-left corner, or its registration point where the corner is not a number.
double corner(double dx, double registration) { return roundHalfUp(std::isnan(dx) ? registration : dx); }

}  // namespace

// Chooses the node in which elements are looked up: the template's child "form", or the whole tree
// when there is no such child. Without a tree `_virtualTemplate` stays null and `iniFormElements`
// builds nothing.
void ZuvoTandrilGameFrameworkAbstractForm::loadTemplate() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  VirtualTemplatePtr tree =
      ZuvoTandrilGameFrameworkFormAssets::instance().getVirtualDisplayObjectByName(_formStructure->asset());
  if (!tree) {
    framework.log("Error ZuvoTandrilGameFrameworkAbstractForm: Virtual Display Object '" +
                  _formStructure->mainClass() + "' is not exist");
    return;
  }
  _virtualTemplate = tree->getChildrenByName("form");
  if (!_virtualTemplate) {
    framework.log("Error ZuvoTandrilGameFrameworkAbstractForm: In virtual class '" + _formStructure->mainClass() +
                  "' movie 'form' is not exist");
    _virtualTemplate = tree;
  }
}

void ZuvoTandrilGameFrameworkAbstractForm::iniFormElements() {
  auto& framework = ZuvoTandrilGameFramework::instance();
  if (!_virtualTemplate) {
    framework.log("Warning. Structure don't exist");
    return;
  }
  // The definition drives the loop, so a template node without an item is not built, and an item
  // without a node is skipped. Item order becomes the order of the element lists and of the
  // children within a layer.
  for (const structure::FormItem& item : _formStructure->structure()) {
    VirtualTemplatePtr node = _virtualTemplate->getChildrenByName(item.name());
    if (!node) {
      framework.log("Warning. Structure '[object VirtualDisplayObject]' don't have '" + item.name() + "' ");
      continue;
    }
    iniFormElement(*node, item);
  }
  // The template's own offset goes to the three layers, so element positions stay relative to it.
  // NaN counts as 0.
  double x = _virtualTemplate->x(), y = _virtualTemplate->y();
  for (auto& layer : {_spFormContainerBelow, _spGameContainer, _spFormContainerAbove})
    layer->setPosition(std::isnan(x) ? 0 : x, std::isnan(y) ? 0 : y);
}

rt::TextFieldPtr ZuvoTandrilGameFrameworkAbstractForm::getTextFieldByVirtualObject(const VirtualNode& node,
                                                                                  const structure::FormItem* item) {
  auto pick = [](const auto& given, auto fallback) { return given ? *given : fallback; };
  // Only the presence of the item's caption is tested, so an empty caption still replaces the
  // node's text.
  std::string text = item && item->caption() ? *item->caption() : node.text().value_or("");
  std::string fontName = item ? pick(item->fontName(), node.fontName()) : node.fontName();
  double fontSize = item ? pick(item->fontSize(), node.fontSize()) : node.fontSize();
  double nodeColor = node.fontColor();
  // NaN is caught first because casting it to an integer is undefined. The mask keeps the low 24
  // bits: 0xFF336699 becomes 0x336699.
  std::uint32_t color = std::isnan(nodeColor) ? 0 : static_cast<std::uint32_t>(nodeColor) & 0xFFFFFFu;
  if (item) color = pick(item->fontColor(), color);
  std::string align = item ? pick(item->fontAlign(), node.fontAlign()) : node.fontAlign();
  double w = std::isnan(node.width()) ? 0 : node.width();
  double h = std::isnan(node.height()) ? 0 : node.height();
  auto field = std::make_shared<rt::TextField>(w, h, text, fontName, std::isnan(fontSize) ? 12 : fontSize, color);
  field->setHAlign(rt::hAlignFromName(align.empty() ? "center" : align));
  field->setTouchable(false);
  return field;
}

void ZuvoTandrilGameFrameworkAbstractForm::iniFormElement(const VirtualNode& node, const structure::FormItem& item) {
  auto& assets = ZuvoTandrilGameFrameworkFormAssets::instance();
  rt::DisplayObjectPtr element;
  // A failure in one element is logged and ends here, so the remaining items are still built.
  try {
    if (node.type() == VirtualDisplayObject::TEXT) {
      auto field = getTextFieldByVirtualObject(node, &item);
      placeElement(field, node, item);
      _arrTextFields.push_back(field);
      _arrMultilanguageTextFields.push_back(
          std::make_shared<ui::ZuvoTandrilGameMultilanguageTextField>(field, item.uppercase()));
      return;
    }
    std::vector<rt::TexturePtr> textures;
    // Other node types leave the list empty and fall through to the error log at the end, as does
    // a class name that yields no textures.
    if (node.type() == VirtualDisplayObject::BUTTON || node.type() == VirtualDisplayObject::CLIP)
      textures = assets.getTextures(node.className());
    if (!textures.empty() && node.type() == VirtualDisplayObject::BUTTON) {
      bool twoStates = textures.size() > 1;
      auto button = std::make_shared<rt::Button>(textures[0], item.caption().value_or(""),
                                                 twoStates ? textures[1] : nullptr);
      // With a second texture the pressed state shows that texture at full size; with only one,
      // the button shrinks to 0.9 instead.
      button->setScaleWhenDown(twoStates ? 1 : 0.9);
      button->setUseHandCursor(true);
      button->setFontName(item.fontName().value_or(""));
      button->setFontColor(item.fontColor().value_or(0));
      // A size that is not given would make the label unreadable: the button's own size stays.
      if (auto size = item.fontSize(); size && *size > 0) button->setFontSize(*size);
      std::string align = item.fontAlign().value_or("");
      button->setTextHAlign(rt::hAlignFromName(align.empty() ? "center" : align));
      // Must precede `addButtonListeners`, which copies the button's name for the action handler;
      // the name is set here.
      placeElement(button, node, item);
      _arrButtons.push_back(button);
      addButtonListeners(button, item);
      _arrMultilanguageButtons.push_back(std::make_shared<ui::ZuvoTandrilGameMultilanguageButton>(button, item.uppercase()));
      return;
    }
    // Buttons with textures have returned above, so these are clips. The node's frame count, not
    // the number of textures, decides between a movie and a still image, which uses just the first
    // texture. A movie is not started here: `ini` adds it to the animation clock later.
    if (!textures.empty() && node.totalFrames() > 1) {
      auto movie = std::make_shared<rt::MovieClip>(textures, item.framerate());
      movie->setTouchable(false);
      placeElement(movie, node, item);
      _arrMovies.push_back(movie);
      return;
    }
    if (!textures.empty()) {
      auto image = std::make_shared<rt::Image>(textures[0]);
      image->setTouchable(false);
      placeElement(image, node, item);
      _arrSprites.push_back(image);
      return;
    }
    ZuvoTandrilGameFramework::instance().log("Error. iniFormElement. '" + node.className() +
                                             "' Error Initialise Form Element");
  } catch (const std::exception& error) {
    ZuvoTandrilGameFramework::instance().log(
        "Error. iniFormElement. '" + node.className() + "' Error Initialise Form Element", std::string(error.what()));
  }
}

void ZuvoTandrilGameFrameworkAbstractForm::placeElement(const rt::DisplayObjectPtr& element, const VirtualNode& node,
                                                        const structure::FormItem& item) {
  element->setName(node.name());
  // A corner of 7.5 gives 8; a NaN corner with registration point 12.4 gives 12.
  element->setPosition(corner(node.dxX(), node.x()), corner(node.dyY(), node.y()));
  // Scale comes before anchoring, because the bottom and right edges subtract the element's height
  // and width. A NaN scale leaves the element's own.
  if (!std::isnan(node.scaleX())) element->setScaleX(node.scaleX());
  if (!std::isnan(node.scaleY())) element->setScaleY(node.scaleY());

  Anchored edges{element, item.top(), item.bottom(), item.left(), item.right()};
  // Presence counts, not value: a distance of 0 still anchors the element to that edge and has it
  // placed again on viewport changes.
  if (edges.top || edges.bottom || edges.left || edges.right) {
    anchor(*element, edges);
    _arrAnchored.push_back(std::move(edges));
  }

  (item.below() ? _spFormContainerBelow : _spFormContainerAbove)->addChild(element);
}

// Bottom is applied after top and right after left, so they win.
void ZuvoTandrilGameFrameworkAbstractForm::anchor(rt::DisplayObject& element, const Anchored& edges) {
  // The edges are read anew on each call, so a moved viewport takes effect. With the visible
  // bottom at 768, a distance of 10 and a height of 58, y becomes 768 - 10 - 58 = 700.
  auto& platform = ZuvoTandrilGameFrameworkAddons::instance();
  if (edges.top) element.setY(roundHalfUp(platform.top() + *edges.top));
  if (edges.bottom) element.setY(roundHalfUp(platform.bottom() - *edges.bottom - element.height()));
  if (edges.left) element.setX(roundHalfUp(platform.left() + *edges.left));
  if (edges.right) element.setX(roundHalfUp(platform.right() - *edges.right - element.width()));
}

void ZuvoTandrilGameFrameworkAbstractForm::anchorAll() {
  // Each pass starts from the stored distances, not from the current position, so repeated calls
  // do not drift. The weak reference skips elements that are already gone.
  for (const Anchored& edges : _arrAnchored)
    if (auto element = edges.element.lock(); element && !element->disposed()) anchor(*element, edges);
}

}  // namespace tandril::forms

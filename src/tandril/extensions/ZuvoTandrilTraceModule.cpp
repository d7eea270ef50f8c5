#include "tandril/extensions/ZuvoTandrilTraceModule.h"

#include <algorithm>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TouchEvent.h"
#include "runtime/render/Renderer.h"

namespace tandril::extensions {

ZuvoTandrilTraceModule& ZuvoTandrilTraceModule::instance() {
  static ZuvoTandrilTraceModule module;
  return module;
}

void ZuvoTandrilTraceModule::enableCategory(const std::string& category) { _arrCategories.push_back(category); }

void ZuvoTandrilTraceModule::disableCategory(const std::string& category) {
  auto it = std::find(_arrCategories.begin(), _arrCategories.end(), category);
  if (it != _arrCategories.end()) _arrCategories.erase(it);
}

bool ZuvoTandrilTraceModule::isEnabled(const std::string& category) const {
  return std::find(_arrCategories.begin(), _arrCategories.end(), category) != _arrCategories.end();
}

void ZuvoTandrilTraceModule::logItems(const std::string& category, const std::vector<std::string>& values) {
  if (isEnabled(category)) {
    std::string line = category;
    for (auto& v : values) line += " " + v;
    rt::log(line);
  }
  if (category == CONSOLE && _txtLog) {
    std::string line = category;
    for (auto& v : values) line += "," + v;
    _txtLog->setText(_txtLog->text() + line + "\n");
  }
}

void ZuvoTandrilTraceModule::iniLogArea() {
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  rt::Renderer* renderer = addons.tandril();
  if (!renderer || _txtLog) return;
  _nLeft = addons.left();
  _nRight = addons.right();
  double width = _nRight - _nLeft, height = addons.bottom() - addons.top();
  _txtLog = std::make_shared<rt::TextField>(width - 20, height, "log");
  _txtLog->setAutoScale(false);
  _txtLog->setColor(0xFFFFFF);
  _spRect = std::make_shared<rt::Quad>(width, height, 0x000000);
  _spRect->setAlpha(0);
  renderer->stage().addChild(_spRect);
  renderer->stage().addChild(_txtLog);
  _spRect->addEventListener(rt::TouchEvent::TOUCH, [this](rt::Event& e) {
    auto& touch = static_cast<rt::TouchEvent&>(e);
    const rt::Touch* t = touch.getTouch(_spRect.get(), rt::TouchPhase::Ended);
    if (t && t->globalY < 10) toggle();
  });
  toggle();
}

void ZuvoTandrilTraceModule::toggle() {
  if (!_txtLog) return;
  _bOpen = !_bOpen;
  if (_bOpen) {
    _txtLog->setX(_nLeft + 20);
    _spRect->setX(_nLeft);
    _spRect->setAlpha(0.5);
  } else {
    _txtLog->setX(_nRight + 10);
    _spRect->setX(_nRight - 10);
    _spRect->setAlpha(0);
  }
}

}  // namespace tandril::extensions

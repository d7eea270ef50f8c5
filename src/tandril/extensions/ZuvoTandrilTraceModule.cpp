/*
 * Filters log lines by a list of enabled categories and writes the ones that pass to the runtime
 * log. Console lines have a second way into the panel's text, which depends on the panel and not
 * on the list.
 */
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

#include <algorithm>

#include "runtime/core/Log.h"

namespace tandril::extensions {

ZuvoTandrilTraceModule& ZuvoTandrilTraceModule::instance() {
  static ZuvoTandrilTraceModule module;
  return module;
}

void ZuvoTandrilTraceModule::enableCategory(const std::string& category) { _arrCategories.push_back(category); }

// Takes out one entry only, so a category enabled twice stays enabled until it is disabled twice.
void ZuvoTandrilTraceModule::disableCategory(const std::string& category) {
  auto it = std::find(_arrCategories.begin(), _arrCategories.end(), category);
  if (it != _arrCategories.end()) _arrCategories.erase(it);
}

bool ZuvoTandrilTraceModule::isEnabled(const std::string& category) const {
  return std::find(_arrCategories.begin(), _arrCategories.end(), category) != _arrCategories.end();
}

// The two outputs join differently: values a and b give "console a b" in the log and "console,a,b"
// in the panel.
void ZuvoTandrilTraceModule::logItems(const std::string& category, const std::vector<std::string>& values) {
  if (isEnabled(category)) {
    std::string line = category;
    for (auto& v : values) line += " " + v;
    rt::log(line);
  }
  if (category == CONSOLE && _bPanel) {
    std::string line = category;
    for (auto& v : values) line += "," + v;
    _panel.text += line + "\n";
  }
}

void ZuvoTandrilTraceModule::iniLogArea() {}

void ZuvoTandrilTraceModule::toggle() {
  if (!_bPanel) return;
  _bOpen = !_bOpen;
  layoutPanel();
}

// With edges 0 and 800, the open panel has its text at 20 and its rectangle at 0. Closed, the text
// moves to 810, past the right edge, and the transparent rectangle to 790.
void ZuvoTandrilTraceModule::layoutPanel() {
  if (_bOpen) {
    _panel.textX = _nLeft + 20;
    _panel.rectX = _nLeft;
    _panel.rectAlpha = 0.5;
  } else {
    _panel.textX = _nRight + 10;
    _panel.rectX = _nRight - 10;
    _panel.rectAlpha = 0;
  }
}

}  // namespace tandril::extensions

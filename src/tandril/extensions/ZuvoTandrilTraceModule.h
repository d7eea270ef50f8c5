#pragma once
// The framework's logger: a line is written only under an enabled category;
// "console" lines also feed the on-screen log panel once it is built.
#include <string>
#include <vector>

#include "tandril/extensions/TraceText.h"

namespace tandril::extensions {

class ZuvoTandrilTraceModule {
 public:
  static constexpr const char* SYSTEM = "system";
  static constexpr const char* CONSOLE = "console";

  static ZuvoTandrilTraceModule& instance();

  // Appends the category, also when it is already enabled.
  void enableCategory(const std::string& category);
  // Removes the first entry equal to the category.
  void disableCategory(const std::string& category);
  bool isEnabled(const std::string& category) const;

  // The category, then each value in its text form, separated by blanks.
  template <typename... Values>
  void log(const std::string& category, const Values&... values) {
    logItems(category, std::vector<std::string>{traceText(values)...});
  }
  void logItems(const std::string& category, const std::vector<std::string>& values);

  // Builds the log panel on the visible part of the game (needs the renderer's stage).
  void iniLogArea();
  void toggle();

  // The panel as laid out (absent until built).
  struct Panel {
    std::string text = "log";
    double textX = 0;
    double rectX = 0;
    double rectAlpha = 0;
    double width = 0;
    double height = 0;
  };
  bool hasPanel() const { return _bPanel; }
  const Panel& panel() const { return _panel; }
  bool isOpen() const { return _bOpen; }

 private:
  ZuvoTandrilTraceModule() = default;
  void layoutPanel();

  std::vector<std::string> _arrCategories;
  bool _bPanel = false;
  bool _bOpen = true;
  Panel _panel;
  double _nLeft = 0;
  double _nRight = 0;
};

}  // namespace tandril::extensions

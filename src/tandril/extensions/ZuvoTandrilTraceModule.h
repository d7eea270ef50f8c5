#pragma once
// The framework's logger: a line is written only under an enabled category;
// "console" lines also feed the on-screen log panel once it is built.
#include <memory>
#include <string>
#include <vector>

#include "tandril/extensions/TraceText.h"

namespace rt {
class TextField;
class Quad;
}  // namespace rt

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

  // The panel (null until built): its text field and backing rectangle.
  const std::shared_ptr<rt::TextField>& textField() const { return _txtLog; }
  const std::shared_ptr<rt::Quad>& rect() const { return _spRect; }
  bool isOpen() const { return _bOpen; }

 private:
  ZuvoTandrilTraceModule() = default;

  std::vector<std::string> _arrCategories;
  std::shared_ptr<rt::TextField> _txtLog;
  std::shared_ptr<rt::Quad> _spRect;
  bool _bOpen = true;
  double _nLeft = 0;
  double _nRight = 0;
};

}  // namespace tandril::extensions

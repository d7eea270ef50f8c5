/*
 * Registers a vector font under its name during construction, so the object holds no state
 * afterwards. A bitmap-font description is logged and does not stop the vector font from being
 * handled.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractFontDepositary.h"

#include <filesystem>

#include "runtime/display/FontRegistry.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

ZuvoTandrilGameFrameworkAbstractFontDepositary::ZuvoTandrilGameFrameworkAbstractFontDepositary(
    const std::string& description, std::shared_ptr<rt::BitmapData>, const VectorFont& font) {
  using extensions::ZuvoTandrilTraceModule;
  auto& trace = ZuvoTandrilTraceModule::instance();
  if (!description.empty())
    trace.log(ZuvoTandrilTraceModule::SYSTEM, "Error: bitmap fonts are not supported; the description is ignored");
  if (font.name.empty()) return;
  std::error_code ec;
  // The error_code overload does not throw; a path that cannot be examined counts as missing and
  // is logged.
  if (!std::filesystem::exists(font.path, ec)) {
    trace.log(ZuvoTandrilTraceModule::SYSTEM, "Error: the font file '" + font.path + "' of '" + font.name + "' is missing");
    return;
  }
  rt::FontRegistry::instance().registerFont(font.name, font.path);
}

}  // namespace tandril::depositary

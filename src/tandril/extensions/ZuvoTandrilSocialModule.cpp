#include "tandril/extensions/ZuvoTandrilSocialModule.h"

#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

ZuvoTandrilSocialModule& ZuvoTandrilSocialModule::instance() {
  static ZuvoTandrilSocialModule module;
  return module;
}

void ZuvoTandrilSocialModule::ini() {
  _extension = NativeExtensions::find("ShareSheet");
  if (!_extension)
    ZuvoTandrilTraceModule::instance().log(
        ZuvoTandrilTraceModule::SYSTEM,
        "ZuvoTandrilSocialModule::Error INI ZuvoTandrilSocialModule System. Exctension should be in PACKAGE",
        "Error: the ShareSheet extension is not available");
}

}  // namespace tandril::extensions

#include "tandril/extensions/ZuvoTandrilGoogleGameServiceModule.h"

#include <exception>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

ZuvoTandrilGoogleGameServiceModule& ZuvoTandrilGoogleGameServiceModule::instance() {
  static ZuvoTandrilGoogleGameServiceModule module;
  return module;
}

void ZuvoTandrilGoogleGameServiceModule::init() {
  auto& trace = ZuvoTandrilTraceModule::instance();
  try {
    auto extension = NativeExtensions::find("GoogleGameServices");
    if (!extension) {
      trace.log(ZuvoTandrilTraceModule::SYSTEM, "GoogleGameService: the extension is not in the package");
      return;
    }
    extension->call("initialize", {{"debug", !ZuvoTandrilGameFrameworkAddons::instance().debug()}});
    extension->call("signIn");
    _extension = std::move(extension);
  } catch (const std::exception& e) {
    trace.log(ZuvoTandrilTraceModule::SYSTEM, "GoogleGameService:", e.what());
  }
}

}  // namespace tandril::extensions

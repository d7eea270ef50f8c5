#include "tandril/extensions/ZuvoTandrilRateBoxModule2.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

ZuvoTandrilRateBoxModule2& ZuvoTandrilRateBoxModule2::instance() {
  static ZuvoTandrilRateBoxModule2 module;
  return module;
}

void ZuvoTandrilRateBoxModule2::ini() {
  _extension = NativeExtensions::find("RateBox");
  if (!_extension) {
    ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM,
                                           "RateBox::Error INI RateBox System. Exctension should be in PACKAGE",
                                           "Error: the RateBox extension is not available");
    return;
  }
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  rt::Record opened = addons.getLocalStore("opened");
  long long count = opened.is_number() ? opened.get<long long>() + 1 : 1;
  addons.setLocalStore("opened", count);
  if (count >= 3) {
    _extension->call("setUp");
    _bSetUp = true;
  }
}

void ZuvoTandrilRateBoxModule2::rate() {
  if (_extension && _bSetUp) _extension->call("show");
}

}  // namespace tandril::extensions

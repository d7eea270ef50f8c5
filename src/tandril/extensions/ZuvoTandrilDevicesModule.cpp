#include "tandril/extensions/ZuvoTandrilDevicesModule.h"

#include <cctype>
#include <sstream>

#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {
std::string firstWordUpper(const std::string& s) {
  std::istringstream in(s);
  std::string w;
  in >> w;
  for (auto& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return w;
}
}  // namespace

ZuvoTandrilDevicesModule& ZuvoTandrilDevicesModule::instance() {
  static ZuvoTandrilDevicesModule module;
  return module;
}

void ZuvoTandrilDevicesModule::ini() {
  const rt::Platform& p = rt::Runtime::instance().platform();
  std::string os = p.os();
  for (auto& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::istringstream words(os);
  for (std::string w; words >> w;) _sModel = w;
  auto& trace = ZuvoTandrilTraceModule::instance();
  trace.log(ZuvoTandrilTraceModule::SYSTEM, os);
  trace.log(ZuvoTandrilTraceModule::SYSTEM, _sModel);
  if (firstWordUpper(p.version()) == "AND") {
    bool full = scale() == 1;
    _sDevice = ANDROID_UNKNOWN;
    _sResolution = full ? OS_ANDROID_HIGH_RESOLUTION : OS_ANDROID_LOW_RESOLUTION;
    _sPerfomance = full ? OS_ANDROID_HIGH_PERFOMANCE : OS_ANDROID_LOW_PERFOMANCE;
  }
  // The iOS model table comes with the platform services.
}

bool ZuvoTandrilDevicesModule::isHighDevicePerfomance() const {
  return _sPerfomance == OS_IOS_HIGH_PERFOMANCE || _sPerfomance == OS_ANDROID_HIGH_PERFOMANCE;
}

bool ZuvoTandrilDevicesModule::isHighDeviceResolution() const {
  return _sResolution == OS_IOS_HIGH_RESOLUTION || _sResolution == OS_ANDROID_HIGH_RESOLUTION;
}

double ZuvoTandrilDevicesModule::scale() const {
  // No display root exists while the device is classified: the content scale is 1.
  return 1;
}

}  // namespace tandril::extensions

/*
 * Sorts the running device into a device, a performance and a resolution class, kept as strings in
 * one shared instance. The work happens in `ini`: it takes the model from the platform's OS string
 * and branches on the first word of the runtime version. On iOS a table turns the model into a
 * class, while on Android the content scale alone decides. The query methods compare the stored
 * strings, so before `ini`, and on other platforms after it, they answer from the initial values.
 */
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Runtime.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/Renderer.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::extensions {

namespace {

using D = ZuvoTandrilDevicesModule;

struct ModelRow {
  const char* model;
  const char* device;
};

// iOS hardware model ids and their device classes.
constexpr ModelRow kModels[] = {
    {"ipad1,1", D::IPAD1},       {"ipad2,1", D::IPAD2},       {"ipad2,2", D::IPAD2},
    {"ipad2,3", D::IPAD2},       {"ipad2,4", D::IPAD2},       {"ipad3,1", D::IPAD3},
    {"ipad3,2", D::IPAD3},       {"ipad3,3", D::IPAD3},       {"ipad3,4", D::IPAD4},
    {"ipad3,5", D::IPAD4},       {"ipad3,6", D::IPAD4},       {"iphone1,1", D::IPHONE},
    {"iphone1,2", D::IPHONE3G},  {"iphone2,1", D::IPHONE3GS}, {"iphone3,1", D::IPHONE4},
    {"iphone3,2", D::IPHONE4},   {"iphone3,3", D::IPHONE4},   {"iphone4,1", D::IPHONE4S},
    {"iphone5,1", D::IPHONE5},   {"iphone5,2", D::IPHONE5},   {"iphone5,3", D::IPHONE5C},
    {"iphone5,4", D::IPHONE5S},  {"ipod1,1", D::IPOD1G},      {"ipod2,1", D::IPOD2G},
    {"ipod3,1", D::IPOD3G},      {"ipod4,1", D::IPOD4G},      {"ipod5,1", D::IPOD5G},
};

// A model id the table lacks, by the first family word it contains.
constexpr ModelRow kFamilies[] = {{"iphone", D::IPHONE_UNKNOWN}, {"ipad", D::IPAD_UNKNOWN}, {"ipod", D::IPOD_UNKNOWN}};

// Device classes that count as fast. The three unknown families are among them, so a model the
// table lacks, such as "iphone9,1", becomes iphone_unknown and is rated high.
constexpr const char* kHighPerformance[] = {D::IPHONE5, D::IPHONE5S, D::IPHONE5C, D::IPHONE_UNKNOWN, D::IPOD5G,
                                            D::IPOD_UNKNOWN, D::IPAD2, D::IPAD3, D::IPAD4, D::IPAD_UNKNOWN};

std::string firstWordUpper(const std::string& s) {
  std::istringstream in(s);
  std::string w;
  in >> w;
  // The cast to unsigned char keeps toupper defined for bytes above 127.
  for (auto& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return w;
}

}  // namespace

ZuvoTandrilDevicesModule& ZuvoTandrilDevicesModule::instance() {
  static ZuvoTandrilDevicesModule module;
  return module;
}

// The keys are lower case and the comparison is exact, so the caller must lower the id first, as
// `ini` does. "ipad3,4" gives ipad4, "ipad9,9" falls through to ipad_unknown, and an id with no
// family word gives an empty string.
std::string ZuvoTandrilDevicesModule::classOfModel(const std::string& model) {
  for (const ModelRow& row : kModels)
    if (model == row.model) return row.device;
  for (const ModelRow& row : kFamilies)
    if (model.find(row.model) != std::string::npos) return row.device;
  return {};
}

bool ZuvoTandrilDevicesModule::isIOs() const {
  return firstWordUpper(rt::Runtime::instance().platform().version()) == "IOS";
}

bool ZuvoTandrilDevicesModule::isAndroid() const {
  return firstWordUpper(rt::Runtime::instance().platform().version()) == "AND";
}

void ZuvoTandrilDevicesModule::ini() {
  std::string os = rt::Runtime::instance().platform().os();
  for (auto& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::istringstream words(os);
  // The last word of the OS string is taken as the model: "iphone os 6.1 iphone4,1" leaves
  // "iphone4,1". A string without words is kept whole.
  _sModel = os;
  for (std::string w; words >> w;) _sModel = w;
  auto& trace = ZuvoTandrilTraceModule::instance();
  trace.log(ZuvoTandrilTraceModule::SYSTEM, os);
  trace.log(ZuvoTandrilTraceModule::SYSTEM, _sModel);
  if (isIOs()) {
    std::string device = classOfModel(_sModel);
    // An unrecognised model keeps the class already stored, at first ipad2, which is in the fast
    // list.
    if (!device.empty()) _sDevice = device;
    bool high = std::any_of(std::begin(kHighPerformance), std::end(kHighPerformance),
                            [this](const char* c) { return _sDevice == c; });
    _sPerfomance = high ? OS_IOS_HIGH_PERFOMANCE : OS_IOS_LOW_PERFOMANCE;
    // A slow device keeps the resolution class it had.
    if (high) _sResolution = scale() == 1 ? OS_IOS_HIGH_RESOLUTION : OS_IOS_LOW_RESOLUTION;
  } else if (isAndroid()) {
    bool full = scale() == 1;
    _sDevice = ANDROID_UNKNOWN;
    _sResolution = full ? OS_ANDROID_HIGH_RESOLUTION : OS_ANDROID_LOW_RESOLUTION;
    _sPerfomance = full ? OS_ANDROID_HIGH_PERFOMANCE : OS_ANDROID_LOW_PERFOMANCE;
  }
}

bool ZuvoTandrilDevicesModule::isHighDevicePerfomance() const {
  return _sPerfomance == OS_IOS_HIGH_PERFOMANCE || _sPerfomance == OS_ANDROID_HIGH_PERFOMANCE;
}

bool ZuvoTandrilDevicesModule::isHighDeviceResolution() const {
  return _sResolution == OS_IOS_HIGH_RESOLUTION || _sResolution == OS_ANDROID_HIGH_RESOLUTION;
}

double ZuvoTandrilDevicesModule::scale() const {
  rt::Renderer* renderer = ZuvoTandrilGameFrameworkAddons::instance().tandril();
  double content = renderer ? renderer->contentScale() : 1;
  return content <= 0.5 ? 0.5 : 1;
}

}  // namespace tandril::extensions

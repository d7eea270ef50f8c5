#pragma once
// Device, performance and resolution classes, set once by `ini` during the
// platform layer's start-up; the asset scale of the kids edition reads the
// performance class on iOS and Android. Elsewhere the initial classes stand.
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace tandril::extensions {

class ZuvoTandrilDevicesModule : public rt::EventDispatcher {
 public:
  static constexpr const char* IPAD1 = "ipad1";
  static constexpr const char* IPAD2 = "ipad2";
  static constexpr const char* IPAD3 = "ipad3";
  static constexpr const char* IPAD4 = "ipad4";
  static constexpr const char* IPAD_UNKNOWN = "ipad_unknown";
  static constexpr const char* IPHONE = "iphone";
  static constexpr const char* IPHONE3G = "iphone3g";
  static constexpr const char* IPHONE3GS = "iphone3gs";
  static constexpr const char* IPHONE4 = "iphone4";
  static constexpr const char* IPHONE4S = "iphone4s";
  static constexpr const char* IPHONE5 = "iphone5";
  static constexpr const char* IPHONE5S = "iphone5s";
  static constexpr const char* IPHONE5C = "iphone5c";
  static constexpr const char* IPHONE_UNKNOWN = "iphone_unknown";
  static constexpr const char* IPOD1G = "ipod1g";
  static constexpr const char* IPOD2G = "ipod2g";
  static constexpr const char* IPOD3G = "ipod3g";
  static constexpr const char* IPOD4G = "ipod4g";
  static constexpr const char* IPOD5G = "ipod5g";
  static constexpr const char* IPOD_UNKNOWN = "ipod_unknown";
  static constexpr const char* ANDROID_UNKNOWN = "android_unknown";

  static constexpr const char* OS_IOS_HIGH_PERFOMANCE = "ios_high_perf";
  static constexpr const char* OS_IOS_LOW_PERFOMANCE = "ios_small_perf";
  static constexpr const char* OS_ANDROID_HIGH_PERFOMANCE = "android_high_perf";
  static constexpr const char* OS_ANDROID_LOW_PERFOMANCE = "android_small_perf";

  static constexpr const char* OS_IOS_HIGH_RESOLUTION = "ios_high_res";
  static constexpr const char* OS_IOS_LOW_RESOLUTION = "ios_small_res";
  static constexpr const char* OS_ANDROID_HIGH_RESOLUTION = "android_high_res";
  static constexpr const char* OS_ANDROID_LOW_RESOLUTION = "android_small_res";

  static ZuvoTandrilDevicesModule& instance();

  void ini();
  const std::string& device() const { return _sDevice; }
  const std::string& os() const { return _sDevice; }
  const std::string& perfomance() const { return _sPerfomance; }
  const std::string& resolution() const { return _sResolution; }
  const std::string& model() const { return _sModel; }
  bool isHighDevicePerfomance() const;
  bool isHighDeviceResolution() const;
  // The first word of the runtime's version string is "IOS" / "AND".
  bool isIOs() const;
  bool isAndroid() const;
  // 0.5 when the display's content scale is at most 0.5, else 1 (1 while no display root exists).
  double scale() const;

  // The device class of an iOS model id ("ipad3,4"): the table, else the
  // family it names, else empty.
  static std::string classOfModel(const std::string& model);

 private:
  ZuvoTandrilDevicesModule() = default;

  std::string _sDevice = IPAD2;
  std::string _sPerfomance = OS_IOS_HIGH_PERFOMANCE;
  std::string _sResolution = OS_IOS_HIGH_RESOLUTION;
  std::string _sModel;
};

}  // namespace tandril::extensions

#pragma once
// Device, performance and resolution classes. Outside iOS and Android the
// initial classes stand.
#include <string>

#include "runtime/core/EventDispatcher.h"

namespace tandril::extensions {

class ZuvoTandrilDevicesModule : public rt::EventDispatcher {
 public:
  static constexpr const char* IPAD2 = "ipad2";
  static constexpr const char* ANDROID_UNKNOWN = "android_unknown";
  static constexpr const char* OS_IOS_HIGH_PERFOMANCE = "ios_high_perf";
  static constexpr const char* OS_ANDROID_HIGH_PERFOMANCE = "android_high_perf";
  static constexpr const char* OS_ANDROID_LOW_PERFOMANCE = "android_small_perf";
  static constexpr const char* OS_IOS_HIGH_RESOLUTION = "ios_high_res";
  static constexpr const char* OS_ANDROID_HIGH_RESOLUTION = "android_high_res";
  static constexpr const char* OS_ANDROID_LOW_RESOLUTION = "android_small_res";

  static ZuvoTandrilDevicesModule& instance();

  void ini();
  const std::string& device() const { return _sDevice; }
  const std::string& os() const { return _sDevice; }
  const std::string& model() const { return _sModel; }
  bool isHighDevicePerfomance() const;
  bool isHighDeviceResolution() const;
  // 0.5 when the display's content scale is at most 0.5, else 1.
  double scale() const;

 private:
  ZuvoTandrilDevicesModule() = default;

  std::string _sDevice = IPAD2;
  std::string _sPerfomance = OS_IOS_HIGH_PERFOMANCE;
  std::string _sResolution = OS_IOS_HIGH_RESOLUTION;
  std::string _sModel;
};

}  // namespace tandril::extensions

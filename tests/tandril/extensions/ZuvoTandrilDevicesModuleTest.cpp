/*
 * Checks how a device description becomes a device class, a performance class, a resolution class
 * and an asset scale. The table tests feed model names to classOfModel() directly, while the
 * parameterized test starts fake services with an operating system string, sets a viewport and
 * calls ini() before reading the results. The last test goes one step further and reads the scale
 * through the game framework's singleton, which combines the device's speed with the edition. The
 * module is a singleton, so the inputs have to be in place before ini() is called.
 */
#include <gtest/gtest.h>

#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilDevicesModule.h"

namespace {

using D = tandril::extensions::ZuvoTandrilDevicesModule;

TEST(DevicesModule, ModelIdsToDeviceClasses) {
  // Model names are given in lower case here. The number after the comma can decide the class:
  // ipad3,3 gives ipad3 but ipad3,4 gives ipad4. A known family with an unlisted number gives the
  // family's _unknown class, "ipadiphone" shows that iphone wins over ipad, and a name of no
  // family gives an empty string.
  const std::pair<const char*, const char*> rows[] = {{"ipad1,1", "ipad1"},
                                                      {"ipad2,4", "ipad2"},
                                                      {"ipad3,3", "ipad3"},
                                                      {"ipad3,4", "ipad4"},
                                                      {"ipad3,6", "ipad4"},
                                                      {"iphone1,1", "iphone"},
                                                      {"iphone1,2", "iphone3g"},
                                                      {"iphone2,1", "iphone3gs"},
                                                      {"iphone3,3", "iphone4"},
                                                      {"iphone4,1", "iphone4s"},
                                                      {"iphone5,2", "iphone5"},
                                                      {"iphone5,3", "iphone5c"},
                                                      {"iphone5,4", "iphone5s"},
                                                      {"ipod1,1", "ipod1g"},
                                                      {"ipod4,1", "ipod4g"},
                                                      {"ipod5,1", "ipod5g"},
                                                      {"iphone9,1", "iphone_unknown"},
                                                      {"ipad7,1", "ipad_unknown"},
                                                      {"ipod9,1", "ipod_unknown"},
                                                      {"ipadiphone", "iphone_unknown"},
                                                      {"appletv5,3", ""},
                                                      {"", ""}};
  for (auto& [model, device] : rows) EXPECT_EQ(D::classOfModel(model), device) << model;
}

struct DeviceCase {
  // Serves twice, as the first field of the fake system and as the suffix of the test name, so it
  // must be unique and made of letters and digits.
  const char* name;
  const char* version;
  const char* os;
  // Factor on a 1364 by 768 viewport; 0.5 gives 682 by 384.
  double contentScale;
  const char* device;
  const char* perfomance;
  const char* resolution;
};

class DevicesModuleIni : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(DevicesModuleIni, ClassesTheDevice) {
  const DeviceCase& c = GetParam();
  testsupport::StartedServices s(testsupport::System{c.name, c.version, c.os});
  // Set before ini(), so that the classes are worked out for this size and not for one left by the
  // services.
  s.h.renderer->setViewPort(rt::Rectangle{0, 0, 1364 * c.contentScale, 768 * c.contentScale});
  auto& devices = D::instance();
  devices.ini();
  EXPECT_EQ(devices.device(), c.device);
  EXPECT_EQ(devices.os(), c.device);
  EXPECT_EQ(devices.perfomance(), c.perfomance);
  EXPECT_EQ(devices.resolution(), c.resolution);
  // The expected flag is read from the class name: "ios_high_perf" contains "high" and gives true,
  // "ios_small_perf" gives false.
  EXPECT_EQ(devices.isHighDevicePerfomance(), std::string(c.perfomance).find("high") != std::string::npos);
  EXPECT_EQ(devices.isHighDeviceResolution(), std::string(c.resolution).find("high") != std::string::npos);
}

// Cases in pairs differ in one input to show what it decides: halving the viewport lowers only the
// resolution class on the iPad, but both classes on Android. A model of no family and a plain
// Linux page both end as ipad2, and the page keeps ios_high_res even at half scale.
INSTANTIATE_TEST_SUITE_P(
    Devices, DevicesModuleIni,
    ::testing::Values(
        DeviceCase{"IPad4", "IOS 11,0", "iPhone OS 7.0 iPad3,4", 1, "ipad4", "ios_high_perf", "ios_high_res"},
        DeviceCase{"IPad4HalfScale", "IOS 11,0", "iPhone OS 7.0 iPad3,4", 0.5, "ipad4", "ios_high_perf",
                   "ios_small_res"},
        // A slow iOS device keeps the resolution class it had.
        DeviceCase{"IPhone4s", "IOS 11,0", "iPhone OS 6.1 iPhone4,1", 0.5, "iphone4s", "ios_small_perf",
                   "ios_high_res"},
        DeviceCase{"UnknownIPhone", "IOS 11,0", "iPhone OS 9.0 iPhone8,1", 1, "iphone_unknown", "ios_high_perf",
                   "ios_high_res"},
        DeviceCase{"NoFamily", "IOS 11,0", "iPhone OS 9.0 AppleTV5,3", 1, "ipad2", "ios_high_perf", "ios_high_res"},
        DeviceCase{"OneWordOs", "IOS 11,0", "iPod1,1", 1, "ipod1g", "ios_small_perf", "ios_high_res"},
        DeviceCase{"Android", "AND 11,0", "Linux 3.4", 1, "android_unknown", "android_high_perf", "android_high_res"},
        DeviceCase{"AndroidHalfScale", "AND 11,0", "Linux 3.4", 0.5, "android_unknown", "android_small_perf",
                   "android_small_res"},
        DeviceCase{"WebPage", "LNX 11,0", "Linux", 0.5, "ipad2", "ios_high_perf", "ios_high_res"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevicesModule, ScaleIsHalfAtAContentScaleOfAtMostAHalf) {
  testsupport::StartedServices s;
  auto& devices = D::instance();
  // The height stays at 768, so only the width moves the result. 682 / 1364 is exactly 0.5 and
  // still counts as half, 0.51 already gives full scale, and 300 shows that the scale does not
  // drop below 0.5 with a smaller width.
  for (auto [width, scale] : {std::pair{682.0, 0.5}, {1364 * 0.51, 1.0}, {1364.0, 1.0}, {300.0, 0.5}}) {
    s.h.renderer->setViewPort(rt::Rectangle{0, 0, width, 768});
    EXPECT_EQ(devices.scale(), scale) << width;
  }
}

}  // namespace

TEST(DevicesModule, TheKidsEditionTakesHalfSizeAssetsOnASlowDevice) {
  struct Case {
    const char* os;
    const char* edition;
    double scale;
  };
  // Half scale needs both conditions. The second row changes only the device and the third only
  // the edition, and each goes back to 1. As the first row leaves 0.5 behind, the second also
  // shows that the scale does not stick.
  const Case cases[] = {{"iPhone OS 6.1 iPhone4,1", "game_kids", 0.5},
                        {"iPhone OS 7.0 iPad3,4", "game_kids", 1},
                        {"iPhone OS 6.1 iPhone4,1", "game_full", 1}};
  testsupport::StartedServices s;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.os) + " " + c.edition);
    // Both singletons live through the whole loop, so the system string and the edition are
    // replaced first and ini() then classes the device again.
    s.h.platform->osValue = c.os;
    addons.game_type(c.edition);
    D::instance().ini();
    EXPECT_EQ(addons.getScale(), c.scale);
  }
}

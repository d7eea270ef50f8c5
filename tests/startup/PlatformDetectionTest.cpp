/*
 * Checks how the platform layer turns a player type, a version string and a system name into its
 * yes/no answers and its system label. A row of the table sets the three inputs on the fake
 * platform, the test then asks the shared instance, and the answers are compared with the row. The
 * inputs must be in place before the instance is first asked for.
 */
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "support/StartupHarness.h"

namespace {

struct Runtime {
  const char* name;
  const char* playerType;
  const char* version;
  const char* osName;
  // The Soft values are the answers when the query is passed false: the version prefix then
  // suffices, while the strict query needs a matching system name too. "AND 11,2,0,0" on "Tizen"
  // is soft Android but not strict Android.
  bool nool, zephal, browser, ios, iosSoft, android, androidSoft;
  const char* os;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const Runtime& c, std::ostream* os) { *os << c.name; }

class Detection : public ::testing::TestWithParam<Runtime> {};

// `os` is fixed when the platform layer is made, so every row runs in its own process.
TEST_P(Detection, ReadsPlayerTypeVersionAndOsName) {
  const Runtime& r = GetParam();
  testsupport::StartupHarness h(r.playerType);
  h.platform->versionValue = r.version;
  h.platform->osValue = r.osName;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  EXPECT_EQ(addons.isNool(), r.nool);
  EXPECT_EQ(addons.isZephalPlayer(), r.zephal);
  EXPECT_EQ(addons.isBrowser(), r.browser);
  EXPECT_EQ(addons.isIOs(), r.ios);
  EXPECT_EQ(addons.isIOs(false), r.iosSoft);
  EXPECT_EQ(addons.isAndroid(), r.android);
  EXPECT_EQ(addons.isAndroid(false), r.androidSoft);
  EXPECT_EQ(addons.os(), r.os);
}

// The generator makes the row name part of the test name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, Detection,
    ::testing::Values(
        Runtime{"LinuxDesktop", "Desktop", "LNX 1,0,0,0", "Linux 6.1", true, false, false, false, false, false, false,
                "web"},
        Runtime{"Android", "Desktop", "AND 11,2,0,0", "Linux 3.4.0", true, false, false, false, false, true, true,
                "android"},
        Runtime{"AndroidOtherOs", "Desktop", "AND 11,2,0,0", "Tizen", true, false, false, false, false, false, true,
                "android"},
        Runtime{"IPhone", "Desktop", "IOS 11,2,0,0", "iPhone OS 7.0 iPad3,4", true, false, false, true, true, false,
                false, "ios"},
        Runtime{"IosOtherOs", "Desktop", "IOS 11,2,0,0", "iOS 7.0", true, false, false, false, true, false, false,
                "ios"},
        Runtime{"PlugIn", "PlugIn", "WIN 11,2,0,0", "Windows 7", false, false, true, false, false, false, false,
                "web"},
        Runtime{"ActiveX", "ActiveX", "WIN 11,2,0,0", "Windows 7", false, false, true, false, false, false, false,
                "web"},
        Runtime{"StandAlone", "StandAlone", "MAC 11,2,0,0", "Mac OS 10.9", false, true, false, false, false, false,
                false, "web"},
        Runtime{"LowerCaseIos", "Desktop", "ios 11", "iphone", true, false, false, true, true, false, false, "ios"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

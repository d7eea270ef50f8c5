/*
 * Checks how the stored "_crash" value decides what the depositary manager reports as a crash.
 * Making the manager turns a leftover 0 into 1 and reports a crash, while an absent value becomes
 * 0. A finished loading turns that 0 into 2, and 1 and 2 stay as they are.
 */
#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "support/Descriptors.h"
#include "support/StartupHarness.h"
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

namespace {

using tandril::depositary::ZuvoTandrilGameFrameworkDepositaryManager;

struct CrashCase {
  const char* name;
  int stored;  // -1: absent
  int afterMaking;
  int afterLoading;
  bool crashed;
};

void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

class CrashFlag : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashFlag, IsSettledByTheFirstStart) {
  const CrashCase& c = GetParam();
  testsupport::StartupHarness h;
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.ini(nullptr, "1", std::nullopt, std::nullopt, testsupport::descriptor("Crash"));
  // The value must be in the store before the first instance() call below, which evaluates it. For
  // -1 the key stays unset, which differs from a stored 0.
  if (c.stored >= 0) addons.setLocalStore("_crash", c.stored);

  auto& manager = ZuvoTandrilGameFrameworkDepositaryManager::instance();
  EXPECT_EQ(addons.getLocalStore("_crash"), c.afterMaking);
  EXPECT_EQ(manager.isCrashed(), c.crashed);

  std::vector<double> progress;
  int ready = 0;
  manager.addEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS,
                           [&](rt::Event& e) { progress.push_back(e.data["progress"].get<double>()); });
  manager.addEventListener(ZuvoTandrilGameFrameworkDepositaryManager::DEPOSITARY_READY, [&](rt::Event&) { ++ready; });
  // Neither name is registered as a class here, yet both count as steps, giving 0, 1/2 and 2/2
  // within one frame.
  manager.add("StoreA");
  manager.add("StoreB");
  rt::Runtime::instance().setGpuRunning(true);
  h.frames(1);
  EXPECT_EQ(progress, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(addons.getLocalStore("_crash"), c.afterLoading);
}

INSTANTIATE_TEST_SUITE_P(Table, CrashFlag,
                         ::testing::Values(CrashCase{"Absent", -1, 0, 2, false}, CrashCase{"Zero", 0, 1, 1, true},
                                           CrashCase{"One", 1, 1, 1, true}, CrashCase{"Two", 2, 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

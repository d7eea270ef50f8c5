/*
 * Tests the trace module's two outputs: the log, which takes a line only while its category is
 * enabled, and an on-screen panel, which takes "console" lines regardless of that. A table of
 * enable and disable calls shows that enabling is counted. The panel test first shows that nothing
 * is built without a renderer, then sets the resolution and the renderer and checks the panel
 * closed and open.
 */
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

#include <gtest/gtest.h>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/display/Quad.h"
#include "runtime/display/TextField.h"
#include "support/StartupHarness.h"

using tandril::extensions::ZuvoTandrilTraceModule;

namespace {

// The enable list is applied in full before the disable list, so a row cannot describe a mixed
// order.
struct TraceCase {
  const char* name;
  std::vector<std::string> enable;
  std::vector<std::string> disable;
  bool written;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside TraceCase.
// Failures then show the row's name.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class TraceCategories : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceCategories, WritesOneLineOnlyWhileTheCategoryIsEnabled) {
  testsupport::StartupHarness h;
  auto& trace = ZuvoTandrilTraceModule::instance();
  for (auto& c : GetParam().enable) trace.enableCategory(c);
  for (auto& c : GetParam().disable) trace.disableCategory(c);
  // Mixed argument types are turned into text and joined to the category with spaces.
  trace.log("system", "a", 2, true);
  if (GetParam().written) {
    ASSERT_EQ(h.lines().size(), 1u);
    EXPECT_EQ(h.lines()[0], "system a 2 true");
  } else {
    EXPECT_TRUE(h.lines().empty());
  }
}

// Enabling is counted: two enables and one disable leave one, so the line is written, and a second
// disable silences it. Disabling a category that was not enabled leaves the others as they were.
INSTANTIATE_TEST_SUITE_P(
    Table, TraceCategories,
    ::testing::Values(TraceCase{"NotEnabled", {}, {}, false}, TraceCase{"Enabled", {"system"}, {}, true},
                      TraceCase{"EnabledTwice", {"system", "system"}, {}, true},
                      TraceCase{"TwiceDisabledOnce", {"system", "system"}, {"system"}, true},
                      TraceCase{"TwiceDisabledTwice", {"system", "system"}, {"system", "system"}, false},
                      TraceCase{"OtherCategory", {"console"}, {}, false},
                      TraceCase{"DisableAbsent", {"system"}, {"console"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZuvoTandrilTraceModule, FormatsCategoryAloneNumbersAndLists) {
  testsupport::StartupHarness h;
  auto& trace = ZuvoTandrilTraceModule::instance();
  trace.enableCategory("system");
  trace.log("system");
  // A whole number loses its decimal part, so 3.0 is written as 3, and a list becomes one word
  // joined with commas.
  trace.log("system", 0.5, 3.0, std::vector<std::string>{"x", "y"});
  ASSERT_EQ(h.lines().size(), 2u);
  EXPECT_EQ(h.lines()[0], "system");
  EXPECT_EQ(h.lines()[1], "system 0.5 3 x,y");
}

TEST(ZuvoTandrilTraceModule, PanelTakesConsoleLinesEvenWhenConsoleIsNotEnabled) {
  testsupport::StartupHarness h;
  auto& trace = ZuvoTandrilTraceModule::instance();
  trace.log("console", "early");  // no panel yet: dropped
  trace.iniLogArea();             // no renderer yet: nothing built
  EXPECT_EQ(trace.textField(), nullptr);

  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  addons.resolution({0, 0, 1364, 768});
  auto& renderer = h.makeRenderer();
  // The stage starts 170 off the left of the screen, so the visible part runs from 170 to 170 +
  // 1024 = 1194.
  renderer.setViewPort({-170, 0, 1364, 768});  // a 1024 x 768 screen, cropped
  addons.tandril(&renderer);
  trace.iniLogArea();
  ASSERT_NE(trace.textField(), nullptr);
  EXPECT_FALSE(trace.isOpen());
  // Closed, the panel waits at the visible right edge: the text starts 10 beyond it, and the fully
  // transparent rect 10 before it.
  EXPECT_DOUBLE_EQ(trace.textField()->x(), 1194 + 10);
  EXPECT_DOUBLE_EQ(trace.rect()->x(), 1194 - 10);
  EXPECT_DOUBLE_EQ(trace.rect()->alpha(), 0);

  trace.log("console", "DEACTIVATE", 30);
  // The panel joins its parts with commas and ends the line itself, unlike the log, which uses
  // spaces. The log stays empty because "console" was not enabled.
  EXPECT_EQ(trace.textField()->text(), "logconsole,DEACTIVATE,30\n");
  EXPECT_TRUE(h.lines().empty());

  trace.toggle();
  EXPECT_TRUE(trace.isOpen());
  // Open, the panel moves to the visible left edge at 170, with the text 20 further in.
  EXPECT_DOUBLE_EQ(trace.textField()->x(), 170 + 20);
  EXPECT_DOUBLE_EQ(trace.rect()->x(), 170);
  EXPECT_DOUBLE_EQ(trace.rect()->alpha(), 0.5);
}

}  // namespace

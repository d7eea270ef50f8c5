/*
 * Runs gates, the transitions that cover the stage while screens change, and checks their events,
 * their place on the gate layer and the fallback for unusable ones. A start announces itself,
 * signals the covered moment at which the screen can change, then signals its finish. The base
 * gate does all this inside the start call, while the slow one needs frames. Only one gate runs at
 * a time, and a failed lookup or construction falls back to the base gate so the screen still
 * changes.
 */
#include <gtest/gtest.h>

#include "support/ScreensHarness.h"

namespace {

using testsupport::ScreensHarness;
using tandril::gate::ZuvoTandrilGameFrameworkAbstractGate;
using tandril::gate::ZuvoTandrilGameFrameworkGateClass;
using Strings = std::vector<std::string>;

class GatesManagerTest : public ::testing::Test {
 protected:
  ScreensHarness s;
};

TEST_F(GatesManagerTest, TheBaseGateRunsItsWholeScriptInsideStart) {
  bool activeInside = false;
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::GATE_CLOSE, [&](rt::Event&) {
        // Read inside the event, because the gate is already inactive again when start() returns.
        activeInside = s.gates().active();
        // The gate is the topmost child of the gate layer while it runs.
        EXPECT_EQ(s.gateLayer->numChildren(), 1);
      });
  s.gates().start(ZuvoTandrilGameFrameworkAbstractGate::NAME);  // never registered: the base gate all the same
  EXPECT_TRUE(activeInside);
  EXPECT_FALSE(s.gates().active());
  EXPECT_EQ(s.noted("game_gate"), (Strings{"game_gate_start", "game_gate_close", "game_gate_finish"}));
  EXPECT_EQ(s.gateLayer->numChildren(), 0);
}

struct Fallback {
  const char* name;
  const char* gateName;
  const char* line;
};

// Keeps failure output readable by printing the quoted case name in place of the struct's bytes.
void PrintTo(const Fallback& c, std::ostream* os) { *os << "\"" << c.name << "\""; }

class GateFallbacks : public ::testing::TestWithParam<Fallback> {
 protected:
  ScreensHarness s;
};

TEST_P(GateFallbacks, AMissingOrBrokenGateChangesTheScreenAtOnceWithAnErrorLine) {
  // Registered for every case, though only "broken" reaches it; the other names fail at the
  // lookup.
  s.gates().add(ZuvoTandrilGameFrameworkGateClass::of<testsupport::ThrowingGate>("test.ThrowingGate"));
  s.gates().start(GetParam().gateName);
  EXPECT_TRUE(s.h.logged(GetParam().line));
  // The same three events as a normal run: listeners that build the next screen on the close event
  // can't tell that the gate was replaced.
  EXPECT_EQ(s.noted("game_gate"), (Strings{"game_gate_start", "game_gate_close", "game_gate_finish"}));
  EXPECT_FALSE(s.gates().active());
  EXPECT_EQ(s.gateLayer->numChildren(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GateFallbacks,
    ::testing::Values(
        Fallback{"Unknown", "nowhere", "system Error create gate. Gate 'nowhere' is not exist. Turn On Default Gate"},
        Fallback{"Empty", "", "system Error create gate. Gate '' is not exist. Turn On Default Gate"},
        Fallback{"Throws", "broken",
                 "system Error create gate. Gate class 'test.ThrowingGate' is not extended form "
                 "ZuvoTandrilGameFrameworkAbstractGate. Turn On Default Gate,no curtain"}),
    [](const ::testing::TestParamInfo<Fallback>& info) { return info.param.name; });

// Shares the name "slow" with the harness's gate to test which of the two is chosen. It leaves its
// mark and then runs the base script, so it finishes within start().
class LaterGate : public ZuvoTandrilGameFrameworkAbstractGate {
 public:
  static constexpr const char* NAME = "slow";
  void engine() override {
    testsupport::journal().push_back("later gate");
    ZuvoTandrilGameFrameworkAbstractGate::engine();
  }
};

TEST_F(GatesManagerTest, TheLaterClassOfOneNameRunsAndAStartDuringAGateIsRefused) {
  s.gates().start("slow");
  EXPECT_TRUE(s.gates().active());
  s.gates().start("slow");
  EXPECT_TRUE(s.h.logged(
      "system Warning start() gate. Can't start new gate becouse current gate is not finished"));
  // Five frames complete the slow gate: it covers by the third and lifts by the fifth.
  s.frames(5);
  EXPECT_FALSE(s.gates().active());
  // The harness picks entries by their beginning, so "game_gate_start" and the like don't count
  // here.
  EXPECT_EQ(s.noted("gate"), (Strings{"gate covering", "gate lifting"}));  // one gate ran

  s.gates().add(ZuvoTandrilGameFrameworkGateClass::of<LaterGate>("test.LaterGate"));
  s.gates().start("slow");
  EXPECT_EQ(s.noted("later"), Strings{"later gate"});
  // Adding a class does not remove the earlier one of that name; both stay listed and the later
  // one wins.
  EXPECT_EQ(s.gates().gates(), (Strings{"test.SlowGate", "test.LaterGate"}));
}

}  // namespace

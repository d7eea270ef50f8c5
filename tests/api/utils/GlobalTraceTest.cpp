/*
 * Checks how a log line is named, filtered and handed to the page console, and how values are
 * dumped as text. Each fixture test installs a fresh recording console as the current one, so a
 * line can be followed from GlobalTrace through to the recorded level and argument. The name, the
 * filters and the console's enabled and initialised flags are static state, which is why tests
 * call ini or reset a flag before relying on them.
 */
#include "api/utils/GlobalTrace.h"

#include <gtest/gtest.h>

#include "api/utils/FireBugConsole.h"
#include "api/utils/PageConsole.h"
#include "support/StartupHarness.h"

namespace {

using api::Value;
using api::utils::FireBugConsole;
using api::utils::GlobalTrace;
using api::utils::RecordingPageConsole;

struct Trace : testing::Test {
  void SetUp() override {
    console = std::make_shared<RecordingPageConsole>();
    api::utils::PageConsole::setCurrent(console);
  }
  std::shared_ptr<rt::native::NativeStage> stage() {
    h.makeRenderer();
    return std::static_pointer_cast<rt::native::NativeStage>(h.renderer->nativeStage().shared_from_this());
  }
  // The lines that reached the console.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    // A recorded argument is a list whose first item is the formatted line and whose second holds
    // the details.
    for (auto& c : console->calls) out.push_back(c.argument.listValue()->at(0).toText());
    return out;
  }
  testsupport::StartupHarness h{"PlugIn"};
  std::shared_ptr<RecordingPageConsole> console;
};

TEST_F(Trace, WithoutIniEveryLinePassesUnderTheDefaultName) {
  GlobalTrace::log("system", "Bridge", "ready", {1, "a"});
  ASSERT_EQ(console->calls.size(), 1u);
  EXPECT_EQ(console->calls[0].level, "log");
  api::ListPtr arg = console->calls[0].argument.listValue();
  ASSERT_EQ(arg->size(), 2u);
  EXPECT_EQ((*arg)[0], Value("[GlobalTrace] system:Bridge # ready\n"));
  EXPECT_EQ((*arg)[1].toText(), "1,a");
  GlobalTrace::log("trace", "X");
  // Leaving out the details still sends an empty list, so the console gets two items either way.
  EXPECT_EQ(console->calls[1].argument.listValue()->at(1).listValue()->size(), 0u);
}

// Filters are lists split at "|" and matched with case, so "System" fails against "system". An
// empty class filter is not the same as "all": it admits only lines with an empty class name.
TEST_F(Trace, FiltersPassLinesByTypeAndClassExactly) {
  struct Case {
    const char* types;
    const char* classes;
    const char* type;
    const char* className;
    bool passes;
  } cases[] = {{"system|message", "all", "system", "A", true},  {"system|message", "all", "message", "A", true},
               {"system|message", "all", "trace", "A", false},  {"system|message", "all", "System", "A", false},
               {"all", "", "trace", "", true},                   {"all", "", "trace", "A", false},
               {"all", "Bridge|Engine", "trace", "Engine", true}, {"all", "Bridge|Engine", "trace", "engine", false}};
  for (auto& c : cases) {
    console->calls.clear();
    // No stage is passed, so no page parameters can replace the filters of the case.
    GlobalTrace::ini(nullptr, std::string("TelvassoApi"), std::string(c.types), std::string(c.classes));
    GlobalTrace::log(c.type, c.className, "x");
    EXPECT_EQ(console->calls.size(), c.passes ? 1u : 0u) << c.types << " / " << c.classes << " : " << c.type << ":" << c.className;
  }
  EXPECT_EQ(GlobalTrace::appName(), "TelvassoApi");
}

TEST_F(Trace, ThePageStartParametersReplaceTheFiltersAtEveryIni) {
  // The empty log_class counts as given. It replaces "all" with a list holding one empty name,
  // which then rejects class "A".
  h.platform->startParametersValue = {{"log_type", "message"}, {"log_class", ""}};
  auto s = stage();
  GlobalTrace::ini(s, std::string("TelvassoApi"), std::string("all"), std::string("all"));
  EXPECT_EQ(GlobalTrace::typeFilter(), (std::vector<std::string>{"message"}));
  EXPECT_EQ(GlobalTrace::classFilter(), (std::vector<std::string>{""}));
  GlobalTrace::log("message", "");
  GlobalTrace::log("message", "A");
  GlobalTrace::log("system", "");
  EXPECT_EQ(lines(), (std::vector<std::string>{"[TelvassoApi] message: # \n"}));
  EXPECT_THROW(GlobalTrace::ini(s, std::nullopt, std::string("all"), std::nullopt), std::invalid_argument);
  // The call that threw had already replaced the name, so it is back at the default and no longer
  // "TelvassoApi".
  EXPECT_EQ(GlobalTrace::appName(), "GlobalTrace");
}

TEST_F(Trace, TheConsoleIsSilentWhileDisabledAndAsksForThePageOnce) {
  FireBugConsole::disable();
  FireBugConsole::info({"x"});
  // While disabled, the console returns before it even asks whether a page is there.
  EXPECT_EQ(console->availabilityQuestions, 0);
  FireBugConsole::enable();
  console->availableAnswer = false;
  FireBugConsole::info({"x"});
  // The page would now say yes, but the earlier no is remembered and the question is not repeated.
  console->availableAnswer = true;
  FireBugConsole::info({"x"});
  EXPECT_TRUE(console->calls.empty());  // "no" stays no
  EXPECT_EQ(console->availabilityQuestions, 1);
  // Clearing the flag forces a new question, which now finds the page available.
  FireBugConsole::isInit = false;
  FireBugConsole::count("");
  FireBugConsole::traceStack();
  ASSERT_EQ(console->calls.size(), 2u);
  EXPECT_EQ(console->calls[0].level, "count");
  // An empty label is left out instead of being sent as an empty text.
  EXPECT_EQ(console->calls[0].argument.listValue()->size(), 0u);
  EXPECT_TRUE(console->calls[1].argument.isUndefined());
}

// Each nesting level adds three dashes, so the list items get "---" and the record's field inside
// the second item gets "------". Null prints as an empty object, while undefined prints nothing at
// all.
TEST(GlobalTraceDump, DumpsValuesByKindWithIndents) {
  Value v = Value::list({1, Value::record({{"k", "v"}})});
  EXPECT_EQ(GlobalTrace::dump(true) + GlobalTrace::dump(v),
            "boolean:true\narray:\n--- [0]=number:1\n--- [1]=object:\n------ 'k'=string:v\n");
  EXPECT_EQ(GlobalTrace::dump(nullptr), "object:\n");
  EXPECT_EQ(GlobalTrace::dump(Value()), "");
}

}  // namespace

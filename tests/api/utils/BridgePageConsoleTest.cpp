/*
 * Checks that a console call becomes a call of the page's matching console function, and that it
 * throws while no page is current.
 */
#include "api/utils/BridgePageConsole.h"

#include <gtest/gtest.h>

#include "runtime/platform/PageBridge.h"

namespace {

class ConsolePage : public rt::PageBridge {
 public:
  std::vector<std::string> calls;
  rt::Record call(const std::string& function, const rt::Record& args) override {
    calls.push_back(function + " " + args.dump());
    return nullptr;
  }
  void addCallback(const std::string&, Callback) override {}
};

TEST(BridgePageConsole, LogsThroughThePagesConsoleFunctionsAndNeedsAPage) {
  api::utils::BridgePageConsole console;
  EXPECT_FALSE(console.available());
  EXPECT_THROW(console.call("log", "x"), std::runtime_error);

  auto page = std::make_shared<ConsolePage>();
  rt::PageBridge::current() = page;
  EXPECT_TRUE(console.available());
  console.call("warn", api::Value::list({"[TelvassoApi] message:A # hi\n", 3}));
  // The current page is global, so it is cleared for later tests; the local pointer keeps the
  // recorded calls readable.
  rt::PageBridge::current().reset();
  // The arguments arrive inside an outer list, and 3 prints as 3.0 because numbers travel as
  // doubles.
  EXPECT_EQ(page->calls, (std::vector<std::string>{R"(console.warn [["[TelvassoApi] message:A # hi\n",3.0]])"}));
}

}  // namespace

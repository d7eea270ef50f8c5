// Tests never reach an outside host: before any test runs, the hosts of the
// settings point at a closed port of the loopback interface. A test that
// wants answers starts a LoopbackHttpServer and changes the settings to it.
#include <gtest/gtest.h>

#include "support/FakeExtensions.h"

namespace {

class OfflineSettings : public ::testing::Environment {
 public:
  void SetUp() override {
    testsupport::changeSettings({{"more_games_host", "https://127.0.0.1:9"}, {"promo_host", "https://127.0.0.1:9"}});
  }
};

[[maybe_unused]] const auto* const kOffline = ::testing::AddGlobalTestEnvironment(new OfflineSettings);

}  // namespace

/*
 * Checks the text form of messages and the name tables of events and links. A message looks up its
 * error phrase when it is made, from the error id it is given, so the fixture loads the dictionary
 * first. The table tests compare sizes with fixed counts, so an added or removed entry needs a
 * matching change here.
 */
#include "api/TelvassoApiMessage.h"

#include <gtest/gtest.h>

#include "EmbeddedData.h"
#include "api/TelvassoApiEvent.h"
#include "api/TelvassoApiLinks.h"
#include "api/TelvassoApiLocalization.h"

namespace {

struct Messages : testing::Test {
  void SetUp() override {
    api::TelvassoApiLocalization::setDictionary(std::string(*embeddedFile("api/dictionary.xml")));
  }
};

TEST_F(Messages, TakeTheirErrorPhraseWhenMadeAndShowItInTheirTextForm) {
  api::TelvassoApiMessage plain("event_pause_on");
  EXPECT_EQ(plain.error_id(), -1);
  EXPECT_EQ(plain.message(), "No Errors");
  // 99 has no phrase, which gives an empty text rather than a failure; toString() then shows an
  // empty pair of quotes.
  api::TelvassoApiMessage unknown("event_error", 1, 99);
  EXPECT_EQ(unknown.message(), "");
  EXPECT_EQ(unknown.toString(), "Event:event_error, Error ID:99, Message:\"\", Value:1");
  api::TelvassoApiMessage four("event_error", nullptr, 4);
  EXPECT_EQ(four.toString(), "Event:event_error, Error ID:4, Message:\"Error Loading API Engine\", Value:null");
  EXPECT_EQ(four.error(), four.error_id());
  // Undefined and null stay distinct: this one prints Value:undefined, the one above Value:null.
  api::TelvassoApiMessage unset(nullptr, api::Value());
  EXPECT_EQ(unset.toString(), "Event:null, Error ID:-1, Message:\"No Errors\", Value:undefined");
  api::TelvassoApiLocalization::language("ru");
  EXPECT_EQ(four.message(), "Error Loading API Engine");
  EXPECT_EQ(api::TelvassoApiEvent("x").toString(), "[TelvassoApiEvent]");
}

TEST(TelvassoApiEvent, EveryTypeIsEventAndItsConstantInLowerCase) {
  EXPECT_EQ(api::TelvassoApiEvent::types().size(), 27u);
  for (auto& [name, type] : api::TelvassoApiEvent::types()) {
    std::string lower;
    // std::tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(type, "event_" + lower);
  }
}

TEST(TelvassoApiLinks, HoldThirtyThreeLinksAndThreePortalsByName) {
  EXPECT_EQ(api::TelvassoApiLinks::names().size(), 33u);
  EXPECT_EQ(*api::TelvassoApiLinks::byName("TO_GAME_ACHIVMENTS"), "game-achivments");
  // This text mixes an underscore and a hyphen where the one above has a hyphen, so a link cannot
  // be derived from its name.
  EXPECT_EQ(*api::TelvassoApiLinks::byName("TO_STORE_GAME_APPLE"), "store_game-apple");
  EXPECT_EQ(api::TelvassoApiLinks::byName("TO_NOWHERE"), nullptr);
  EXPECT_EQ(*api::TelvassoApiPortals::byName("KELVAROO"), "kelvaroo");
}

}  // namespace

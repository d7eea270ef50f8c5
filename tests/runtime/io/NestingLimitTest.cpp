/*
 * Checks that JSON, XML and particle settings nested deeper than kMaxNesting are refused while
 * text at exactly that depth is read. Two helpers build well-formed text of an exact depth, so a
 * refusal of their output is due to depth and not to syntax.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/io/JsonReader.h"
#include "runtime/io/XmlLoader.h"
#include "runtime/particles/ParticleConfig.h"
#include "runtime/core/Log.h"

namespace {

// The number in the middle is not a level: depth 2 gives {"a":{"a":1}}.
std::string nestedJson(std::size_t depth) {
  std::string s;
  for (std::size_t i = 0; i < depth; ++i) s += "{\"a\":";
  s += "1";
  s.append(depth, '}');
  return s;
}

std::string nestedXml(std::size_t depth) {
  std::string s;
  for (std::size_t i = 0; i < depth; ++i) s += "<n>";
  for (std::size_t i = 0; i < depth; ++i) s += "</n>";
  return s;
}

TEST(NestingLimit, JsonDeeperThanTheLimitIsRefusedAndShallowerIsRead) {
  struct Case {
    std::string text;
    bool accepted;
  };
  // In the last case the escaped quote does not end the string, so the brackets after it are still
  // text.
  const Case cases[] = {
      {nestedJson(rt::kMaxNesting), true},
      {nestedJson(rt::kMaxNesting + 1), false},
      {nestedJson(100000), false},
      {std::string(200000, '['), false},
      // Brackets inside strings are not nesting.
      {"{\"k\": \"" + std::string(100000, '[') + "\"}", true},
      {"{\"k\": \"\\\"[[[\"}", true},
  };
  for (const auto& c : cases) {
    rt::Record parsed = rt::parseJson(c.text);
    EXPECT_EQ(!parsed.is_discarded(), c.accepted) << c.text.substr(0, 40);
  }
}

TEST(NestingLimit, XmlDeeperThanTheLimitIsRefusedWithTheReason) {
  pugi::xml_document doc;
  EXPECT_TRUE(rt::parseXml(nestedXml(rt::kMaxNesting), doc));
  std::string error;
  EXPECT_FALSE(rt::parseXml(nestedXml(rt::kMaxNesting + 1), doc, &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  // The document held a tree from the successful parse above; a refusal must leave it empty and
  // not with the old content.
  EXPECT_FALSE(doc.first_child());
  EXPECT_FALSE(rt::parseXml(nestedXml(100000), doc));
  // Siblings do not add depth.
  std::string wide = "<r>";
  // However many pairs are added, the depth stays at 3: r, a, b.
  for (int i = 0; i < 5000; ++i) wide += "<a><b/></a>";
  EXPECT_TRUE(rt::parseXml(wide + "</r>", doc));
}

TEST(NestingLimit, DeepParticleSettingsAreRefusedAsNotXml) {
  rt::Log::instance().setCapture(true);
  rt::Log::instance().setSink([](const std::string&) {});
  EXPECT_FALSE(rt::ParticleConfig::fromXml("<particleEmitterConfig>" + nestedXml(100000) + "</particleEmitterConfig>"));
  EXPECT_TRUE(rt::Log::instance().contains("particle settings are not valid XML"));
  rt::Log::instance().setSink(nullptr);
}

}  // namespace

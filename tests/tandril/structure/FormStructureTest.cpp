/*
 * Checks how screen definitions are read from XML: number parsing, the values of a form and of its
 * items with their defaults, and the reduction of oversized colours. Small documents are written
 * inline, the form is found by name, and the found nodes go into a FormStructure together with the
 * document they belong to. A recurring point is what malformed text turns into, which is a
 * default, an empty optional or NaN, depending on the field.
 */
#include "tandril/structure/FormStructure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "tandril/structure/FormNumber.h"

namespace {

using tandril::structure::FormStructure;
using tandril::structure::parseFormNumber;

// The text is an input as it may stand in a definition, surrounding spaces included.
struct NumberCase {
  const char* text;
  double value;  // NaN: no number
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << "\"" << c.text << "\""; }

class FormNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormNumbers, ReadsDecimalAndHexadecimalText) {
  double v = parseFormNumber(GetParam().text);
  // NaN never compares equal, not even to itself, so the rows without a number need their own
  // check.
  if (std::isnan(GetParam().value))
    EXPECT_TRUE(std::isnan(v)) << v;
  else
    EXPECT_EQ(v, GetParam().value);
}

// The whole text has to be a number once outer spaces are dropped: "12px" and a bare "0x" give
// none. The words "nan" and "inf" are refused too, although the C library's own parsing accepts
// them.
INSTANTIATE_TEST_SUITE_P(Table, FormNumbers,
                         ::testing::Values(NumberCase{"0xFFFFFF", 16777215}, NumberCase{"0x000000", 0},
                                           NumberCase{"0.5", 0.5}, NumberCase{" 10 ", 10}, NumberCase{"-3", -3},
                                           NumberCase{"1e2", 100}, NumberCase{"abc", NAN}, NumberCase{"0x", NAN},
                                           NumberCase{"0xZZ", NAN}, NumberCase{"12px", NAN},
                                           NumberCase{"nan", NAN}, NumberCase{"inf", NAN}, NumberCase{"", NAN}));

// Shared ownership matters because pugi nodes are handles into the document's memory and are of no
// use once it is gone.
std::shared_ptr<pugi::xml_document> document(const char* xml) {
  auto doc = std::make_shared<pugi::xml_document>();
  doc->load_string(xml);
  return doc;
}

// The name goes in twice: once to find the nodes, and once as the requested name, which stays
// readable when nothing was found.
FormStructure definition(const std::shared_ptr<pugi::xml_document>& doc, const std::string& name) {
  return FormStructure(name, FormStructure::find(*doc, name), doc);
}

TEST(FormStructure, ReadsValuesWithTheirDefaults) {
  auto doc = document(R"(<forms>
    <form><name>given</name><class>forms.A</class><asset>AssetA</asset><popup>1</popup>
      <popup_bg_alpha>0.8</popup_bg_alpha><popup_bg_color>0x102030</popup_bg_color><popup_tween>bottom</popup_tween>
      <gate>gate</gate><music>AssetMusicMenu</music></form>
    <form><name>defaults</name><popup>yes</popup><popup_bg_alpha>much</popup_bg_alpha><popup_bg_color/>
      <gate></gate></form>
  </forms>)");
  FormStructure given = definition(doc, "given");
  EXPECT_EQ(given.name(), "given");
  EXPECT_EQ(given.mainClass(), "forms.A");
  EXPECT_EQ(given.asset(), "AssetA");
  EXPECT_TRUE(given.popup());
  EXPECT_EQ(given.popup_bg_alpha(), 0.8);
  EXPECT_EQ(given.popup_bg_color(), 0x102030u);
  EXPECT_EQ(given.popup_tween(), "bottom");
  EXPECT_EQ(given.gate(), "gate");
  EXPECT_EQ(given.music(), "AssetMusicMenu");

  FormStructure defaults = definition(doc, "defaults");
  // "yes" does not count as true, "much" is no number and falls back to 0.5, and the empty colour
  // element gives 0.
  EXPECT_FALSE(defaults.popup());
  EXPECT_EQ(defaults.popup_bg_alpha(), 0.5);
  EXPECT_EQ(defaults.popup_bg_color(), 0u);
  EXPECT_EQ(defaults.gate(), "");
  EXPECT_TRUE(defaults.structure().empty());

  FormStructure missing = definition(doc, "missing");
  EXPECT_FALSE(missing.isExist());
  // The name comes from the XML and is therefore empty here, while the requested one still tells
  // what was asked for.
  EXPECT_EQ(missing.name(), "");
  EXPECT_EQ(missing.requested(), "missing");
}

TEST(FormStructure, ReadsItemsInDocumentOrder) {
  auto doc = document(R"(<forms><form><name>f</name><structure>
    <item><name>a_btn</name><below>1</below><sound>AssetsMedia11</sound><caption>Credits</caption>
      <font><name>Rumpelstiltskin Regular</name><size>40</size><color>0xFFFFFF</color><align>left</align>
      <uppercase>2</uppercase></font><framerate>30</framerate><top>1</top><bottom>2</bottom><left>3</left>
      <right>x</right><action>ignored</action></item>
    <item><name>b</name><below>0</below><font><size></size></font><framerate>no</framerate></item>
  </structure></form></forms>)");
  auto items = definition(doc, "f").structure();
  ASSERT_EQ(items.size(), 2u);
  const auto& a = items[0];
  EXPECT_EQ(a.name(), "a_btn");
  EXPECT_TRUE(a.below());
  EXPECT_EQ(a.sound(), "AssetsMedia11");
  EXPECT_EQ(a.caption(), "Credits");
  EXPECT_EQ(a.fontName(), "Rumpelstiltskin Regular");
  EXPECT_EQ(a.fontSize(), 40);
  EXPECT_EQ(a.fontColor(), 0xFFFFFFu);
  EXPECT_EQ(a.fontAlign(), "left");
  // The text is 2, so a flag does not have to be exactly 1 to count as set.
  EXPECT_TRUE(a.uppercase());
  EXPECT_EQ(a.framerate(), 30);
  EXPECT_EQ(a.top(), 1);
  EXPECT_EQ(a.bottom(), 2);
  EXPECT_EQ(a.left(), 3);
  EXPECT_EQ(a.right(), std::nullopt);  // not a number: no anchor
  const auto& b = items[1];
  EXPECT_FALSE(b.below());
  EXPECT_EQ(b.sound(), std::nullopt);
  EXPECT_EQ(b.caption(), std::nullopt);
  // An empty size element is treated like an absent one, whereas the bad frame rate below falls
  // back to 12.
  EXPECT_EQ(b.fontSize(), std::nullopt);
  EXPECT_FALSE(b.uppercase());
  EXPECT_EQ(b.framerate(), 12);
  EXPECT_EQ(b.top(), std::nullopt);
}

}  // namespace

namespace {

// The value is reduced modulo 2^32 and the low 24 bits are kept. -1 becomes 0xFFFFFFFF and then
// 0xFFFFFF; 1e20 leaves 0x63100000 and then 0x100000. -1e300 is a multiple of 2^32 and leaves 0,
// and infinity, which has no remainder, is read as 0. Converting such doubles straight to an
// integer type would be undefined behaviour.
TEST(FormStructure, ColoursPastEveryIntegerTypeAreReadModulo2To32) {
  struct Case {
    double value;
    std::uint32_t colour;
  } cases[] = {{0x102030, 0x102030}, {4294967296.0 + 0x102030, 0x102030}, {-1, 0xFFFFFF},
               {1e20, 0x100000},     {-1e300, 0},                          {INFINITY, 0}};
  for (const auto& c : cases) EXPECT_EQ(tandril::structure::formColor(c.value), c.colour) << c.value;

  // The screen definition the fuzzer found: a colour of about 1.8e19.
  std::ifstream in(POGGLEWOOD_FIXTURES "/fuzz/screens_colour_past_int64.xml", std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  auto doc = std::make_shared<pugi::xml_document>();
  // Also catches a fixture file that could not be opened: the text is then empty, and pugi reports
  // a document without a root element as a failure.
  ASSERT_TRUE(doc->load_string(text.c_str()));
  FormStructure form("", FormStructure::find(*doc, ""), doc);
  EXPECT_EQ(form.popup_bg_color(), 0u);
}

}  // namespace

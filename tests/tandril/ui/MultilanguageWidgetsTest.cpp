/*
 * Checks the string helpers on fixed inputs, then the button and text-field wrappers against real
 * widgets. The fixture puts two words into the shared localisation instance and selects English;
 * the widget tests then switch the language there and read the widget's own text, so they cover
 * the whole path from a language change through the wrapper to the widget. They also pin down when
 * a wrapper stops following that shared instance: after dispose, or while its multilanguage flag
 * is off.
 */
#include <gtest/gtest.h>

#include "runtime/display/Texture.h"
#include "support/StartupHarness.h"
#include "tandril/ZuvoTandrilGameFrameworkLocalisation.h"
#include "tandril/ui/MultilanguageText.h"
#include "tandril/ui/UnicodeUpper.h"
#include "tandril/ui/ZuvoTandrilGameMultilanguageButton.h"
#include "tandril/ui/ZuvoTandrilGameMultilanguageTextField.h"

namespace {

using tandril::ZuvoTandrilGameFrameworkLocalisation;
using tandril::ZuvoTandrilGameFrameworkMultilanguageWord;
using tandril::ui::ZuvoTandrilGameMultilanguageButton;
using tandril::ui::ZuvoTandrilGameMultilanguageTextField;

struct UpperCase {
  const char* text;
  const char* upper;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UpperCase; without it a failing case would be printed as the raw bytes of two pointers.
void PrintTo(const UpperCase& c, std::ostream* os) { *os << c.text; }

class Upper : public ::testing::TestWithParam<UpperCase> {};

TEST_P(Upper, UpperCasesLatinCyrillicAndAccentedLetters) {
  EXPECT_EQ(tandril::ui::unicodeUpper(GetParam().text), GetParam().upper);
}

// Some rows rule out shortcuts: "straße" grows by a letter, and "ÿ" maps to a letter far from it
// in Unicode, so neither a letter-for-letter swap nor a fixed offset works. In the last row the
// byte 0xff can't occur in UTF-8; it must pass through unchanged while the letter after it is
// still raised. That literal is split so the hex escape doesn't swallow the "a".
INSTANTIATE_TEST_SUITE_P(Table, Upper,
                         ::testing::Values(UpperCase{"Credits 1/10", "CREDITS 1/10"},
                                           UpperCase{"Разработчики", "РАЗРАБОТЧИКИ"},
                                           UpperCase{"Українська їжак ґанок єнот", "УКРАЇНСЬКА ЇЖАК ҐАНОК ЄНОТ"},
                                           UpperCase{"ёлка", "ЁЛКА"}, UpperCase{"Überspringen", "ÜBERSPRINGEN"},
                                           UpperCase{"straße", "STRASSE"}, UpperCase{"crédits ñ ç", "CRÉDITS Ñ Ç"},
                                           UpperCase{"żółć łódź", "ŻÓŁĆ ŁÓDŹ"}, UpperCase{"ÿ", "Ÿ"},
                                           UpperCase{"\xff" "a", "\xff" "A"}));

TEST(ReplaceValue, ReplacesEveryValueMarkInAnyCase) {
  EXPECT_EQ(tandril::ui::replaceValue("{value} of {VALUE}, {Value}", "3"), "3 of 3, 3");
  // A misspelled or unclosed mark is ordinary text and comes back untouched.
  EXPECT_EQ(tandril::ui::replaceValue("{valu} {value", "3"), "{valu} {value");
}

class MultilanguageWidgets : public ::testing::Test {
 protected:
  // The language is selected last, so a test starts in English whatever was selected before.
  MultilanguageWidgets() {
    ZuvoTandrilGameFrameworkMultilanguageWord credits("Credits");
    credits.set(ZuvoTandrilGameFrameworkLocalisation::ENG, "Credits");
    credits.set(ZuvoTandrilGameFrameworkLocalisation::RUS, "Разработчики");
    localisation().addWord(credits);
    ZuvoTandrilGameFrameworkMultilanguageWord score("score");
    score.set(ZuvoTandrilGameFrameworkLocalisation::ENG, "{value} of {VALUE}");
    score.set(ZuvoTandrilGameFrameworkLocalisation::RUS, "{value} из {value}");
    localisation().addWord(score);
    localisation().language(ZuvoTandrilGameFrameworkLocalisation::ENG);
  }
  static ZuvoTandrilGameFrameworkLocalisation& localisation() { return ZuvoTandrilGameFrameworkLocalisation::instance(); }
  // The label matters: the wrapper takes it as the id of the word to show.
  static rt::ButtonPtr button(const std::string& label) {
    auto bitmap = std::make_shared<rt::BitmapData>(10, 10);
    auto b = std::make_shared<rt::Button>(rt::Texture::fromBitmapData(bitmap), label);
    b->setName("b_btn");
    return b;
  }
  // Members are constructed before the constructor body runs, so the harness is already in place
  // when the words are added.
  testsupport::StartupHarness h;
};

TEST_F(MultilanguageWidgets, AButtonFollowsTheLanguageUntilDisposed) {
  auto b = button("Credits");
  ZuvoTandrilGameMultilanguageButton wrapper(b);
  EXPECT_EQ(wrapper.name(), "b_btn");
  EXPECT_EQ(b->text(), "Credits");
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::RUS);
  EXPECT_EQ(b->text(), "Разработчики");
  // The switch to English that follows must not reach the button, so its Russian text stays, and
  // the wrapper lets go of its button.
  wrapper.dispose();
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::ENG);
  EXPECT_EQ(b->text(), "Разработчики");
  EXPECT_EQ(wrapper.button(), nullptr);
}

TEST_F(MultilanguageWidgets, ValuesAndUpperCaseApplyToTheTranslation) {
  auto b = button("score");
  // The flag raises the translated text, marks included; "{VALUE}" is still found afterwards
  // because marks match in any case.
  ZuvoTandrilGameMultilanguageButton upper(b, true);
  EXPECT_EQ(b->text(), "{VALUE} OF {VALUE}");  // no value: the marks stay
  upper.value("7");
  EXPECT_EQ(b->text(), "7 OF 7");
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::RUS);
  EXPECT_EQ(b->text(), "7 ИЗ 7");
  upper.id("Language");  // a word with no text anywhere shows its id
  EXPECT_EQ(b->text(), "LANGUAGE");

  auto empty = button("");
  ZuvoTandrilGameMultilanguageButton none(empty);
  EXPECT_EQ(empty->text(), "");
}

TEST_F(MultilanguageWidgets, ATextFieldTakesItsTextWithoutTrailingReturnsAsItsWord) {
  // No word has the id "1/10", so the id itself is shown. That makes it visible later that text()
  // leaves the id alone: the language change brings "1/10" back over "3/10".
  auto field = std::make_shared<rt::TextField>(200, 50, "1/10\r\r");
  ZuvoTandrilGameMultilanguageTextField wrapper(field);
  EXPECT_TRUE(field->autoScale());
  EXPECT_EQ(field->text(), "1/10");
  wrapper.text("3/10");  // written directly until the next change
  EXPECT_EQ(field->text(), "3/10");
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::RUS);
  EXPECT_EQ(field->text(), "1/10");

  wrapper.id("score");
  wrapper.value("2");
  EXPECT_EQ(wrapper.value(), "2");
  EXPECT_EQ(field->text(), "2 из 2");
  wrapper.multilanguage(true);
  wrapper.multilanguage(true);  // still one listener: one translation per change
  // A single false has to undo both calls above; a second listener left behind would turn the text
  // English at the next switch.
  wrapper.multilanguage(false);
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::ENG);
  EXPECT_EQ(field->text(), "2 из 2");
  wrapper.multilanguage(true);
  // English is already selected here. The text is read only after both re-enabling and selecting
  // it again, so the test doesn't tell which of the two refreshes it.
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::ENG);
  EXPECT_EQ(field->text(), "2 of 2");
  wrapper.dispose();
  localisation().language(ZuvoTandrilGameFrameworkLocalisation::RUS);
  EXPECT_EQ(field->text(), "2 of 2");
  EXPECT_EQ(wrapper.textFiled(), nullptr);
}

}  // namespace

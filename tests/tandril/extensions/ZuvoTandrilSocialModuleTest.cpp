/*
 * Checks how the social module builds and launches share sheets. A fake extension hands out fake
 * sheets and keeps each one, so a test can read the calls a sheet received and let it report a
 * status back. Sends need ini first; each then gets a new sheet, which becomes the current one for
 * its service. A report from a current sheet clears the current sheets of all services, while one
 * from a replaced sheet is ignored.
 */
#include <gtest/gtest.h>

#include "runtime/display/BitmapData.h"
#include "support/FakeExtensions.h"
#include "tandril/extensions/StartedServices.h"
#include "tandril/extensions/ZuvoTandrilSocialModule.h"

namespace {

using tandril::extensions::ShareSheet;
using tandril::extensions::ShareSheetExtension;
using tandril::extensions::ZuvoTandrilSocialModule;
using Lines = std::vector<std::string>;
using Type = ShareSheetExtension::ServiceType;

class FakeSheet : public ShareSheet {
 public:
  explicit FakeSheet(Type t) : type(t) {}
  Type type;
  // What setMessage answers; the call is recorded either way.
  bool accepts = true;
  Lines calls;
  void clear() override { calls.push_back("clear"); }
  void addLink(const std::string& url) override { calls.push_back("link " + url); }
  void addImage(const std::shared_ptr<rt::BitmapData>&) override { calls.push_back("image"); }
  bool setMessage(const std::string& m) override {
    calls.push_back("message " + m);
    return accepts;
  }
  void launch() override { calls.push_back("launch"); }
  // Plays the part of the extension: sends the status event a sheet raises when the player
  // finishes with it, with the code in its data.
  void report(const char* code) { dispatchEventWith(STATUS, false, {{"code", code}}); }
};

class FakeShareSheet : public ShareSheetExtension {
 public:
  bool supported = true;
  // Shares ownership of each sheet, so one that the module has replaced can still be examined and
  // made to report.
  std::vector<std::shared_ptr<FakeSheet>> made;
  bool isSupported() const override { return supported; }
  std::shared_ptr<ShareSheet> createSheet(Type type) override {
    made.push_back(std::make_shared<FakeSheet>(type));
    return made.back();
  }
};

TEST(SocialModule, WithoutTheExtensionOrBeforeIniEverySendIsFalse) {
  testsupport::StartedServices s;
  auto& social = ZuvoTandrilSocialModule::instance();
  // The extension is present for this first part, so the refusal comes from the missing ini alone,
  // and no sheet is made for it.
  auto fake = testsupport::installExtension<FakeShareSheet>(ShareSheetExtension::KEY);
  EXPECT_FALSE(social.sendTwitterMessage("before ini"));
  EXPECT_TRUE(fake->made.empty());
  // Taken away before ini, so that the lookup in ini fails and the second reason for a false send
  // is tested.
  tandril::extensions::NativeExtensions::remove(
      tandril::extensions::NativeExtensions::className(ShareSheetExtension::KEY));
  social.ini();
  EXPECT_EQ(s.lines(), Lines{"system ZuvoTandrilSocialModule::Error INI ZuvoTandrilSocialModule System. Exctension "
                             "should be in PACKAGE Error: class com.pogglewood.ane.social.ShareSheetExtension is "
                             "not exist"});
  EXPECT_FALSE(social.isSupported());
  EXPECT_FALSE(social.sendFacebookMessage("hi"));
  EXPECT_FALSE(social.sendWieboMessage("hi"));
  EXPECT_TRUE(s.actions().empty());
}

TEST(SocialModule, ASendFillsANewSheetAndLaunchesIt) {
  testsupport::StartedServices s;
  auto fake = testsupport::installExtension<FakeShareSheet>(ShareSheetExtension::KEY);
  auto& social = ZuvoTandrilSocialModule::instance();
  social.ini();
  ASSERT_TRUE(social.isSupported());
  auto picture = std::make_shared<rt::BitmapData>(4, 4, true, 0xffffffff);
  EXPECT_TRUE(social.sendFacebookMessage("I fed the bear", "https://pogglewood.example/", picture));
  // An empty message still launches the sheet with its link, and the send is false.
  EXPECT_FALSE(social.sendTwitterMessage("", "https://pogglewood.example/"));
  ASSERT_EQ(fake->made.size(), 2u);
  EXPECT_EQ(fake->made[0]->type, Type::FACEBOOK);
  // The sheet is emptied first and launched last, with the link and the image added before the
  // message.
  EXPECT_EQ(fake->made[0]->calls,
            (Lines{"clear", "link https://pogglewood.example/", "image", "message I fed the bear", "launch"}));
  EXPECT_EQ(fake->made[1]->type, Type::TWITTER);
  // An empty text is not handed to setMessage at all, so the record goes from the link straight to
  // the launch.
  EXPECT_EQ(fake->made[1]->calls, (Lines{"clear", "link https://pogglewood.example/", "launch"}));
  EXPECT_EQ(s.actions(), Lines{"social_facebook"});  // the kids edition records it
}

TEST(SocialModule, OnlyTheCurrentSheetsReportAndAReportClearsEachOfThem) {
  testsupport::StartedServices s;
  auto fake = testsupport::installExtension<FakeShareSheet>(ShareSheetExtension::KEY);
  auto& social = ZuvoTandrilSocialModule::instance();
  social.ini();
  social.sendFacebookMessage("a");
  auto facebook = fake->made.back();
  // Removes the calls of the send itself, so that whatever is recorded next comes from the report.
  facebook->calls.clear();
  facebook->report("cancel");  // no Twitter or Sina Weibo sheet yet
  EXPECT_EQ(facebook->calls, Lines{"clear"});

  social.sendTwitterMessage("b");
  auto first = fake->made.back();
  social.sendTwitterMessage("c");
  auto second = fake->made.back();
  // The second Twitter send has taken the place of the first sheet as the current one.
  EXPECT_EQ(social.twitterSheet(), second);
  for (auto* sheet : {facebook.get(), first.get(), second.get()}) sheet->calls.clear();
  first->report("complete");  // replaced: it no longer reports
  EXPECT_TRUE(facebook->calls.empty());
  EXPECT_TRUE(first->calls.empty());
  // A report from the Twitter sheet clears the Facebook sheet too, because both are current for
  // their services.
  second->report("error");
  EXPECT_EQ(second->calls, Lines{"clear"});
  EXPECT_EQ(facebook->calls, Lines{"clear"});
  EXPECT_TRUE(first->calls.empty());  // the old sheet is neither cleared nor closed
}

}  // namespace

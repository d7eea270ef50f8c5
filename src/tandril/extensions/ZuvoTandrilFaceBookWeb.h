#pragma once
// Facebook in a web page, through the page's script (the runtime's page
// bridge): the player's record, the friends list, invites with their "_invite"
// callback, sharing and app events. Without a page, or a page that reports no
// Facebook, it does nothing and raises nothing.
#include <string>

#include "tandril/extensions/IZuvoTandrilFaceBookInterface.h"

namespace tandril::extensions {

class ZuvoTandrilFaceBookWeb : public IZuvoTandrilFaceBookInterface {
 public:
  static ZuvoTandrilFaceBookWeb& instance();

  void init(const std::string& applicationId) override;
  std::optional<std::string> hashKey() override { return std::nullopt; }
  bool isLogin() override { return true; }
  User me() const override { return player; }
  std::optional<std::string> token() override { return std::nullopt; }
  std::optional<std::string> appID() override { return applicationID; }
  const Users& friendsWhoPlayToo() const override { return friendsWhoPlayTooArr; }
  void getFriendsInfo(const std::string& request = "", ListHandler onList = nullptr, ErrorHandler onError = nullptr,
                      bool first = true) override;
  bool invite(const std::string& url, const std::string& imageUrl, ResultHandler handler = nullptr) override;
  bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
             const std::string& description, ResultHandler handler = nullptr) override;
  void login(LoginHandler) override {}
  void logout(LoginHandler) override {}
  bool isSupport() override;
  void event(const std::string& name) override;

 private:
  ZuvoTandrilFaceBookWeb() = default;
  void getMyInfo();
  void onInvite(const rt::Record& args);

  User player;
  std::string applicationID;
  bool supported = false;
  Users friendsWhoPlayTooArr;
  ResultHandler _inviteHandler;
};

}  // namespace tandril::extensions

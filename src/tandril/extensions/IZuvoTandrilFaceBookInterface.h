#pragma once
// The one Facebook interface of the framework: the installed application's
// module and the web page's module both offer it (the platform layer's
// `facebook` picks one). Both raise "on_user_ready" and "on_friend_list_ready"
// on themselves when loading the player's record or the friends list has ended.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/structure/ZuvoTandrilFaceBookUser.h"

namespace tandril::extensions {

class IZuvoTandrilFaceBookInterface : public rt::EventDispatcher {
 public:
  using User = structure::FaceBookUserPtr;
  using Users = std::vector<User>;
  using ListHandler = std::function<void(const Users&)>;
  using ErrorHandler = std::function<void(const std::string&)>;
  using LoginHandler = std::function<void(bool)>;
  // Invite and share outcomes: what the extension or the page reports.
  using ResultHandler = std::function<void(const std::string&, const std::string&)>;

  ~IZuvoTandrilFaceBookInterface() override = default;

  virtual void init(const std::string& applicationId) = 0;
  virtual std::optional<std::string> hashKey() = 0;
  virtual bool isLogin() = 0;
  virtual User me() const = 0;
  // Never written to the log.
  virtual std::optional<std::string> token() = 0;
  virtual std::optional<std::string> appID() = 0;
  virtual const Users& friendsWhoPlayToo() const = 0;
  virtual void getFriendsInfo(const std::string& request = "", ListHandler onList = nullptr,
                              ErrorHandler onError = nullptr, bool first = true) = 0;
  virtual bool invite(const std::string& url, const std::string& imageUrl, ResultHandler handler = nullptr) = 0;
  virtual bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
                     const std::string& description, ResultHandler handler = nullptr) = 0;
  virtual void login(LoginHandler handler = nullptr) = 0;
  virtual void logout(LoginHandler handler = nullptr) = 0;
  virtual bool isSupport() = 0;
  virtual void event(const std::string& name) = 0;
};

}  // namespace tandril::extensions

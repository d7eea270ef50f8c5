#pragma once
// Facebook in the installed application, through its native extension: login
// with read permissions, Graph requests (the player's record, the friends
// list, one request in flight at a time), invites, sharing and app events.
// Creating it throws when the extension is missing; nothing in the game does.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tandril/extensions/FacebookExtension.h"
#include "tandril/extensions/IZuvoTandrilFaceBookInterface.h"

namespace tandril::extensions {

class ZuvoTandrilFaceBookMobile : public IZuvoTandrilFaceBookInterface {
 public:
  using GraphHandler = std::function<void(const std::string& json)>;

  // Throws while the extension is missing.
  static ZuvoTandrilFaceBookMobile& instance();

  void init(const std::string& applicationId) override;
  std::optional<std::string> hashKey() override;
  bool isLogin() override;
  User me() const override { return player; }
  std::optional<std::string> token() override;
  std::optional<std::string> appID() override;
  const Users& friendsWhoPlayToo() const override { return friendsWhoPlayTooArr; }
  void getFriendsInfo(const std::string& request = "", ListHandler onList = nullptr, ErrorHandler onError = nullptr,
                      bool first = true) override;
  bool invite(const std::string& url, const std::string& imageUrl, ResultHandler handler = nullptr) override;
  bool share(const std::string& url, const std::string& imageUrl, const std::string& title,
             const std::string& description, ResultHandler handler = nullptr) override;
  void login(LoginHandler handler = nullptr) override;
  void logout(LoginHandler handler = nullptr) override;
  bool isSupport() override { return supported; }
  void event(const std::string& name) override;

  // Graph requests waiting behind the one in flight.
  std::size_t waitingRequests() const { return graphRequestQueries.size(); }
  bool requestInFlight() const { return graphRequestFlag; }

 private:
  struct GraphQuery {
    std::string path;
    GraphHandler onSuccess;
    GraphHandler onError;
  };

  ZuvoTandrilFaceBookMobile();
  void graphRequest(const std::string& path, GraphHandler onSuccess, GraphHandler onError);
  void graphAnswered(const GraphQuery& query, bool success, const std::string& json);
  void nextGraphRequest();
  void getMyInfo();
  void loginOutcome(bool success);
  void stopListeningToLogin();

  std::shared_ptr<FacebookExtension> _extension;
  User player;
  std::string applicationID;
  bool supported = false;
  Users friendsWhoPlayTooArr;
  bool graphRequestFlag = false;
  std::deque<GraphQuery> graphRequestQueries;
  rt::ListenerId _graphResponse = 0;
  rt::ListenerId _graphError = 0;
  // Handlers of the login being asked for; a second login joins it.
  std::vector<LoginHandler> _arrLoginHandlers;
  bool _bLoginPending = false;
  std::vector<std::pair<const char*, rt::ListenerId>> _arrLoginListeners;
};

}  // namespace tandril::extensions

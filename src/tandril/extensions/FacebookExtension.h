#pragma once
// What ZuvoTandrilFaceBookMobile uses of the Facebook native extension: its
// initialisation, the Graph object, app events, the login manager, invites
// and link sharing. Graph outcomes and login notices arrive later as events.
#include <functional>
#include <string>
#include <vector>

#include "tandril/extensions/NativeExtensions.h"

namespace tandril::extensions {

struct FacebookShareLinkContent {
  std::string contentTitle;
  std::string contentURL;
  std::string imageURL;
  std::string contentDescription;
};

class FacebookExtension : public NativeExtension {
 public:
  using Handler = std::function<void(const std::string&, const std::string&)>;

  // The settings key of its class name ("extensions" in settings.json).
  static constexpr const char* KEY = "facebook";

  // Graph notices carry {"json": the answer's JSON text}.
  static constexpr const char* GRAPH_RESPONSE = "graphResponse";
  static constexpr const char* GRAPH_ERROR = "graphError";
  static constexpr const char* LOGIN_DONE = "loginDone";
  static constexpr const char* LOGIN_CANCELLED = "loginCancelled";
  static constexpr const char* LOGIN_ERROR = "loginError";

  static inline const std::vector<std::string> READ_PERMISSIONS{"public_profile", "user_friends", "email",
                                                                "user_games_activity"};

  virtual void init(const std::string& applicationId) = 0;
  // The Graph object exists once the extension is initialised.
  virtual bool hasGraph() const = 0;
  virtual void setGraphVersion(const std::string& version) = 0;
  virtual void graphRequest(const std::string& path) = 0;
  virtual std::string keyHash() const = 0;
  virtual void logEvent(const std::string& name) = 0;

  virtual bool isLoggedIn() const = 0;
  virtual std::string accessToken() const = 0;
  virtual void logOut() = 0;
  virtual void logInWithReadPermissions(const std::vector<std::string>& permissions) = 0;

  virtual bool appInvite(const std::string& url, const std::string& imageUrl, Handler handler) = 0;
  virtual bool shareLink(const FacebookShareLinkContent& content, Handler handler) = 0;
};

}  // namespace tandril::extensions

#pragma once
// The client of the maker's social server: one form-encoded POST per operation
// to a path under the server's https base address, answered in JSON; the
// outcome reaches the caller through two optional callbacks. Nothing in the
// game calls it. Values that go into a path are percent-encoded and field
// values form-encoded; tokens, user and device ids never reach the log.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"
#include "tandril/extensions/structure/ZuvoTandrilFaceBookUser.h"

namespace tandril::extensions {

class ZuvoTandrilApiConnector : public rt::EventDispatcher {
 public:
  static constexpr const char* CONNECT = "/{app_id}/{fb_user_id}/connect";
  static constexpr const char* SAVE = "/{app_id}/{fb_user_id}/score";
  static constexpr const char* GET_FRIENDS_DATA = "/{app_id}/{fb_user_id}/friends?{friends_list}";
  static constexpr const char* ACTIVATE_NATIFICATION = "/notification/set";
  static constexpr const char* DEACTIVATE_ALL_NATIFICATIONS = "/notification/delete";
  // What every failure callback receives.
  static constexpr const char* HTTP_REQUEST_ERROR = "httpRequestError";

  using User = structure::FaceBookUserPtr;
  // The parsed answer: a JSON object or list.
  using Success = std::function<void(const rt::Record&)>;
  using Failure = std::function<void(const std::string&)>;

  static ZuvoTandrilApiConnector& instance();

  void connect(const std::string& appId, const std::string& token, const User& user, Success onSuccess = nullptr,
               Failure onFailure = nullptr);
  void save(const std::string& appId, const std::string& token, const User& user, const rt::Record& data,
            Success onSuccess = nullptr, Failure onFailure = nullptr);
  void getFriendsData(const std::string& appId, const std::string& token, const User& user,
                      const std::vector<std::string>& friends, Success onSuccess = nullptr,
                      Failure onFailure = nullptr);
  void activateNatififivation(const std::string& appId, const std::string& deviceId, const std::string& title,
                              const std::string& message, double delay, Success onSuccess = nullptr,
                              Failure onFailure = nullptr);
  void deactivateAllNatififivation(const std::string& appId, const std::string& deviceId,
                                   Success onSuccess = nullptr, Failure onFailure = nullptr);

  // The https base address ("/api" after the server's host); empty when the
  // setting is missing or refused, and then every request fails.
  const std::string& domain() const { return _sDomain; }
  // The web page origin allowed to script the program (a setting).
  const std::string& allowedOrigin() const { return _sOrigin; }
  // Only the page origin and the server itself, over https, may script the program.
  bool mayScript(const std::string& origin) const;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;

  ZuvoTandrilApiConnector();
  std::string os() const;
  // The path with its placeholders filled: for the request, and for the log
  // with the user id masked.
  std::pair<std::string, std::string> fillPath(std::string path, const std::string& appId, const User& user,
                                               const std::vector<std::string>* friends) const;
  void request(const std::pair<std::string, std::string>& path, const Fields& fields, Success onSuccess,
               Failure onFailure);

  std::string _sDomain;
  std::string _sOrigin;
};

}  // namespace tandril::extensions

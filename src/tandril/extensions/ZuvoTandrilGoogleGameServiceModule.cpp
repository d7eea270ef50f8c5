/*
 * Starts the game services extension and lets its events drive the sign-in. A successful init
 * event attaches the remaining listeners once; the silent-login event then either waits for the
 * service or asks the player to sign in. The public operations run through `guarded`, which turns
 * a missing extension or an exception into a log line. Views asked for while signed out start a
 * sign-in instead, whereas scores and achievements are dropped.
 */
#include "tandril/extensions/ZuvoTandrilGoogleGameServiceModule.h"

#include <exception>
#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/core/Log.h"

namespace tandril::extensions {

namespace {

using Ext = GoogleGameServicesExtension;

// Text comes back as it is, another type as its dump. A missing message is treated as an empty
// record and dumped too, so the log line is still written.
std::string messageOf(const rt::Event& e) {
  const rt::Record& m = e.data.is_object() && e.data.contains("message") ? e.data["message"] : rt::Record();
  return m.is_string() ? m.get<std::string>() : m.dump();
}

// Names the listed failure codes for the log. Success has no case here, so "null" in the log does
// not by itself mean that the start failed; `onInit` decides that from the number.
const char* statusName(const rt::Record& status) {
  if (!status.is_number_integer()) return "null";
  switch (status.get<int>()) {
    case Ext::SERVICE_MISSING: return "GameServices.SERVICE_MISSING";
    case Ext::SERVICE_UPDATING: return "GameServices.SERVICE_UPDATING";
    case Ext::SERVICE_VERSION_UPDATE_REQUIRED: return "GameServices.SERVICE_VERSION_UPDATE_REQUIRED";
    case Ext::SERVICE_DISABLED: return "GameServices.SERVICE_DISABLED";
    case Ext::SERVICE_INVALID: return "GameServices.SERVICE_INVALID";
    default: return "null";
  }
}

}  // namespace

ZuvoTandrilGoogleGameServiceModule& ZuvoTandrilGoogleGameServiceModule::instance() {
  static ZuvoTandrilGoogleGameServiceModule module;
  return module;
}

void ZuvoTandrilGoogleGameServiceModule::init() {
  try {
    _extension = NativeExtensions::require<Ext>(Ext::KEY);
    _extension->initialize(!ZuvoTandrilGameFrameworkAddons::instance().debug());
    _extension->addEventListener(Ext::INIT, [this](rt::Event& e) { onInit(e.data); });
  } catch (const std::exception& e) {
    rt::log(std::string("ZuvoTandrilGoogleGameServiceModule init Error ") + e.what());
  }
}

void ZuvoTandrilGoogleGameServiceModule::onInit(const rt::Record& data) {
  rt::Record status = data.is_object() && data.contains("status") ? data["status"] : rt::Record();
  rt::log(std::string("onInit result = ") + statusName(status));
  // A missing or non-integer status counts as a failure: no further listeners are attached, so no
  // silent-login event is acted on.
  if (status.is_number_integer() && status.get<int>() == Ext::SUCCESS) onSuccessfullInit();
}

void ZuvoTandrilGoogleGameServiceModule::onSuccessfullInit() {
  if (_bListening) return;  // a repeated init event adds no second set of listeners
  _bListening = true;
  auto line = [this](const char* type, std::string text, bool withMessage) {
    // The listener owns its text, since it runs long after this helper's argument is gone.
    _extension->addEventListener(type, [text = std::move(text), withMessage](rt::Event& e) {
      rt::log(withMessage ? text + messageOf(e) : text);
    });
  };
  _extension->addEventListener(Ext::TRY_SILENT_LOGIN, [this](rt::Event& e) {
    const rt::Record& flag = e.data.is_object() && e.data.contains("canDoSilentLogin") ? e.data["canDoSilentLogin"]
                                                                                        : rt::Record();
    // A missing or non-boolean flag counts as false and so leads to an explicit sign-in.
    onSilentTry(flag.is_boolean() && flag.get<bool>());
  });
  line(Ext::LOGIN_SUCCESS, "onLoginSuccess", false);
  line(Ext::LOGOUT, "onLogout", false);
  line(Ext::LOGIN_ERROR, "onLoginError: ", true);
  line(Ext::LOGIN_CANCELED, "onCanceled: ", true);
  line(Ext::SETTINGS_WINDOW_DISMISSED, "onSettingWinDismissed", false);
  line(Ext::AUTH, "onAuth", false);
}

void ZuvoTandrilGoogleGameServiceModule::onSilentTry(bool canDoSilentLogin) {
  rt::log(std::string("canDoSilentLogin = ") + (canDoSilentLogin ? "true" : "false"));
  rt::log("true: the service signs the player in by itself");
  rt::log("false: the player is asked to sign in");
  // With silent login possible nothing is called, because a `signIn` here would prompt a player
  // whom the service is already connecting.
  if (canDoSilentLogin)
    rt::log("connecting to Game Services, please wait...");
  else
    _extension->signIn();
}

template <typename Fn>
void ZuvoTandrilGoogleGameServiceModule::guarded(Fn&& fn) {
  try {
    // Thrown so that a missing extension takes the same route to the log as an error raised by the
    // extension itself. Neither reaches the caller.
    if (!_extension) throw std::runtime_error("Error: the game services are not initialised");
    fn(*_extension);
  } catch (const std::exception& e) {
    rt::log(e.what());
  }
}

// Does its own catching instead of using `guarded`, because it returns a value: no extension and a
// failing one both read as signed out, without a log line.
bool ZuvoTandrilGoogleGameServiceModule::isLogined() const {
  try {
    return _extension && _extension->isSignedIn();
  } catch (const std::exception&) {
    return false;
  }
}

// When signed out, the call is used up by the sign-in. The request is not remembered, so the view
// has to be asked for again afterwards.
void ZuvoTandrilGoogleGameServiceModule::showAchievements() {
  guarded([](Ext& ext) {
    if (ext.isSignedIn())
      ext.showAchievements();
    else
      ext.signIn();
  });
}

// Follows `showAchievements`, including the need for a second call after signing in. Capturing the
// id by reference is fine because `guarded` runs the function before it returns.
void ZuvoTandrilGoogleGameServiceModule::showLeaderboard(const std::string& leaderboardId) {
  guarded([&leaderboardId](Ext& ext) {
    if (ext.isSignedIn())
      ext.showLeaderboard(leaderboardId);
    else
      ext.signIn();
  });
}

void ZuvoTandrilGoogleGameServiceModule::submitScoreToLeaderBoard(const std::string& leaderboardId, double score) {
  guarded([&](Ext& ext) {
    // A score sent while signed out is dropped without a log line or a sign-in prompt, so play is
    // not interrupted.
    if (ext.isSignedIn()) ext.submitScore(leaderboardId, score);
  });
}

void ZuvoTandrilGoogleGameServiceModule::takeAchievement(const std::string& achievementId) {
  guarded([&](Ext& ext) {
    // Dropped in the same way when signed out; nothing is stored for a later sign-in.
    if (ext.isSignedIn()) ext.unlockAchievement(achievementId);
  });
}

}  // namespace tandril::extensions

#pragma once
// The usage-analytics tracker: events of a category and an action, sent from
// the game itself. No analytics service is reachable on this platform, so the
// events are kept in order (the most recent ones) for inspection.
#include <deque>
#include <string>

class AnalyticsTracker {
 public:
  struct Sent {
    std::string category;
    std::string action;
  };

  explicit AnalyticsTracker(std::string account) : _sAccount(std::move(account)) {}

  void trackEvent(const std::string& category, const std::string& action) {
    if (_arrSent.size() >= kKept) _arrSent.pop_front();
    _arrSent.push_back({category, action});
  }
  const std::string& account() const { return _sAccount; }
  const std::deque<Sent>& sent() const { return _arrSent; }

 private:
  static constexpr std::size_t kKept = 256;
  std::string _sAccount;
  std::deque<Sent> _arrSent;
};

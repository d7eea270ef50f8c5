#pragma once
// A liveness token: deferred work holds a weak reference and skips a dead owner.
#include <memory>

namespace rt {

using LifeToken = std::weak_ptr<void>;

class Lifetime {
 public:
  Lifetime() : alive_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }

  LifeToken token() const { return alive_; }
  // Ends the lifetime early (dispose); later calls bound to it are skipped.
  void end() { alive_.reset(); }
  bool alive() const { return static_cast<bool>(alive_); }

 private:
  std::shared_ptr<char> alive_;
};

// A token that never expires, for work with no owner.
inline LifeToken foreverToken() {
  static std::shared_ptr<char> forever = std::make_shared<char>(0);
  return forever;
}

}  // namespace rt

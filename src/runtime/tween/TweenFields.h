#pragma once
// Makes plain fields and native properties tweenable: an owner keeps one as a
// member, names its properties, and tweens them through it. Destroying or
// disposing it ends its tweens.
#include <string>
#include <utility>
#include <vector>

#include "runtime/tween/Tweenable.h"

namespace rt {

class TweenFields : public Tweenable {
 public:
  TweenFields() = default;
  TweenFields(const TweenFields&) = delete;
  TweenFields& operator=(const TweenFields&) = delete;

  TweenFields& add(std::string name, double* field);
  TweenFields& add(std::string name, std::function<double()> get, std::function<void(double)> set);

  TweenAccessor tweenAccessor(std::string_view name) override;
  LifeToken tweenLife() const override { return life_.token(); }
  void dispose() { life_.end(); }

 private:
  Lifetime life_;
  std::vector<std::pair<std::string, TweenAccessor>> properties_;
};

}  // namespace rt

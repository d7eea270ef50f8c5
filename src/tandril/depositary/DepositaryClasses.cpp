/*
 * Makes stores by class name from one process-wide table of factories, and answers a name without
 * a factory with an empty MadeDepositary.
 */
#include "tandril/depositary/DepositaryClasses.h"

namespace tandril::depositary {

DepositaryClasses& DepositaryClasses::instance() {
  static DepositaryClasses classes;
  return classes;
}

MadeDepositary DepositaryClasses::create(const std::string& className) const {
  auto it = _factories.find(className);
  return it == _factories.end() ? MadeDepositary{} : it->second();
}

}  // namespace tandril::depositary

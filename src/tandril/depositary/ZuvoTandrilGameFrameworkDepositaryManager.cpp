#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

namespace {
constexpr const char* CRASH = "_crash";

double crashFlag() {
  rt::Record v = ZuvoTandrilGameFrameworkAddons::instance().getLocalStore(CRASH);
  return v.is_number() ? v.get<double>() : -1;
}

template <typename... Values>
void logSystem(const Values&... values) {
  extensions::ZuvoTandrilTraceModule::instance().log(extensions::ZuvoTandrilTraceModule::SYSTEM, values...);
}
}  // namespace

ZuvoTandrilGameFrameworkDepositaryManager& ZuvoTandrilGameFrameworkDepositaryManager::instance() {
  static ZuvoTandrilGameFrameworkDepositaryManager manager;
  return manager;
}

ZuvoTandrilGameFrameworkDepositaryManager::ZuvoTandrilGameFrameworkDepositaryManager() {
  double flag = crashFlag();
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (flag == -1)
    addons.setLocalStore(CRASH, 0);
  else if (flag == 0)
    addons.setLocalStore(CRASH, 1);
}

std::vector<rt::TextureAtlasPtr> ZuvoTandrilGameFrameworkDepositaryManager::getAtlasses(const std::string&) const {
  return {};
}

bool ZuvoTandrilGameFrameworkDepositaryManager::isCrashed() const { return crashFlag() == 1; }

void ZuvoTandrilGameFrameworkDepositaryManager::add(const std::string& storeClass) {
  logSystem("ADD", storeClass);
  _arrQueue.push_back(storeClass);
  _nAmount = static_cast<unsigned>(_arrQueue.size());
  if (_bBusy) return;
  _bBusy = true;
  ZuvoTandrilGameFrameworkAddons::instance().delay([this] { load(); }, 1, _life.token());
}

void ZuvoTandrilGameFrameworkDepositaryManager::load() {
  for (;;) {
    if (_nAmount > 0)
      dispatchEventWith(DEPOSITARY_PROGRESS, false,
                        {{"progress", static_cast<double>(_nAmount - _arrQueue.size()) / _nAmount}});
    if (_arrQueue.empty()) break;
    std::string storeClass = _arrQueue.front();
    _arrQueue.pop_front();
    _bBusy = true;
    logSystem("Pregress Depositary:", storeClass, _arrQueue.size());
    // A store that must be waited for ends the pass here and resumes it on "complete".
    _bBusy = false;
  }
  _bBusy = false;
  if (crashFlag() == 0) ZuvoTandrilGameFrameworkAddons::instance().setLocalStore(CRASH, 2);
  dispatchEventWith(DEPOSITARY_READY);
}

}  // namespace tandril::depositary

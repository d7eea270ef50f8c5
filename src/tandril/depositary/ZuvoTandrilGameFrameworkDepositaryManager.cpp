/*
 * Loads asset stores one at a time from a queue of class names, then serves lookups over the
 * stores it has made. add queues a name and schedules load; load makes stores in order, pausing in
 * waitFor while an atlas or sound store is incomplete, and announces progress and readiness. The
 * registries filled on the way keep load order, which decides which store answers first when a
 * lookup falls back. A flag in local storage records across starts whether loading reached its
 * end.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkDepositaryManager.h"

#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "tandril/depositary/DepositaryClasses.h"
#include "tandril/depositary/DepositaryLog.h"
#include "tandril/depositary/SymbolDrawing.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

namespace {
constexpr const char* CRASH = "_crash";
constexpr const char* MANAGER = "ZuvoTandrilGameFrameworkDepositaryManager";

// Gives -1 when the flag is absent or not a number, which the constructor treats as a first start.
double crashFlag() {
  rt::Record v = ZuvoTandrilGameFrameworkAddons::instance().getLocalStore(CRASH);
  return v.is_number() ? v.get<double>() : -1;
}

}  // namespace

ZuvoTandrilGameFrameworkDepositaryManager& ZuvoTandrilGameFrameworkDepositaryManager::instance() {
  static ZuvoTandrilGameFrameworkDepositaryManager manager;
  return manager;
}

// Start-up advances the stored flag: nothing becomes 0, and a leftover 0 becomes 1, because load
// would have turned it into 2 on draining the queue. Values 1 and 2 are left alone here and in
// load, so a 1 persists over later starts.
ZuvoTandrilGameFrameworkDepositaryManager::ZuvoTandrilGameFrameworkDepositaryManager() {
  double flag = crashFlag();
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  if (flag == -1)
    addons.setLocalStore(CRASH, 0);
  else if (flag == 0)
    addons.setLocalStore(CRASH, 1);
}

bool ZuvoTandrilGameFrameworkDepositaryManager::isCrashed() const { return crashFlag() == 1; }

void ZuvoTandrilGameFrameworkDepositaryManager::add(const std::string& storeClass) {
  logSystem("ADD", storeClass);
  _arrQueue.push_back(storeClass);
  // Counts the stores still waiting plus the new one, so an add during loading measures progress
  // afresh from what remains.
  _nAmount = static_cast<unsigned>(_arrQueue.size());
  if (_bBusy) return;
  _bBusy = true;
  // The delay lets further add calls join the queue before the first store is made; the busy flag
  // set above keeps them from scheduling a second load.
  ZuvoTandrilGameFrameworkAddons::instance().delay([this] { load(); }, 1, _life.token());
}

template <typename Store>
void ZuvoTandrilGameFrameworkDepositaryManager::waitFor(const std::shared_ptr<Store>& store) {
  // The listener needs its own id to remove itself, but the id exists only once addEventListener
  // has returned, hence the shared holder.
  auto id = std::make_shared<rt::ListenerId>(0);
  // The store holds this listener, so a strong pointer in it would form a cycle.
  std::weak_ptr<Store> weak = store;
  rt::LifeToken token = _life.token();
  *id = store->addEventListener(Store::COMPLETE, [this, weak, id, token](rt::Event&) {
    if (token.expired()) return;
    if (auto s = weak.lock()) s->removeEventListener(Store::COMPLETE, *id);
    _bBusy = false;
    load();
  });
}

// Makes stores until one is not complete yet, then returns; the listener set by waitFor calls load
// again when that store completes, and the loop carries on with the rest of the queue.
void ZuvoTandrilGameFrameworkDepositaryManager::load() {
  for (;;) {
    // With three stores queued up front the events carry 0, 1/3, 2/3 and 1; the last is sent with
    // the queue empty, just before the loop ends.
    if (_nAmount > 0)
      dispatchEventWith(DEPOSITARY_PROGRESS, false,
                        {{"progress", static_cast<double>(_nAmount - _arrQueue.size()) / _nAmount}});
    if (_arrQueue.empty()) break;
    std::string storeClass = _arrQueue.front();
    _arrQueue.pop_front();
    _bBusy = true;
    MadeDepositary made = DepositaryClasses::instance().create(storeClass);
    logSystem("Pregress Depositary:", storeClass, _arrQueue.size());
    if (made.atlas) {
      logSystem(made.atlas->name());
      // Registered before it completes, so lookups can already reach it. A later store of the same
      // name takes over lookups by name, while the earlier one stays in the list that fallback
      // searches walk.
      _atlases.add(made.atlas);
      // A store that completed in its constructor has already raised its event; waiting for it
      // would stall the queue.
      if (!made.atlas->completed()) return waitFor(made.atlas);
    } else if (made.particle) {
      _particles.add(made.particle);
    } else if (made.media) {
      _medias.add(made.media);
      if (!made.media->completed()) return waitFor(made.media);
    } else if (made.other) {
      _arrOthers.push_back(made.other);
    } else {
      logSystem("Error: the store class '" + storeClass + "' is not known");
    }
    _bBusy = false;
  }
  _bBusy = false;
  if (crashFlag() == 0) ZuvoTandrilGameFrameworkAddons::instance().setLocalStore(CRASH, 2);
  // Reached each time the queue drains, so stores added later bring another ready event.
  dispatchEventWith(DEPOSITARY_READY);
}

// An empty name means no preference and gives null; an unknown name throws, with the calling
// lookup named in the message.
std::shared_ptr<ZuvoTandrilGameFrameworkAbstractAtlasDepositary> ZuvoTandrilGameFrameworkDepositaryManager::namedAtlas(
    const std::string& store, const char* lookup) const {
  if (store.empty()) return nullptr;
  auto named = _atlases.find(store);
  if (!named)
    throw std::invalid_argument(std::string(MANAGER) + "." + lookup + ": no atlas store is registered as '" + store +
                                "'");
  return named;
}

// Tries the named store, then the stores in load order, and last asks them for textures made from
// a display object named by the prefix itself. The first non-empty list wins; results of several
// stores are not joined.
std::vector<rt::TexturePtr> ZuvoTandrilGameFrameworkDepositaryManager::getTextures(const std::string& store,
                                                                                   const std::string& prefix) {
  if (auto named = namedAtlas(store, "getTextures")) {
    auto list = named->getTextures(prefix);
    if (!list.empty()) return list;
  }
  for (auto& atlas : _atlases.list) {
    auto list = atlas->getTextures(prefix);
    if (!list.empty()) return list;
  }
  logSystem("Warning: ZuvoTandrilGameFrameworkDepositaryManager.getTextures('" + prefix +
            "') Textures is not exist, traing restore from embed objects....");
  for (auto& atlas : _atlases.list) {
    auto list = atlas->getTexturesByDisplayObject(prefix);
    if (!list.empty()) {
      logSystem("Ok!");
      return list;
    }
  }
  return {};
}

// Unlike getTextures, an unknown store name is logged here and the search goes on over the
// registered stores.
rt::TexturePtr ZuvoTandrilGameFrameworkDepositaryManager::getTexture(const std::string& store,
                                                                     const std::string& name) {
  if (!store.empty()) {
    if (auto named = _atlases.find(store)) {
      if (auto texture = named->getTexture(name)) return texture;
    } else {
      logSystem("Error: ZuvoTandrilGameFrameworkDepositaryManager.getTexture: no atlas store '" + store + "'");
    }
  }
  for (auto& atlas : _atlases.list)
    if (auto texture = atlas->getTexture(name)) return texture;
  logSystem("Warning: ZuvoTandrilGameFrameworkDepositaryManager.getTexture('" + name + "') Texture is not exist");
  return nullptr;
}

// A store's own getMedia also tries the program's classes, so one of those can answer before the
// library of a later store is asked.
std::shared_ptr<rt::Sound> ZuvoTandrilGameFrameworkDepositaryManager::getMedia(const std::string& store,
                                                                               const std::string& className) {
  if (!store.empty()) {
    if (auto named = _medias.find(store)) {
      if (auto sound = named->getMedia(className)) return sound;
    } else {
      logSystem("Error: ZuvoTandrilGameFrameworkDepositaryManager.getMedia: no sound store '" + store + "'");
    }
  }
  for (auto& media : _medias.list)
    if (auto sound = media->getMedia(className)) return sound;
  logSystem("Warning: ZuvoTandrilGameFrameworkDepositaryManager.getMedia('" + className + "') Media is not exist");
  return nullptr;
}

// No other store is tried: the effect comes from the named store or the result is null. A null
// config selects that store's defaults.
rt::ParticleSystemPtr ZuvoTandrilGameFrameworkDepositaryManager::getParticle(const std::string& store,
                                                                             const rt::Record* config,
                                                                             bool autocomplete) {
  auto named = _particles.find(store);
  if (!named) {
    logSystem("Error: ZuvoTandrilGameFrameworkDepositaryManager.getParticle: no particle store '" + store + "'");
    return nullptr;
  }
  return named->getParticle(config, autocomplete);
}

std::vector<rt::TextureAtlasPtr> ZuvoTandrilGameFrameworkDepositaryManager::getAtlasses(
    const std::string& store) const {
  // An unknown name gives an empty list, without a log entry or an exception.
  auto named = _atlases.find(store);
  return named ? named->getAtlases() : std::vector<rt::TextureAtlasPtr>{};
}

virtual_::VirtualDisplayObjectPtr ZuvoTandrilGameFrameworkDepositaryManager::getVirtualDisplayObjectByName(
    const std::string& name) const {
  std::string key = lastPart(name);
  for (auto& atlas : _atlases.list)
    if (auto tree = atlas->getVirtualDisplayObjectByName(key)) return tree;
  return nullptr;
}

std::vector<std::shared_ptr<rt::BitmapData>> ZuvoTandrilGameFrameworkDepositaryManager::getBitmapDatas(
    const std::string& store, const std::string& name) {
  if (auto named = namedAtlas(store, "getBitmapDatas")) {
    auto list = named->getBitmapDatas(name);
    if (!list.empty()) return list;
  }
  for (auto& atlas : _atlases.list) {
    auto list = atlas->getBitmapDatas(name);
    if (!list.empty()) return list;
  }
  logSystem("Warning: ZuvoTandrilGameFrameworkDepositaryManager.getBitmapDatas('" + name + "') Textures is not exist");
  return {};
}

std::shared_ptr<rt::BitmapData> ZuvoTandrilGameFrameworkDepositaryManager::getBitmapDataByDisplayObject(
    rt::DisplayObject& object) const {
  return drawDisplayObject(object);
}

// Uses nothing of the node but its class name; when neither a store nor the embedded library
// yields that symbol, the result is null.
std::shared_ptr<rt::BitmapData> ZuvoTandrilGameFrameworkDepositaryManager::getBitmapDataByVirtualDisplayObject(
    const virtual_::VirtualDisplayObject& node) {
  rt::DisplayObjectPtr symbol = getDisplayObjectByName(node.className());
  return symbol ? drawDisplayObject(*symbol) : nullptr;
}

rt::TexturePtr ZuvoTandrilGameFrameworkDepositaryManager::getTextureByDisplayObject(rt::DisplayObject& object) const {
  return rt::Texture::fromBitmapData(drawDisplayObject(object));
}

rt::TexturePtr ZuvoTandrilGameFrameworkDepositaryManager::getTextureByVirtualDisplayObject(
    const virtual_::VirtualDisplayObject& node) {
  auto bitmap = getBitmapDataByVirtualDisplayObject(node);
  return bitmap ? rt::Texture::fromBitmapData(bitmap) : nullptr;
}

rt::TexturePtr ZuvoTandrilGameFrameworkDepositaryManager::getTextureByBitmapData(
    const std::shared_ptr<rt::BitmapData>& bitmap) const {
  return bitmap ? rt::Texture::fromBitmapData(bitmap) : nullptr;
}

// Stores are asked before the embedded library, so a store's symbol hides an embedded one of the
// same name.
rt::DisplayObjectPtr ZuvoTandrilGameFrameworkDepositaryManager::getDisplayObjectByName(const std::string& name) const {
  for (auto& atlas : _atlases.list)
    if (auto object = atlas->getDisplayObjectByName(name)) return object;
  return SymbolLibrary::embedded().create(name);
}

}  // namespace tandril::depositary

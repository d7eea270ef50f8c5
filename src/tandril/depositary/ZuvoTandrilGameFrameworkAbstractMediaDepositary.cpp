/*
 * Takes a sound library from embedded manifest text or a file, then hands out new sounds by class
 * name. Construction runs ini, which picks the source; both sources meet in libraryLoaded, which
 * parses the manifest and completes the store whether or not that worked. With neither source,
 * completion happens before a listener can be attached, so users must check completed() before
 * waiting for the event.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractMediaDepositary.h"

#include <filesystem>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/io/LaterFrame.h"
#include "tandril/depositary/DepositaryLog.h"
#include "tandril/depositary/SoundLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

namespace {

using extensions::ZuvoTandrilTraceModule;

}  // namespace

ZuvoTandrilGameFrameworkAbstractMediaDepositary::ZuvoTandrilGameFrameworkAbstractMediaDepositary(
    std::string name, std::optional<std::string> libraryBytes, std::string path, std::string libraryFolder)
    : _sName(std::move(name)), _bytes(std::move(libraryBytes)), _stPath(std::move(path)),
      _sFolder(std::move(libraryFolder)) {
  // For a path of "sounds/ui.xml" the folder becomes "sounds"; a folder given by the caller wins.
  if (_sFolder.empty() && !_stPath.empty()) _sFolder = std::filesystem::path(_stPath).parent_path().string();
  ini();
}

ZuvoTandrilGameFrameworkAbstractMediaDepositary::~ZuvoTandrilGameFrameworkAbstractMediaDepositary() = default;

void ZuvoTandrilGameFrameworkAbstractMediaDepositary::ini() {
  rt::LifeToken token = _life.token();
  if (_bytes) {
    // Embedded text waits for a later frame, which leaves the owner time to attach its COMPLETE
    // listener.
    rt::onLaterFrame([this] { libraryLoaded(&*_bytes); }, token);
  } else if (!_stPath.empty()) {
    ZuvoTandrilGameFrameworkAddons::instance().asyncLoadBytes(_stPath, [this, token](const std::string* bytes) {
      // The store may be destroyed while its file loads; the expired token then keeps the callback
      // off a dangling this.
      if (!token.expired()) libraryLoaded(bytes);
    });
  } else {
    complete();
  }
}

void ZuvoTandrilGameFrameworkAbstractMediaDepositary::libraryLoaded(const std::string* bytes) {
  std::string error = "the library cannot be loaded";
  auto library = bytes ? SoundLibrary::fromManifest(*bytes, _sFolder, &error) : nullptr;
  if (library) {
    _library = library;
    SoundLibrary::join(library);
  } else {
    logSystem(_sName, "Error Loading Depositary", _stPath.empty() ? std::string("embedded library") : _stPath, error);
  }
  // For an embedded library the argument points into _bytes, so the text must not be freed before
  // parsing is done.
  _bytes.reset();
  complete();
}

void ZuvoTandrilGameFrameworkAbstractMediaDepositary::complete() {
  if (_bCompleted) return;
  _bCompleted = true;
  dispatchEventWith(COMPLETE);
}

std::shared_ptr<rt::Sound> ZuvoTandrilGameFrameworkAbstractMediaDepositary::getMedia(
    const std::string& className) const {
  // A class the loaded library lacks is logged, and the search goes on to the program's own
  // classes.
  if (_library) {
    if (_library->has(className)) return _library->create(className);
    logSystem("Error: Sound '" + className +
              "' class is not exist in loaded depositary. Check Linkage Name In Library");
  }
  if (SoundLibrary::programHas(className)) return SoundLibrary::programCreate(className);
  logSystem("Error: Sound '" + className + "' class is not exist in embeded depositray. Check Linkage Name In Library");
  return nullptr;
}

}  // namespace tandril::depositary

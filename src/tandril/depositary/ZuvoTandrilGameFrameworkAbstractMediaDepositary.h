#pragma once
// A store of one sound library, embedded (the manifest's text) or loaded from a
// path of the data folder. Raises "complete" once the library has loaded, or in
// its constructor when it has none. A library that cannot be loaded is logged
// and the store completes without it.
#include <memory>
#include <optional>
#include <string>

#include "runtime/audio/Sound.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"

namespace tandril::depositary {

class SoundLibrary;

class ZuvoTandrilGameFrameworkAbstractMediaDepositary : public rt::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";

  ~ZuvoTandrilGameFrameworkAbstractMediaDepositary() override;

  const std::string& name() const { return _sName; }
  bool completed() const { return _bCompleted; }
  // A new sound of the class (the store's library first, then the program's own classes), or null.
  std::shared_ptr<rt::Sound> getMedia(const std::string& className) const;

 protected:
  // `libraryFolder`: the data folder the library's sound files lie in (default:
  // the folder of `path`).
  ZuvoTandrilGameFrameworkAbstractMediaDepositary(std::string name, std::optional<std::string> libraryBytes = {},
                                                  std::string path = "", std::string libraryFolder = "");
  void ini();

 private:
  void libraryLoaded(const std::string* bytes);
  void complete();

  std::string _sName;
  std::optional<std::string> _bytes;
  std::string _stPath;
  std::string _sFolder;
  std::shared_ptr<SoundLibrary> _library;
  bool _bCompleted = false;
  rt::Lifetime _life;
};

using MediaDepositaryPtr = std::shared_ptr<ZuvoTandrilGameFrameworkAbstractMediaDepositary>;

}  // namespace tandril::depositary

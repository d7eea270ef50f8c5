#pragma once
// The rating prompt: counts launches in the platform layer store ("opened")
// and, from the third counted launch on, sets up the rating extension's prompt.
// The platform layer starts it at readiness; the complete screen may ask for
// the prompt. Without the extension nothing is counted.
#include <memory>
#include <optional>

#include "runtime/core/EventDispatcher.h"
#include "tandril/extensions/RateBoxExtension.h"

namespace tandril::extensions {

class ZuvoTandrilRateBoxModule2 : public rt::EventDispatcher {
 public:
  static ZuvoTandrilRateBoxModule2& instance();

  void ini();
  // `hard` asks the extension even when the prompt was not set up in this run.
  void rate(bool hard = false);

  bool available() const { return _bAvailable; }
  bool inited() const { return _bInited; }
  // This run's launch counter; none without the extension.
  const std::optional<long long>& opened() const { return _nOpened; }

 private:
  ZuvoTandrilRateBoxModule2() = default;
  void setUp();
  void answered(const char* line, const char* action, long long opened);

  bool _bAvailable = false;
  bool _bInited = false;
  std::optional<long long> _nOpened;
  std::shared_ptr<RateBoxExtension> _extension;
};

}  // namespace tandril::extensions

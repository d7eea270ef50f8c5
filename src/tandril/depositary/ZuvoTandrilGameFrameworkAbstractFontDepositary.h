#pragma once
// A font store: registers its font with the text renderer when made. The
// runtime draws vector fonts only, so a store names a font file for a font
// name; a bitmap-font description is reported and not registered.
#include <memory>
#include <string>

#include "runtime/display/BitmapData.h"

namespace tandril::depositary {

class ZuvoTandrilGameFrameworkAbstractFontDepositary {
 public:
  struct VectorFont {
    std::string name;  // the font name text fields ask for
    std::string path;  // the font file
  };

  virtual ~ZuvoTandrilGameFrameworkAbstractFontDepositary() = default;

 protected:
  ZuvoTandrilGameFrameworkAbstractFontDepositary(const std::string& description = "",
                                                 std::shared_ptr<rt::BitmapData> page = nullptr,
                                                 const VectorFont& font = {});
};

}  // namespace tandril::depositary

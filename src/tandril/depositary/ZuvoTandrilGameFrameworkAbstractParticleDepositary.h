#pragma once
// A store of one particle effect: the emitter description, parsed once, and one
// particle texture shared by every system the store makes.
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Texture.h"
#include "runtime/particles/ParticleSystem.h"

namespace pugi {
class xml_document;
}

namespace tandril::depositary {

class ZuvoTandrilGameFrameworkAbstractParticleDepositary : public rt::EventDispatcher {
 public:
  ~ZuvoTandrilGameFrameworkAbstractParticleDepositary() override;

  const std::string& name() const { return _sName; }
  const rt::TexturePtr& texture() const { return _texture; }

  // A new system, not started and not placed. Each key of `overrides` (or of the
  // store's defaults when none is given) sets the first attribute of the setting
  // of that name. With `autocomplete` the system removes and disposes itself on "complete".
  rt::ParticleSystemPtr getParticle(const rt::Record* overrides = nullptr, bool autocomplete = false) const;

 protected:
  // `description`: the emitter XML; `image`: the particle picture (null: the systems draw nothing).
  ZuvoTandrilGameFrameworkAbstractParticleDepositary(std::string name, const std::string& description,
                                                     std::shared_ptr<rt::BitmapData> image,
                                                     rt::Record defaults = nullptr);

 private:
  std::string _sName;
  std::unique_ptr<pugi::xml_document> _xmlConfig;
  rt::TexturePtr _texture;
  rt::Record _objDefaults;
};

using ParticleDepositaryPtr = std::shared_ptr<ZuvoTandrilGameFrameworkAbstractParticleDepositary>;

}  // namespace tandril::depositary

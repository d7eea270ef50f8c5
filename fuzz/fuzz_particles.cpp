// Particle settings: read, then a system of them run for a few frames.
#include "FuzzSupport.h"
#include "runtime/display/BitmapData.h"
#include "runtime/particles/ParticleConfig.h"
#include "runtime/particles/ParticleSystem.h"

// Turns arbitrary bytes into a particle configuration and, when that succeeds, takes a system
// built from it through ten steps of 1/30 second, a third of a second in all, before asking for
// its bounds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  auto config = rt::ParticleConfig::fromXml(fuzzsupport::text(data, size));
  if (!config) return 0;
  // Static, so that one small texture serves all later inputs.
  static auto texture = rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(4, 4, true, 0xFFFFFFFF));
  auto system = std::make_shared<rt::ParticleSystem>(*config, texture);
  system->start();
  for (int frame = 0; frame < 10; ++frame) system->advanceTime(1.0 / 30);
  (void)system->getBounds(system.get());
  return 0;
}

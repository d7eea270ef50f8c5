// A sound manifest: read, then every class it lists asked for.
#include "FuzzSupport.h"
#include "tandril/depositary/SoundLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  auto library = tandril::depositary::SoundLibrary::fromManifest(fuzzsupport::text(data, size), "snd");
  if (!library) return 0;
  for (const auto& name : library->classNames()) (void)library->has(name);
  return 0;
}

// A store file as the game reads it at start: the store, then the progress lists over it.
#include "FuzzSupport.h"
#include "games/ProgressStore.h"
#include "runtime/io/LocalStore.h"

// Writes the input as a store file, opens the progress lists over it, reads twelve levels and
// dumps the record. Stores are closed before and after, and the scratch files removed, so that one
// input does not affect the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  rt::LocalStore::closeAll();
  fuzzsupport::writeScratch(rt::storeFileName("fuzz"), data, size);
  {
    // The inner block destroys the progress object before the stores close and the files go.
    games::ProgressStore progress("fuzz", false);
    for (std::uint32_t pack = 0; pack < 3; ++pack)
      for (std::uint32_t level = 0; level < 4; ++level) {
        progress.getLevelStars(pack, level);
        progress.getLevelTime(pack, level);
        progress.isLevelComplete(pack, level);
      }
    rt::Record copy = progress.store()->data();
    (void)copy.dump(-1, ' ', false, rt::Record::error_handler_t::replace);
  }
  rt::LocalStore::closeAll();
  // Takes the error of opening the folder or removing an entry, instead of an exception.
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(fuzzsupport::scratch(), ec))
    std::filesystem::remove(entry.path(), ec);
  return 0;
}

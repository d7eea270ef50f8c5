#include "runtime/io/UserFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace rt {

void persistUserFiles() {
#ifdef __EMSCRIPTEN__
  // The page's script (runtime/web/userfiles.js) writes them out asynchronously.
  EM_ASM({
    if (Module['persistUserFiles']) Module['persistUserFiles']();
  });
#endif
}

}  // namespace rt

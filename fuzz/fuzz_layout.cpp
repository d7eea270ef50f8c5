// A layout dictionary file: read, then every tree it names built and walked.
#include <functional>

#include "FuzzSupport.h"
#include "depositary/GameDepositary.h"
#include "tandril/depositary/AtlasSources.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  // Written before the store exists, so that its dictionary is read from this input's bytes.
  fuzzsupport::writeScratch("layouts/depositary_game.json", data, size);
  depositary::GameDepositary store;
  auto dictionary = store.str();
  if (!dictionary) return 0;
  // Shared by all trees of one input: each non-null node costs one, so at most 1999 are walked
  // before both the recursion and the outer loop stop.
  int budget = 2000;
  for (auto it = dictionary->begin(); it != dictionary->end() && budget > 0; ++it) {
    auto tree = store.getVirtualDisplayObjectByName(it.key());
    // A named std::function captured by reference, so the lambda can call itself.
    std::function<void(const tandril::depositary::virtual_::VirtualDisplayObjectPtr&)> walk =
        [&](const tandril::depositary::virtual_::VirtualDisplayObjectPtr& node) {
          if (!node || --budget <= 0) return;
          (void)node->name();
          (void)node->x();
          (void)node->y();
          for (const auto& child : node->childrens()) walk(child);
        };
    walk(tree);
  }
  return 0;
}

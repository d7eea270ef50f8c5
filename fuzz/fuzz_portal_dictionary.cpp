// The portal's phrase dictionary XML.
#include "FuzzSupport.h"
#include "api/TelvassoApiLocalization.h"

// Hands the input as text to the static dictionary setter and returns 0 whatever follows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  api::TelvassoApiLocalization::setDictionary(fuzzsupport::text(data, size));
  return 0;
}

#ifdef __EMSCRIPTEN__
#include "runtime/platform/WebPlatform.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/heap.h>
#include <unistd.h>

#include <cstdint>

#include "runtime/platform/WebPageInfo.h"

namespace {

// One text of the page: 0 its address, 1 the host platform the browser names.
// Called with no buffer it gives the length in bytes.
EM_JS(int, pogglewood_page_text, (int which, char* out, int size), {
  var text = "";
  try {
    if (which == 0) text = String(window.location.href);
    else if (which == 1) text = String(navigator.platform || "");
  } catch (e) {
    text = "";
  }
  if (!out) return lengthBytesUTF8(text);
  stringToUTF8(text, out, size);
  return 0;
});

std::string pageText(int which) {
  int n = pogglewood_page_text(which, nullptr, 0);
  if (n <= 0) return "";
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  pogglewood_page_text(which, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

std::uint64_t heapUsed() { return reinterpret_cast<std::uintptr_t>(sbrk(0)); }

}  // namespace

namespace rt {

WebPlatform::WebPlatform() {
  SDL_version v;
  SDL_GetVersion(&v);
  web::Identity id = web::identityFor(pageText(1), v.major, v.minor, v.patch);
  identity_ = {id.version, id.os, id.manufacturer};
  std::string address = pageText(0);
  startParameters_ = web::startParametersFromAddress(address);
  // The program's address is the page's, without its query and fragment.
  programUrl_ = address.substr(0, address.find_first_of("?#"));
}

std::uint64_t WebPlatform::totalMemory() const { return emscripten_get_heap_size(); }

std::uint64_t WebPlatform::freeMemory() const {
  std::uint64_t total = totalMemory(), used = heapUsed();
  return used < total ? total - used : 0;
}

std::uint64_t WebPlatform::privateMemory() const { return heapUsed(); }

}  // namespace rt
#endif

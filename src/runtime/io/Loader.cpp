/*
 * Brings data files and web addresses to one LoadResult and passes it to the handler through
 * deliver. A data file is read during the call and only its handler waits for a later frame, while
 * a web address is left to the shared HttpClient. loadBytes chooses between them, and loadText
 * wraps the handler around loadBytes to strip the mark.
 */
#include "runtime/io/Loader.h"

#include <memory>

#include "runtime/core/Log.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/LaterFrame.h"
#include "runtime/net/HttpClient.h"

namespace rt {

namespace {

// Exceptions from a handler end here as a log line, so they do not unwind into the frame or HTTP
// code that called it.
void deliver(const LoadHandler& handler, const LoadResult& result) {
  try {
    handler(result);
  } catch (const std::exception& e) {
    log("Loader: the handler of " + result.address + " failed: " + e.what());
  } catch (...) {
    log("Loader: the handler of " + result.address + " failed");
  }
}

}  // namespace

bool isUrlSource(const std::string& source) { return source.find("://") != std::string::npos; }

void loadDataFile(const std::string& path, LoadHandler handler, LifeToken owner) {
  // Shared, so copying the callback does not copy the loaded bytes.
  auto result = std::make_shared<LoadResult>();
  if (auto file = resolveDataPath(path)) {
    result->address = *file;
    result->ok = readFile(*file, result->data);
    if (!result->ok) result->error = "cannot read " + *file;
  } else {
    result->address = path;
    result->error = "not a path inside the data folder: " + path;
  }
  onLaterFrame([result, handler = std::move(handler)] { deliver(handler, *result); }, std::move(owner));
}

void loadUrl(const std::string& url, LoadHandler handler, LifeToken owner) {
  HttpClient::shared().get(
      url,
      [handler = std::move(handler)](const HttpResponse& response) {
        LoadResult result;
        result.address = response.url;
        result.ok = response.ok;
        result.error = response.error;
        if (response.ok) result.data = response.body;
        deliver(handler, result);
      },
      std::move(owner));
}

void loadBytes(const std::string& source, LoadHandler handler, LifeToken owner) {
  if (isUrlSource(source))
    loadUrl(source, std::move(handler), std::move(owner));
  else
    loadDataFile(source, std::move(handler), std::move(owner));
}

void loadText(const std::string& source, LoadHandler handler, LifeToken owner) {
  loadBytes(
      source,
      [handler = std::move(handler)](const LoadResult& loaded) {
        static const std::string bom = "\xEF\xBB\xBF";
        // Searching back from position 0 tests only the start of the data. A failed load without
        // data takes this way too, its error untouched.
        if (loaded.data.rfind(bom, 0) != 0) return handler(loaded);
        LoadResult text = loaded;
        text.data.erase(0, bom.size());
        handler(text);
      },
      std::move(owner));
}

}  // namespace rt

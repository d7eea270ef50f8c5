/*
 * Loads bytes, images and XML by resolving a path to an address, passing the runtime loader that
 * address without its "app:/" prefix, and reporting through a callback that gets null on failure.
 * Images are built on the bytes loader, and a list of XML paths is worked through by repeated
 * calls of the single XML loader. The full address is kept for the log and, with images, also
 * decides how the bytes may be decoded.
 */
#include "AddonsLoaders.h"

#include "runtime/core/Log.h"
#include "runtime/io/DataPath.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "runtime/io/LaterFrame.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "runtime/io/Loader.h"
#include "runtime/io/XmlLoader.h"

namespace addons {

namespace {

const std::string kApp = "app:/";

void logSystem(std::initializer_list<std::string> values) {
  using tandril::extensions::ZuvoTandrilTraceModule;
  ZuvoTandrilTraceModule::instance().logItems(ZuvoTandrilTraceModule::SYSTEM, values);
}

// Looks for the marks anywhere in the path, not only at its start.
bool keepsPath(const std::string& path, bool https) {
  return path.find("http://") != std::string::npos || path.find(":\\") != std::string::npos ||
         (https && path.find("https://") != std::string::npos);
}

// An installed "data/a.xml" becomes "app:/data/a.xml"; when not installed it stays as it is.
std::string resolve(const std::string& path, bool installed, bool https) {
  if (keepsPath(path, https) || !installed) return path;
  return kApp + path;
}

// What the runtime loaders take: a data-folder path for "app:/" addresses.
std::string source(const std::string& address) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  return address.rfind(kApp, 0) == 0 ? address.substr(kApp.size()) : address;
}

// An image file, or a symbol library when the bytes came from the installation folder.
LoadedImage decode(const std::string& bytes, const std::string& address) {
  using tandril::depositary::SymbolLibrary;
  // Bytes from any other address go to the image decoder, even if they look like a symbol library.
  if (address.rfind(kApp, 0) == 0 && SymbolLibrary::isLibrary(bytes)) {
    // The library is built from its text and its resolved file, so without that file the result is
    // empty.
    auto file = rt::resolveDataPath(source(address));
    return file ? LoadedImage(SymbolLibrary::fromText(bytes, *file)) : LoadedImage();
  }
  return rt::decodeImage(bytes);
}

}  // namespace

std::string resolveLoadPath(const std::string& path, bool installed) { return resolve(path, installed, true); }

void asyncLoadBytes(const std::string& path, BytesComplete complete, bool installed) {
  logSystem({"asyncLoadBytes", path});
  std::string address = resolve(path, installed, true);
  // The address is captured by value because the callback runs after this function has returned.
  rt::loadBytes(source(address), [address, complete = std::move(complete)](const rt::LoadResult& loaded) {
    if (!loaded.ok) {
      logSystem({"Error, asyncLoadBytes. File is not existe", address});
      complete(nullptr);
      return;
    }
    complete(&loaded.data);
  });
}

void asyncLoadImage(const std::string& path, ImageComplete complete, bool installed) {
  logSystem({"asyncLoadImage", path});
  asyncLoadBytes(
      path,
      [path, installed, complete = std::move(complete)](const std::string* bytes) {
        if (!bytes) {
          logSystem({"Error asyncLoadImage. loaded bytes is null"});
          complete(nullptr);
          return;
        }
        // The bytes callback does not receive the address, so it is worked out again from the same
        // path and flag.
        LoadedImage image = decode(*bytes, resolve(path, installed, true));
        logSystem({path});
        // Only the callback is guarded; decoding happens before the try. After an exception the
        // callback runs again with null, so it must tolerate a second call.
        try {
          complete(image);
        } catch (const std::exception& e) {
          logSystem({"Error asyncLoadImage. ", e.what(), path});
          complete(nullptr);
        } catch (...) {
          logSystem({"Error asyncLoadImage. ", "unknown error", path});
          complete(nullptr);
        }
      },
      installed);
}

void asyncLoadAtf(const std::string& path, BytesComplete complete) {
  std::string address = kApp + path;
  // The path goes to the loader without being resolved; the address serves only the log.
  rt::loadBytes(path, [address, complete = std::move(complete)](const rt::LoadResult& loaded) {
    if (!loaded.ok) {
      logSystem({"Error, asyncLoadAtf. File is not existe", address});
      complete(nullptr);
      return;
    }
    // The bytes live only for the call: the load is closed and cleared after it.
    complete(&loaded.data);
  });
}

void asynLoadXML(const std::string& path, XmlComplete complete, bool installed) {
  std::string address = resolve(path, installed, true);
  logSystem({"asynLoadXML", address});
  rt::loadText(source(address), [address, complete = std::move(complete)](const rt::LoadResult& loaded) {
    if (!loaded.ok) {
      logSystem({"asynLoadXML error loading", address});
      complete(nullptr);
      return;
    }
    logSystem({"asynLoadXML loaded", address});
    pugi::xml_document xml;
    // The document lives on this callback's stack, so the pointer is dead once it returns. Text
    // that does not parse gives null, just like a failed load.
    const pugi::xml_document* parsed = rt::parseXml(loaded.data, xml) ? &xml : nullptr;
    // An exception is only logged and the callback is not called again, so in a list of paths it
    // does not start the next one.
    try {
      complete(parsed);
    } catch (const std::exception& e) {
      rt::log(std::string("asynLoadXML error ") + e.what());
    } catch (...) {
      rt::log("asynLoadXML error");
    }
  });
}

void asynLoadXMLByPathes(std::shared_ptr<std::vector<std::string>> paths, XmlComplete complete, bool installed) {
  if (!paths || paths->empty()) {
    // An empty list is also answered later, so that the callback does not run inside the caller's
    // own call.
    rt::onLaterFrame([complete = std::move(complete)] { complete(nullptr); });
    return;
  }
  // Copied before the erase, which would invalidate a reference. The caller's shared list shrinks:
  // of a, b and c, when a fails and b loads, c is left.
  std::string first = paths->front();
  paths->erase(paths->begin());
  asynLoadXML(
      first,
      [paths, complete, installed](const pugi::xml_document* xml) {
        if (xml)
          complete(xml);
        else
          asynLoadXMLByPathes(paths, complete, installed);
      },
      installed);
}

}  // namespace addons

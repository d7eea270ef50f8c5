#pragma once
// The platform layer's loaders. Each returns at once and calls complete once,
// on a later frame, with the result or null (`asyncLoadImage` calls it a
// second time, with null, when the first call throws). In the installed
// application a bare path names a file of the installation (data) folder; a
// path holding "http://", "https://" or ":\" is used unchanged.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "runtime/io/ImageDecoder.h"

namespace tandril::depositary {
class SymbolLibrary;
}

namespace addons {

// What `asyncLoadImage` decodes: a picture, or (from a file of the installation
// folder) a symbol library, whose clips and bitmap symbols are then made by name.
// Converts to the picture, so callbacks that take only pictures still fit.
struct LoadedImage {
  LoadedImage(std::nullptr_t = nullptr) {}
  LoadedImage(rt::SurfacePtr picture) : image(std::move(picture)) {}
  LoadedImage(std::shared_ptr<tandril::depositary::SymbolLibrary> symbols) : library(std::move(symbols)) {}
  operator rt::SurfacePtr() const { return image; }
  explicit operator bool() const { return image || library; }

  rt::SurfacePtr image;
  std::shared_ptr<tandril::depositary::SymbolLibrary> library;
};

// Bytes and documents are valid only while complete runs; copy what you keep.
using BytesComplete = std::function<void(const std::string* bytes)>;
using ImageComplete = std::function<void(LoadedImage image)>;
using XmlComplete = std::function<void(const pugi::xml_document* xml)>;

// The address a path is read from ("app:/" and the path for a file of the
// installation folder).
std::string resolveLoadPath(const std::string& path, bool installed);

void asyncLoadBytes(const std::string& path, BytesComplete complete, bool installed);
void asyncLoadImage(const std::string& path, ImageComplete complete, bool installed);
// The bytes of a compressed texture file of the installation folder, whatever the runtime kind.
void asyncLoadAtf(const std::string& path, BytesComplete complete);
void asynLoadXML(const std::string& path, XmlComplete complete, bool installed);
// Takes paths out of the front of the list until one loads; null when none does.
void asynLoadXMLByPathes(std::shared_ptr<std::vector<std::string>> paths, XmlComplete complete, bool installed);

}  // namespace addons

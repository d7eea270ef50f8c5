// The platform layer's loaders: the path rule depends on the runtime kind.
#include "ZuvoTandrilGameFrameworkAddons.h"

// `isNool()` is read at the moment of the request and travels with it, so the loader applies the
// path rule of the runtime kind found then.
void ZuvoTandrilGameFrameworkAddons::asyncLoadBytes(const std::string& path, addons::BytesComplete complete) {
  addons::asyncLoadBytes(path, std::move(complete), isNool());
}

void ZuvoTandrilGameFrameworkAddons::asyncLoadImage(const std::string& path, addons::ImageComplete complete) {
  addons::asyncLoadImage(path, std::move(complete), isNool());
}

// No runtime kind is passed here, so the path goes on without the flag that the image, byte and
// XML loads carry.
void ZuvoTandrilGameFrameworkAddons::asyncLoadAtf(const std::string& path, addons::BytesComplete complete) {
  addons::asyncLoadAtf(path, std::move(complete));
}

void ZuvoTandrilGameFrameworkAddons::asynLoadXML(const std::string& path, addons::XmlComplete complete) {
  addons::asynLoadXML(path, std::move(complete), isNool());
}

// Only the pointer is moved on, so a caller keeping its own pointer shares one list with the
// loader.
void ZuvoTandrilGameFrameworkAddons::asynLoadXMLByPathes(std::shared_ptr<std::vector<std::string>> paths,
                                                         addons::XmlComplete complete) {
  addons::asynLoadXMLByPathes(std::move(paths), std::move(complete), isNool());
}

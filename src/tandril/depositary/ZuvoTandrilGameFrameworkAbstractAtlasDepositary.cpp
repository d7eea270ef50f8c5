/*
 * Loads texture atlases and an optional symbol library, then answers requests for textures, layout
 * trees, display objects and bitmaps. Embedded pages become atlases at once; path pages wait in a
 * queue and load one by one, each fetching its description and then its picture. The emptied queue
 * leads to loadLibrary(), and that to complete(), which sends COMPLETE. The first path page to
 * fail restarts the pass with the low flag set, and a failure after that costs just the page. Each
 * pass has a number, by which callbacks of an abandoned pass know to do nothing.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractAtlasDepositary.h"

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/LaterFrame.h"
#include "tandril/depositary/AssetScale.h"
#include "tandril/depositary/DepositaryLog.h"
#include "tandril/depositary/SymbolDrawing.h"
#include "tandril/depositary/SymbolLibrary.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"

namespace tandril::depositary {

namespace {

constexpr const char* CLASS_NAME = "ZuvoTandrilGameFrameworkAbstractAtlasDepositary";

// Empty when the path is refused by the data-path rule or cannot be read.
std::string readText(const std::string& path) {
  std::string text;
  auto file = rt::resolveDataPath(path);
  if (!file || !rt::readFile(*file, text)) return {};
  return text;
}

// The file kind of a compiled symbol library.
constexpr const char* kLibraryExtension = ".json";

std::string extensionOf(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  // Lower case lets ".PNG" pass as ".png". The cast to unsigned char is needed because tolower is
  // undefined for negative values, which a plain char may hold.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

ZuvoTandrilGameFrameworkAbstractAtlasDepositary::ZuvoTandrilGameFrameworkAbstractAtlasDepositary(
    std::string name, std::vector<AtlasDescription> descriptions, AtlasPages pages,
    std::vector<std::string> libraryPaths, LayoutDictionary dictionary)
    : _sName(std::move(name)),
      _arrDescriptions(std::move(descriptions)),
      _pages(std::move(pages)),
      _arrLibraryPaths(libraryPaths.begin(), libraryPaths.end()),
      _dictionary(std::move(dictionary)) {
  logSystem(CLASS_NAME, _sName);
  // A mismatch is logged but does not stop loading: makePages() pairs the lists by index up to the
  // shorter one, so three descriptions and two pages give two atlases.
  if (_arrDescriptions.size() != _pages.high.size())
    logSystem("Warrning. Depositary", _sName, " don't have equival amount of XML & PNG");
  // Must come after the members are set, since it reads them at once and, with nothing to fetch,
  // runs on as far as complete().
  makePages(false);
}

ZuvoTandrilGameFrameworkAbstractAtlasDepositary::~ZuvoTandrilGameFrameworkAbstractAtlasDepositary() = default;

void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::makePages(bool low) {
  logSystem("ZuvoTandrilGameFrameworkAbstractAtlasDepositary ini", _sName);
  ZuvoTandrilGameFrameworkAddons::instance().traceMemory();
  // Once a low pass has begun this returns at once, so there is at most one rebuild.
  if (_bRebuild) return;
  _bRebuild = low;
  // A new number makes answers still on their way from the previous pass stale. Without it they
  // would add atlases to this pass and pop its queue.
  ++_nPass;
  _arrQueue.clear();
  // A rebuild starts from nothing: embedded pages keep their images in their
  // textures' bitmaps (page files are decoded again), so they are made again
  // next to the new path pages.
  for (auto& atlas : _arrAtlases) atlas->dispose();
  _arrAtlases.clear();

  // A store without low pages uses its high ones in the rebuild too.
  const std::vector<AtlasPage>& lows = _pages.low ? *_pages.low : _pages.high;
  for (std::size_t i = 0; i < _arrDescriptions.size() && i < _pages.high.size(); ++i) {
    const AtlasPage& page = _pages.high[i];
    if (page.isPath()) {
      // A first pass at scale 0.5 takes the low pages as well. An index past the end of the low
      // list keeps its high page.
      bool useLow = low || getScale(low) == 0.5;
      const AtlasPage& chosen = useLow && i < lows.size() ? lows[i] : page;
      _arrQueue.push_back({_arrDescriptions[i].path, chosen.path});
    } else {
      makeEmbeddedPage(_arrDescriptions[i], page);
    }
  }
  loadPathPages(low);
}

// A failure here is logged and the page left out; unlike a failed path page it does not start a
// rebuild.
void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::makeEmbeddedPage(const AtlasDescription& description,
                                                                       const AtlasPage& page) {
  logSystem(_sName, "embedded page: bitmap image");
  std::string xml = description.isPath() ? readText(description.path) : description.xml;
  std::string error;
  // A page file gets a texture of its own size now; its pixels follow from the decoder.
  rt::TexturePtr texture = !page.image.empty() ? rt::Texture::fromImageFile(page.image)
                           : page.bitmap && !page.bitmap->disposed() ? rt::Texture::fromBitmapData(page.bitmap)
                                                                     : nullptr;
  if (!texture) {
    error = "the page image is missing";
  } else {
    auto atlas = std::make_shared<rt::TextureAtlas>(texture, xml);
    if (atlas->ok()) {
      _arrAtlases.push_back(atlas);
      ZuvoTandrilGameFrameworkAddons::instance().traceMemory();
      return;
    }
    error = atlas->error();
    // The failed atlas is not kept, so its texture is released here.
    texture->dispose();
  }
  logSystem("1 ZuvoTandrilGameFrameworkAbstractAtlasDepositary Error create textture", _sName, error);
}

// Works on the front of the queue and leaves it there until the page has loaded or been given up.
// pathPageLoaded() and pathPageFailed() then pop it and call this again, so one page is in
// progress at a time.
void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::loadPathPages(bool low) {
  if (_arrQueue.empty()) {
    logSystem("Complete");
    loadLibrary();
    return;
  }
  auto& addons = ZuvoTandrilGameFrameworkAddons::instance();
  rt::LifeToken token = _life.token();
  std::uint64_t pass = _nPass;
  // A copy, because a rebuild may clear the queue while the request is pending.
  PathPage page = _arrQueue.front();
  addons.asynLoadXML(page.xmlPath, [this, token, pass, page, low](const pugi::xml_document* doc) {
    // The token is tested first: once it has expired the store is gone and _nPass must not be
    // read.
    if (token.expired() || pass != _nPass) return;
    if (!doc) {
      pathPageFailed("the atlas description '" + page.xmlPath + "' cannot be loaded", low);
      return;
    }
    // The description is turned into text here because the picture arrives in a later callback,
    // which keeps the text and not the document pointer.
    std::ostringstream os;
    doc->save(os);
    std::string xml = os.str();
    std::string path = getPathByScale(page.pagePath, low);
    double scale = getScale(low);
    // A page is a picture, or a symbol library whose bitmap symbol "img" is the
    // picture, at scale 1 with the atlas description as loaded.
    const bool library = extensionOf(path) == kLibraryExtension;
    // The test is on the path after scaling, the one that is really requested.
    if (extensionOf(path) != ".png" && !library) {
      pathPageFailed("the page '" + path + "' is of a kind that cannot be loaded", low);
      return;
    }
    if (library) {
      scale = 1;
    } else {
      xml = scaleAtlasXml(xml, scale);
    }
    // Shared by all calls of the picture callback so that the first answer counts. A second one
    // would otherwise pop the queue for a page that is not its own.
    auto answered = std::make_shared<bool>(false);
    ZuvoTandrilGameFrameworkAddons::instance().asyncLoadImage(
        path, [this, token, pass, xml, scale, low, answered, path, library](addons::LoadedImage loaded) {
          if (token.expired() || pass != _nPass || *answered) return;
          *answered = true;
          std::shared_ptr<rt::BitmapData> bitmap;
          if (library && loaded.library) {
            // A library without a bitmap symbol "img" gives null and is handled below like a
            // failed load.
            bitmap = loaded.library->createBitmap("img");
          } else if (!library && loaded.image) {
            bitmap = rt::BitmapData::fromSurface(loaded.image.get());
          }
          loaded = nullptr;  // the library or the decoded picture goes now
          if (!bitmap) {
            pathPageFailed("the page '" + path + "' cannot be loaded", low);
            return;
          }
          pathPageLoaded(xml, std::move(bitmap), scale, low);
        });
  });
}

// Makes the atlas and moves on to the next page. The page is popped after the atlas has proved
// good, since on failure pathPageFailed() needs it still at the front.
void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::pathPageLoaded(const std::string& xml,
                                                                     std::shared_ptr<rt::BitmapData> bitmap,
                                                                     double scale, bool low) {
  auto texture = bitmap ? rt::Texture::fromBitmapData(bitmap, scale) : nullptr;
  bitmap.reset();
  auto atlas = texture ? std::make_shared<rt::TextureAtlas>(texture, xml) : nullptr;
  if (!atlas || !atlas->ok()) {
    if (texture) texture->dispose();
    pathPageFailed(atlas ? atlas->error() : "the page image cannot be made into a texture", low);
    return;
  }
  _arrAtlases.push_back(atlas);
  ZuvoTandrilGameFrameworkAddons::instance().traceMemory();
  _arrQueue.pop_front();
  loadPathPages(low);
}

// With pages A, B and C, a first failure of B discards A and starts all three again with the low
// flag. If B fails in that pass too, it is popped and C follows.
void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::pathPageFailed(const std::string& error, bool low) {
  logSystem("Error", _sName, error);
  if (!_bRebuild) {
    makePages(true);
    return;
  }
  // The rebuild has been tried already: go on without this page.
  _arrQueue.pop_front();
  loadPathPages(low);
}

// Tries the paths in order until one library loads; the paths after it are not read.
void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::loadLibrary() {
  if (_arrLibraryPaths.empty()) {
    complete();
    return;
  }
  std::string path = _arrLibraryPaths.front();
  // Popped before the attempt, so the retry below goes on to the next path and the chain ends when
  // none is left.
  _arrLibraryPaths.pop_front();
  rt::onLaterFrame(
      [this, path] {
        auto file = rt::resolveDataPath(path);
        _library = file ? SymbolLibrary::fromFile(*file) : nullptr;
        if (_library) {
          complete();
          return;
        }
        logSystem(_sName, "Error Loading Depositary", "the library '" + path + "' cannot be loaded");
        // With no path left the store completes without a library.
        loadLibrary();
      },
      _life.token());
}

void ZuvoTandrilGameFrameworkAbstractAtlasDepositary::complete() {
  // Completion is scheduled once, however often this is reached.
  if (_bCompleting) return;
  _bCompleting = true;
  ZuvoTandrilGameFrameworkAddons::instance().delayNative(
      [this] {
        // Set before the event goes out, so that listeners already find the store completed.
        _bCompleted = true;
        dispatchEventWith(COMPLETE);
      },
      1, _life.token());
}

// Returns a pointer into the cache, so null means "no entry" and stays distinct from an entry that
// holds a null texture.
const rt::TexturePtr* ZuvoTandrilGameFrameworkAbstractAtlasDepositary::cached(const std::string& name) const {
  auto it = _objCache.find(name);
  return it == _objCache.end() ? nullptr : &it->second;
}

// Cached symbol drawings come before atlas pictures of the same name. Among the atlases the order
// of loading decides, which puts embedded pages ahead of path pages.
rt::TexturePtr ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getTexture(const std::string& name) const {
  if (auto* t = cached(name)) return *t;
  for (auto& atlas : _arrAtlases)
    if (auto texture = atlas->getTexture(name)) return texture;
  return nullptr;
}

// The list comes from the first atlas with a match and is not merged: if the frames of "walk" are
// spread over two atlases, just those in the earlier one are returned. A cached texture whose name
// equals the prefix is returned alone.
std::vector<rt::TexturePtr> ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getTextures(
    const std::string& prefix) const {
  if (auto* t = cached(prefix)) return {*t};
  for (auto& atlas : _arrAtlases) {
    auto list = atlas->getTextures(prefix);
    if (!list.empty()) return list;
  }
  return {};
}

virtual_::VirtualDisplayObjectPtr ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getVirtualDisplayObjectByName(
    const std::string& name) const {
  if (!_dictionary) return nullptr;
  auto it = _dictionary->find(name);
  if (it == _dictionary->end()) return nullptr;
  try {
    // Building the tree may throw on a malformed record; the caller then gets null, as for an
    // unknown name, with the reason in the log.
    return virtual_::VirtualDisplayObject::cloneByObject(virtual_::StoredRecord(_dictionary, &*it));
  } catch (const std::exception& e) {
    logSystem(_sName, "Error: the layout tree '" + name + "' cannot be read", e.what());
    return nullptr;
  }
}

// Looks up the last part of a dotted name, so "ui.forms.Shop" asks for "Shop". If the loaded
// library has the name, its answer is final, even when it is null, as for a bitmap symbol. If it
// lacks the name, that is logged and the embedded library is asked.
rt::DisplayObjectPtr ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getDisplayObjectByName(
    const std::string& fullName) const {
  std::string name = lastPart(fullName);
  if (_library) {
    if (_library->has(name)) return _library->create(name);
    logSystem(_sName,
              "Error: GameFormAsset '" + name +
                  "' class is not exist in loaded depositary. Check Linkage Name In Library",
              "no symbol of that name");
  }
  SymbolLibrary& own = SymbolLibrary::embedded();
  if (own.has(name))
    if (auto object = own.create(name)) return object;
  logSystem(_sName,
            "Error: GameFormAsset '" + name + "' class is not exist in embed depositary. Check Linkage Name In Library",
            "no symbol of that name");
  return nullptr;
}

std::shared_ptr<rt::BitmapData> ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getBitmapDataByName(
    const std::string& fullName) const {
  std::string name = lastPart(fullName);
  // A loaded library replaces the embedded one here, with no second try, unlike in
  // getDisplayObjectByName().
  SymbolLibrary& source = _library ? *_library : SymbolLibrary::embedded();
  if (auto bitmap = source.createBitmap(name)) return bitmap;
  logSystem(_sName, "Error: GameFormAsset '" + name + "' class is not exist. Check Linkage Name In Library",
            "no bitmap symbol of that name");
  return nullptr;
}

// Builds a temporary instance to draw from, and gives an empty list when the symbol cannot be
// made.
ZuvoTandrilGameFrameworkAbstractAtlasDepositary::BitmapList
ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getBitmapDatas(const std::string& symbolName) const {
  rt::DisplayObjectPtr symbol = getDisplayObjectByName(symbolName);
  if (!symbol) return {};
  return drawSymbolFrames(*symbol);
}

// Draws the symbol afresh and makes new textures on each call; nothing goes into the cache.
std::vector<rt::TexturePtr> ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getTexturesByDisplayObject(
    const std::string& symbolName) const {
  std::vector<rt::TexturePtr> out;
  for (auto& bitmap : getBitmapDatas(symbolName)) out.push_back(rt::Texture::fromBitmapData(bitmap));
  return out;
}

rt::TexturePtr ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getTextureByDisplayObject(
    rt::DisplayObject& object) const {
  return rt::Texture::fromBitmapData(drawDisplayObject(object));
}

std::shared_ptr<rt::BitmapData> ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getBitmapDataByDisplayObject(
    rt::DisplayObject& object) const {
  return drawDisplayObject(object);
}

// Draws the symbol on the first request and keeps the texture, so later calls share it. A symbol
// that cannot be made is not remembered, and the next call looks for it again.
rt::TexturePtr ZuvoTandrilGameFrameworkAbstractAtlasDepositary::getTextureByInstanceName(
    const std::string& symbolName) {
  if (auto* t = cached(symbolName)) return *t;
  rt::DisplayObjectPtr symbol = getDisplayObjectByName(symbolName);
  if (!symbol) return nullptr;
  rt::TexturePtr texture = getTextureByDisplayObject(*symbol);
  // The key is the name as given, so "ui.Shop" and "Shop" are cached apart. From here on
  // getTexture() and getTextures() return this texture for the same name.
  _objCache[symbolName] = texture;
  return texture;
}

}  // namespace tandril::depositary

#pragma once
// A named group of texture-atlas pages with an optional symbol library and an
// optional layout dictionary. Embedded pages are made in the constructor; pages
// by path load one after another; the store raises "complete" once, one native
// frame after its pages and library are ready. A page or library that cannot
// be loaded is logged and left out, so the store always completes.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/TextureAtlas.h"
#include "runtime/io/ImageDecoder.h"
#include "tandril/depositary/AtlasSources.h"
#include "tandril/depositary/virtual/VirtualDisplayObject.h"

namespace tandril::depositary {

class SymbolLibrary;

class ZuvoTandrilGameFrameworkAbstractAtlasDepositary : public rt::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  using BitmapList = std::vector<std::shared_ptr<rt::BitmapData>>;

  ~ZuvoTandrilGameFrameworkAbstractAtlasDepositary() override;

  const std::string& name() const { return _sName; }
  bool completed() const { return _bCompleted; }
  bool isRebuild() const { return _bRebuild; }
  const std::vector<rt::TextureAtlasPtr>& getAtlases() const { return _arrAtlases; }

  rt::TexturePtr getTexture(const std::string& name) const;
  // The textures of the first atlas that has any of the prefix, in name order.
  std::vector<rt::TexturePtr> getTextures(const std::string& prefix) const;
  virtual_::VirtualDisplayObjectPtr getVirtualDisplayObjectByName(const std::string& name) const;

  rt::DisplayObjectPtr getDisplayObjectByName(const std::string& name) const;
  std::shared_ptr<rt::BitmapData> getBitmapDataByName(const std::string& name) const;
  BitmapList getBitmapDatas(const std::string& symbolName) const;
  std::vector<rt::TexturePtr> getTexturesByDisplayObject(const std::string& symbolName) const;
  rt::TexturePtr getTextureByDisplayObject(rt::DisplayObject& object) const;
  std::shared_ptr<rt::BitmapData> getBitmapDataByDisplayObject(rt::DisplayObject& object) const;
  // The symbol drawn once and kept; later calls answer from the cache.
  rt::TexturePtr getTextureByInstanceName(const std::string& symbolName);

 protected:
  // `libraryPaths`: symbol library files of the data folder, tried in order.
  ZuvoTandrilGameFrameworkAbstractAtlasDepositary(std::string name, std::vector<AtlasDescription> descriptions,
                                                  AtlasPages pages, std::vector<std::string> libraryPaths = {},
                                                  LayoutDictionary dictionary = nullptr);
  // Pages read from the data folder (see readDataPages).
  ZuvoTandrilGameFrameworkAbstractAtlasDepositary(std::string name, DataPages pages, LayoutDictionary dictionary)
      : ZuvoTandrilGameFrameworkAbstractAtlasDepositary(std::move(name), std::move(pages.descriptions),
                                                        std::move(pages.pages), {}, std::move(dictionary)) {}

 private:
  struct PathPage {
    std::string xmlPath;
    std::string pagePath;
  };

  void makePages(bool low);
  void makeEmbeddedPage(const AtlasDescription& description, const AtlasPage& page);
  void loadPathPages(bool low);
  void pathPageLoaded(const std::string& xml, std::shared_ptr<rt::BitmapData> bitmap, double scale, bool low);
  void pathPageFailed(const std::string& error, bool low);
  void loadLibrary();
  void complete();
  const rt::TexturePtr* cached(const std::string& name) const;

  std::string _sName;
  std::vector<AtlasDescription> _arrDescriptions;
  AtlasPages _pages;
  std::deque<std::string> _arrLibraryPaths;
  LayoutDictionary _dictionary;
  bool _bRebuild = false;
  bool _bCompleted = false;
  bool _bCompleting = false;
  std::vector<rt::TextureAtlasPtr> _arrAtlases;
  std::deque<PathPage> _arrQueue;
  std::shared_ptr<SymbolLibrary> _library;
  std::map<std::string, rt::TexturePtr> _objCache;
  std::uint64_t _nPass = 0;  // a rebuild ends the loads of the pass before it
  rt::Lifetime _life;
};

using AtlasDepositaryPtr = std::shared_ptr<ZuvoTandrilGameFrameworkAbstractAtlasDepositary>;

}  // namespace tandril::depositary

#pragma once
// The seven portal buttons, as rows of one table: the engine's skin getter,
// the library skin, the game-info key that decides whether it shows, and the
// facade operation of its click.
#include <memory>

#include "api/gui/AssetButton.h"

namespace api::gui {

enum class PortalButtonKind { AppleAppStore, AndroidAppStore, BlackBerryAppStore, PortalLogo, SaveImage, SendImageGallery, SendSet };

// The extra fields of the save-image, gallery and set buttons.
struct AssetPortalButtonOptions {
  rt::DisplayObjectPtr image;
  double width = 640;
  double height = 480;
  double imageScale = 1;
  Value set = nullptr;
};

class AssetPortalButton : public AssetButton {
 public:
  using Options = AssetPortalButtonOptions;

  static std::shared_ptr<AssetPortalButton> create(PortalButtonKind kind,
                                                   const std::shared_ptr<rt::DisplayObjectContainer>& container = nullptr,
                                                   double x = 0, double y = 0, double scale = 1,
                                                   Options options = {});

  PortalButtonKind kind() const { return kind_; }
  void iniImage(rt::DisplayObjectPtr image = nullptr, double width = 640, double height = 480, double imageScale = 1);
  void iniImageGallery(rt::DisplayObjectPtr image = nullptr, double width = 640, double height = 480);
  void iniSet(Value set = nullptr);
  const Options& options() const { return options_; }
  // The library skin shown when the engine gives none.
  std::string librarySkin() const;

  void ini() override;
  void handlerOnClick() override;

 private:
  AssetPortalButton(PortalButtonKind kind, Options options) : kind_(kind), options_(std::move(options)) {}

  PortalButtonKind kind_;
  Options options_;
};

// The classes by name.
template <PortalButtonKind K>
struct AssetPortalButtonOf {
  static std::shared_ptr<AssetPortalButton> create(const std::shared_ptr<rt::DisplayObjectContainer>& container = nullptr,
                                                   double x = 0, double y = 0, double scale = 1,
                                                   AssetPortalButton::Options options = {}) {
    return AssetPortalButton::create(K, container, x, y, scale, std::move(options));
  }
};
using AssetAppleAppStore = AssetPortalButtonOf<PortalButtonKind::AppleAppStore>;
using AssetAndroidAppStore = AssetPortalButtonOf<PortalButtonKind::AndroidAppStore>;
using AssetBlackBerryAppStore = AssetPortalButtonOf<PortalButtonKind::BlackBerryAppStore>;
using AssetPortalLogo = AssetPortalButtonOf<PortalButtonKind::PortalLogo>;
using AssetSaveImageButton = AssetPortalButtonOf<PortalButtonKind::SaveImage>;
using AssetSendImageGalleryButton = AssetPortalButtonOf<PortalButtonKind::SendImageGallery>;
using AssetSendSetButton = AssetPortalButtonOf<PortalButtonKind::SendSet>;

}  // namespace api::gui

/*
 * Turns a button kind into a skinned, placed button by looking its row up in a constant table.
 * During construction, ini takes the skins from the engine or the library, asks the engine about
 * visibility, and then lets the base class place the result. The image and set options are not
 * used until a click, when handlerOnClick passes them to the facade.
 */
#include "api/gui/AssetPortalButtons.h"

#include "api/TelvassoApi.h"
#include "api/TelvassoApiInternalEvent.h"
#include "api/TelvassoApiLinks.h"
#include "api/assets/TelvassoApiLibrary.h"
#include "api/classes/TelvassoApiExtended.h"
#include "api/classes/TelvassoApiGlobal.h"

namespace api::gui {

namespace {

struct Row {
  PortalButtonKind kind;
  rt::DisplayObjectPtr (*engineSkin)();
  const char* librarySkin;  // null: chosen by the site name
  const char* gameInfoKey;  // null: always shown
  // Decides visibility when the engine answers nothing: store and logo buttons stay shown, gallery
  // and set buttons are hidden.
  bool shownWithoutAnswer;
};

const Row kRows[] = {
    {PortalButtonKind::AppleAppStore, &TelvassoApi::apple_app_store_logo, "AssetAppStoreButtonSkin", "apple_app_store", true},
    {PortalButtonKind::AndroidAppStore, &TelvassoApi::android_app_store_logo, "AssetAndroidButtonSkin", "android_app_store", true},
    {PortalButtonKind::BlackBerryAppStore, &TelvassoApi::blackberry_app_store_logo, "AssetBlackBerryButtonSkin", "blackberry_app_store", true},
    {PortalButtonKind::PortalLogo, &TelvassoApi::portal_logo, nullptr, "portal_logo", true},
    {PortalButtonKind::SaveImage, &TelvassoApi::save_image_button, "AssetSaveButtonSkin", nullptr, true},
    {PortalButtonKind::SendImageGallery, &TelvassoApi::send_image_gallery_button, "AssetSendGalleryButtonSkin", "send_image_gallery", false},
    {PortalButtonKind::SendSet, &TelvassoApi::send_set_button, "AssetSendSetButtonSkin", "send_set", false},
};

const Row& row(PortalButtonKind kind) {
  for (auto& r : kRows)
    if (r.kind == kind) return r;
  // A kind without a row gets the first row, so a new kind needs an entry in the table as well as
  // a case in the click switch.
  return kRows[0];
}

}  // namespace

std::shared_ptr<AssetPortalButton> AssetPortalButton::create(PortalButtonKind kind,
                                                             const std::shared_ptr<rt::DisplayObjectContainer>& container,
                                                             double x, double y, double scale, Options options) {
  std::shared_ptr<AssetPortalButton> button(new AssetPortalButton(kind, std::move(options)));
  button->construct(container, x, y, scale);
  return button;
}

std::string AssetPortalButton::librarySkin() const {
  const Row& r = row(kind_);
  if (r.librarySkin) return r.librarySkin;
  Value site = classes::TelvassoApiGlobal::site_name();
  // A site name that is not a text is compared as an empty text; a name matching neither portal
  // gets the last skin.
  std::string name = site.isText() ? site.textValue() : std::string();
  if (name == TelvassoApiPortals::LORRIMEL) return "AssetLorrimelButtonSkin";
  if (name == TelvassoApiPortals::KELVAROO) return "AssetKelvarooLogoButtonSkin";
  return "AssetQuorvaneLogoButtonSkin";
}

void AssetPortalButton::ini() {
  const Row& r = row(kind_);
  rt::DisplayObjectPtr up = r.engineSkin();
  rt::DisplayObjectPtr over;
  // The getter is called a second time because the over state needs its own object. If the engine
  // gives an up skin but no over skin, only the over skin comes from the library; if it gives no
  // up skin, both do.
  if (kind_ == PortalButtonKind::PortalLogo || up) over = r.engineSkin();
  if (!up) {
    std::string skin = librarySkin();
    up = assets::TelvassoApiLibrary::create(skin);
    over = assets::TelvassoApiLibrary::create(skin);
  } else if (!over) {
    over = assets::TelvassoApiLibrary::create(librarySkin());
  }
  // The over state sits 2 units lower than the up state, while up, down and hit share one object.
  over->setY(2);
  auto button = std::make_shared<AssetStateButton>(up, over, up, up);
  button->setName("btn_logo");
  btn_logo = button;
  addChild(button);
  // A null key skips the question to the engine, so the save-image button keeps its default
  // visibility.
  if (r.gameInfoKey) {
    Value answer = classes::TelvassoApiExtended::action(TelvassoApiInternalEvent::GET_GAME_INFO, {r.gameInfoKey});
    setVisible(answer.isNothing() ? r.shownWithoutAnswer : answer.truth());
  }
  // Placement comes last, so the button enters its container with its skin and visibility already
  // settled.
  AssetButton::ini();
}

// May be called after create, since the options are read at click time; omitted arguments reset
// their fields to the defaults.
void AssetPortalButton::iniImage(rt::DisplayObjectPtr image, double width, double height, double imageScale) {
  options_.image = std::move(image);
  options_.width = width;
  options_.height = height;
  options_.imageScale = imageScale;
}

void AssetPortalButton::iniImageGallery(rt::DisplayObjectPtr image, double width, double height) {
  options_.image = std::move(image);
  options_.width = width;
  options_.height = height;
}

void AssetPortalButton::iniSet(Value set) { options_.set = std::move(set); }

void AssetPortalButton::handlerOnClick() {
  // Listeners of "validate" run before the options are read, so they can still supply a fresh
  // image or set for this very click.
  validate();
  switch (kind_) {
    case PortalButtonKind::AppleAppStore: TelvassoApi::navigateTo(TelvassoApiLinks::TO_STORE_GAME_APPLE); break;
    case PortalButtonKind::AndroidAppStore: TelvassoApi::navigateTo(TelvassoApiLinks::TO_STORE_GAME_ANDROID); break;
    case PortalButtonKind::BlackBerryAppStore:
      TelvassoApi::navigateTo(TelvassoApiLinks::TO_STORE_GAME_BLACKBERRY);
      break;
    case PortalButtonKind::PortalLogo: TelvassoApi::navigateTo(TelvassoApiLinks::TO_PORTAL_BY_LOGO); break;
    case PortalButtonKind::SaveImage:
      TelvassoApi::saveImage(options_.image, options_.width, options_.height, options_.imageScale);
      break;
    case PortalButtonKind::SendImageGallery:
      TelvassoApi::sendImageGallery(options_.image, options_.width, options_.height);
      break;
    case PortalButtonKind::SendSet: TelvassoApi::sendSet(options_.set); break;
  }
}

}  // namespace api::gui

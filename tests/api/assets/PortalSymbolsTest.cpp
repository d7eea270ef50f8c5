/*
 * Loads the symbol library from the program's data directory and checks by name that the loading
 * indicator and the button skins are there, so a renamed or dropped symbol is reported by its
 * name.
 */
#include <gtest/gtest.h>

#include "tandril/depositary/SymbolLibrary.h"

namespace {

TEST(PortalSymbols, TheCoverIndicatorAndEveryButtonSkinAreInTheLibrary) {
  auto library =
      tandril::depositary::SymbolLibrary::fromFile(std::string(POGGLEWOOD_DATA_DIR) + "/symbols/library.json");
  // The loop below dereferences the library, so a failed load has to end the test here.
  ASSERT_NE(library, nullptr);
  for (const char* name : {"AssetLoadingIndicator", "AssetAppStoreButtonSkin", "AssetAndroidButtonSkin",
                           "AssetBlackBerryButtonSkin", "AssetSaveButtonSkin", "AssetSendGalleryButtonSkin",
                           "AssetSendSetButtonSkin", "AssetQuorvaneLogoButtonSkin", "AssetKelvarooLogoButtonSkin",
                           "AssetLorrimelButtonSkin"})
    EXPECT_TRUE(library->has(name)) << name;
}

}  // namespace

// Atlas XML over a small page, also as scaled for the other resolution.
#include "FuzzSupport.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/TextureAtlas.h"
#include "tandril/depositary/AtlasSources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  // Built on the first input and shared by all later ones, so a run costs only the parsing and
  // lookups.
  static auto page = rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(64, 64, true, 0xFF336699));
  std::string xml = fuzzsupport::text(data, size);
  for (const std::string& text : {xml, tandril::depositary::scaleAtlasXml(xml, 0.5)}) {
    rt::TextureAtlas atlas(page, text);
    for (const auto& name : atlas.getNames("")) {
      auto texture = atlas.getTexture(name);
      // Names come from the atlas itself, yet a lookup may still give null; reading the size
      // touches each texture found.
      if (texture) (void)(texture->width() + texture->height());
    }
  }
  return 0;
}

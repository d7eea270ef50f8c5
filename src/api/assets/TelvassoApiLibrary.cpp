/*
 * Makes a symbol through the installed factory, or an empty sprite when there is no factory or it
 * returns null, and names the result after the class either way.
 */
#include "api/assets/TelvassoApiLibrary.h"

#include "runtime/display/DisplayObjectContainer.h"

namespace api::assets {

namespace {
TelvassoApiLibrary::Factory& factory() {
  static TelvassoApiLibrary::Factory f;
  return f;
}
}  // namespace

void TelvassoApiLibrary::setFactory(Factory f) { factory() = std::move(f); }

rt::DisplayObjectPtr TelvassoApiLibrary::create(const std::string& className) {
  rt::DisplayObjectPtr made = factory() ? factory()(className) : nullptr;
  if (!made) made = std::make_shared<rt::Sprite>();
  made->setName(className);
  return made;
}

}  // namespace api::assets

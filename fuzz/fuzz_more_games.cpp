// A more-games list as downloaded, merged into the stored list and read back.
#include "FuzzSupport.h"
#include "runtime/io/LocalStore.h"
#include "runtime/io/XmlLoader.h"
#include "tandril/extensions/ZuvoTandrilMoreGamesModule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::scratch();
  pugi::xml_document xml;
  if (!rt::parseXml(fuzzsupport::text(data, size), xml)) return 0;
  auto& module = tandril::extensions::ZuvoTandrilMoreGamesModule::instance();
  module.updateXML(&xml);
  for (const auto& game : module.games()) (void)game;
  (void)module.amount_notifications();
  module.clearNewGamesNotifications();
  return 0;
}

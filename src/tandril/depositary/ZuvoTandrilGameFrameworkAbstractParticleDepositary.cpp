/*
 * Keeps one parsed emitter description and one texture, and builds a fresh particle system from
 * them on request. getParticle edits a copy of the description, turns it into a config and pairs
 * it with the shared texture; autocompleteOn can make the system tear itself down when it ends.
 * Bad XML or a missing picture is logged and construction goes on.
 */
#include "tandril/depositary/ZuvoTandrilGameFrameworkAbstractParticleDepositary.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "ZuvoTandrilGameFrameworkAddons.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/Renderer.h"
#include "tandril/extensions/ZuvoTandrilTraceModule.h"
#include "runtime/io/XmlLoader.h"
#include "runtime/particles/ParticleConfig.h"

namespace tandril::depositary {

namespace {

using extensions::ZuvoTandrilTraceModule;

// Numbers, booleans and strings overwrite the first attribute; a value of another kind, or a
// setting without attributes, changes nothing.
void setFirstAttribute(pugi::xml_node node, const rt::Record& value) {
  pugi::xml_attribute a = node.first_attribute();
  if (!a) return;
  if (value.is_number()) a.set_value(value.get<double>());
  else if (value.is_boolean()) a.set_value(value.get<bool>());
  else if (value.is_string()) a.set_value(value.get<std::string>().c_str());
}

void autocompleteOn(const rt::ParticleSystemPtr& system) {
  // The system holds this listener, so a strong pointer captured here would keep the system alive
  // through itself.
  std::weak_ptr<rt::ParticleSystem> weak = system;
  auto id = std::make_shared<rt::ListenerId>(0);
  *id = system->addEventListener(rt::ParticleSystem::COMPLETE, [weak, id](rt::Event&) {
    // This strong reference keeps the system alive through the steps below, even if its parent
    // held the last other one.
    auto s = weak.lock();
    if (!s) return;
    try {
      s->removeEventListener(rt::ParticleSystem::COMPLETE, *id);
      if (rt::Renderer* renderer = ZuvoTandrilGameFrameworkAddons::instance().tandril())
        renderer->stage().animationClock().remove(s.get());
      s->clear();
      s->removeFromParent();
      s->dispose();
    } catch (const std::exception& e) {
      ZuvoTandrilTraceModule::instance().log(ZuvoTandrilTraceModule::SYSTEM, "Error particale autocomplete", e.what());
    }
  });
}

}  // namespace

ZuvoTandrilGameFrameworkAbstractParticleDepositary::ZuvoTandrilGameFrameworkAbstractParticleDepositary(
    std::string name, const std::string& description, std::shared_ptr<rt::BitmapData> image, rt::Record defaults)
    : _sName(std::move(name)), _xmlConfig(std::make_unique<pugi::xml_document>()), _objDefaults(std::move(defaults)) {
  auto& trace = ZuvoTandrilTraceModule::instance();
  if (!rt::parseXml(description, *_xmlConfig))
    trace.log(ZuvoTandrilTraceModule::SYSTEM, _sName, "Error: the particle settings are not XML");
  if (image) _texture = rt::Texture::fromBitmapData(std::move(image));
  else trace.log(ZuvoTandrilTraceModule::SYSTEM, _sName, "Error: the particle picture is missing");
}

ZuvoTandrilGameFrameworkAbstractParticleDepositary::~ZuvoTandrilGameFrameworkAbstractParticleDepositary() = default;

rt::ParticleSystemPtr ZuvoTandrilGameFrameworkAbstractParticleDepositary::getParticle(const rt::Record* overrides,
                                                                                       bool autocomplete) const {
  pugi::xml_document copy;
  // Overrides are written into a copy, so one call's values do not leak into the next system.
  copy.reset(*_xmlConfig);
  // Overrides replace the store's defaults as a whole; the two are not merged. A null record is
  // not an object and leaves the description as parsed, and a key without a matching setting is
  // skipped.
  const rt::Record* record = overrides ? overrides : &_objDefaults;
  if (record->is_object()) {
    pugi::xml_node root = copy.document_element();
    for (auto it = record->begin(); it != record->end(); ++it)
      if (pugi::xml_node node = rt::ParticleConfig::setting(root, it.key())) setFirstAttribute(node, it.value());
  }
  auto system = std::make_shared<rt::ParticleSystem>(rt::ParticleConfig::fromNode(copy.document_element()), _texture);
  if (autocomplete) autocompleteOn(system);
  return system;
}

}  // namespace tandril::depositary

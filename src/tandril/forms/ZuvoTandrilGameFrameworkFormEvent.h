#pragma once
// "game_form_open" and "game_form_close" on the hub: the data record holds
// the definition's name (and, on closing, the value given to `close`); the
// definition itself travels beside it.
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"
#include "tandril/structure/FormStructure.h"

namespace tandril::forms {

class ZuvoTandrilGameFrameworkFormEvent : public ZuvoTandrilGameFrameworkEvent {
 public:
  ZuvoTandrilGameFrameworkFormEvent(std::string type, structure::FormStructurePtr structure, rt::Record data)
      : ZuvoTandrilGameFrameworkEvent(std::move(type), false, std::move(data)), structure(std::move(structure)) {}

  // The form event behind a listener's argument, or null for another kind.
  static ZuvoTandrilGameFrameworkFormEvent* from(rt::Event& event) {
    return dynamic_cast<ZuvoTandrilGameFrameworkFormEvent*>(&event);
  }

  structure::FormStructurePtr structure;
};

}  // namespace tandril::forms

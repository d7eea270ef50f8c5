#pragma once
// Screen classes by their qualified name ("forms.GameMainMenuForm"), filled by
// the game's registration table. A factory constructs the screen and then
// builds it (ZuvoTandrilGameFrameworkAbstractForm::create).
#include <functional>
#include <map>
#include <string>

#include "tandril/forms/ZuvoTandrilGameFrameworkAbstractForm.h"

namespace tandril::forms {

class ZuvoTandrilGameFrameworkFormClasses {
 public:
  using Factory = std::function<FormPtr(ZuvoTandrilGameFrameworkAbstractForm::ContainerPtr,
                                        structure::FormStructurePtr, rt::Record)>;

  static ZuvoTandrilGameFrameworkFormClasses& instance();

  template <typename T>
  void add(const std::string& className) {
    _classes[className] = [](ZuvoTandrilGameFrameworkAbstractForm::ContainerPtr layer,
                              structure::FormStructurePtr definition, rt::Record params) -> FormPtr {
      return ZuvoTandrilGameFrameworkAbstractForm::create<T>(std::move(layer), std::move(definition),
                                                             std::move(params));
    };
  }
  bool has(const std::string& className) const { return _classes.count(className) != 0; }
  // Null when the class was never registered.
  const Factory* find(const std::string& className) const;

 private:
  ZuvoTandrilGameFrameworkFormClasses() = default;
  std::map<std::string, Factory> _classes;
};

}  // namespace tandril::forms

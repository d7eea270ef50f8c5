/*
 * Turns an object into the key, life token and accessor lookup that the engine works with. The
 * lookups and the accessors they return hold the object by bare reference or pointer, so they may
 * be called only while the life token has not expired.
 */
#include "runtime/tween/TweenTarget.h"

#include <string>

#include "runtime/display/DisplayObject.h"

namespace rt {

TweenTarget TweenTarget::of(Tweenable& object) {
  return {&object, object.tweenLife(), [&object](std::string_view name) { return object.tweenAccessor(name); }};
}

namespace {

using Getter = double (DisplayObject::*)() const;
using Setter = void (DisplayObject::*)(double);

struct DisplayProperty {
  std::string_view name;
  Getter get;
  Setter set;
};

// width and height read the bounds, so they are not const.
TweenAccessor sizeAccessor(DisplayObject& o, bool width) {
  if (width) return {[&o] { return o.width(); }, [&o](double v) { o.setWidth(v); }};
  return {[&o] { return o.height(); }, [&o](double v) { o.setHeight(v); }};
}

}  // namespace

TweenTarget TweenTarget::of(DisplayObject& object) {
  // One table of member function pointers serves every display object; a lookup binds the matching
  // pair to the object.
  static const DisplayProperty properties[] = {
      {"x", &DisplayObject::x, &DisplayObject::setX},
      {"y", &DisplayObject::y, &DisplayObject::setY},
      {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
      {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
      {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
      {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
      {"pivotX", &DisplayObject::pivotX, &DisplayObject::setPivotX},
      {"pivotY", &DisplayObject::pivotY, &DisplayObject::setPivotY},
  };
  DisplayObject* o = &object;
  return {o, o->lifeToken(), [o](std::string_view name) -> TweenAccessor {
            // Handled apart from the table, whose Getter type accepts const methods only.
            if (name == "width" || name == "height") return sizeAccessor(*o, name == "width");
            for (auto& p : properties)
              if (p.name == name)
                return {[o, g = p.get] { return (o->*g)(); }, [o, s = p.set](double v) { (o->*s)(v); }};
            // An empty accessor tests false, which makes the engine log and skip the name.
            return {};
          }};
}

}  // namespace rt

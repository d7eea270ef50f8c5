#pragma once
// A good food whose body is a list of convex polygons drawn over its picture
// (the ham and the fish). The polygons are given in the picture's own
// coordinates; the body's origin, and so the food's position, is their centre
// of mass, and the picture is shifted so that it covers them.
#include <vector>

#include "game/food/BaseGoodFood.h"
#include "game/food/VarnickIsoBody.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace game::food {

class PolygonFood : public BaseGoodFood {
 public:
  PolygonFood(std::string className, std::string texture, std::vector<VarnickIsoBody::Polygon> polygons,
              rt::Record params);

  // The display container whose only child is the image.
  const rt::SpritePtr& holder() const { return _holder; }
  const rt::ImagePtr& image() const { return _image; }

 protected:
  void init() override;
  void setUpPhysics() override;
  void destroy() override;

 private:
  std::string _texture;
  std::vector<VarnickIsoBody::Polygon> _polygons;
  rt::SpritePtr _holder;
  rt::ImagePtr _image;
};

class Ham : public PolygonFood {
 public:
  Ham(const std::string& name, rt::Record params);
};

class Fish : public PolygonFood {
 public:
  Fish(const std::string& name, rt::Record params);
  // A pooled fish starts from rotation 0 at the origin before the new parameters apply.
  void initialize(const rt::Record& params) override;
};

}  // namespace game::food

/*
 * Turns a fixed list of convex polygons into a food's body and lines its picture up with it.
 * init() puts the image in a holder, and setUpPhysics() needs that image: it swaps the base's
 * shapes for the polygons, then moves the image by the shift that centring the body gave.
 */
#include "game/food/PolygonFood.h"

namespace game::food {

using engine::physics::Vec2;

namespace {

// Convex, clockwise on screen, in the picture's coordinates (about 88 x 40).
const std::vector<VarnickIsoBody::Polygon> kHamPolygons = {
    {{80, 26.9921875}, {76, 22.9921875}, {76, 16.505208333333332}, {84, 11.0078125}, {88, 14.515625},
     {88, 23.65972222222222}, {84, 27.104895104895103}},
    {{3.1180555555555554, 36}, {0, 27.639346815703902}, {0, 15.031398151158097}, {1.8050314465408805, 8},
     {8.265625, 0}, {16.968601848841903, 0}, {63.1875, 8}, {71.99107142857143, 12}, {76, 16.505208333333332},
     {76, 22.9921875}, {68, 29.426008968609864}, {60, 32.19496855345912}, {20, 39.426008968609864},
     {8, 39.426008968609864}},
};

// The same for the fish (about 86 x 37).
const std::vector<VarnickIsoBody::Polygon> kFishPolygons = {
    {{52, 2.5044642857142856}, {61.65625, 12}, {24, 6.732400790311823}, {28, 0.5044642857142857}, {32, 0.0078125}},
    {{84, 8.118055555555555}, {85.82375555297885, 20}, {72, 17.00781214051689}, {76, 10.642045454545455}},
    {{24, 33.661458333333336}, {40, 36.83986714455671}, {28, 36.83986714455671}},
    {{24, 33.661458333333336}, {12, 30.881073308098905}, {72, 28.881944444444443}, {40, 36.83986714455671}},
    {{12, 30.881073308098905}, {0, 28.133928571428573}, {72, 28.881944444444443}},
    {{4, 31.661458333333332}, {0, 28.133928571428573}, {12, 30.881073308098905}},
    {{61.65625, 12}, {8, 13.163892506090901}, {12, 6.732400790311823}, {24, 6.732400790311823}},
    {{82.76967101185063, 24}, {72, 17.00781214051689}, {85.82375555297885, 20}},
    {{72, 28.881944444444443}, {82.76967101185063, 24}, {85.84022130667748, 36}, {79.0009603229104, 36}},
    {{0, 14.60625}, {8, 13.163892506090901}, {61.65625, 12}, {72, 17.00781214051689}, {82.76967101185063, 24},
     {72, 28.881944444444443}, {0, 28.133928571428573}},
};

}  // namespace

PolygonFood::PolygonFood(std::string className, std::string texture, std::vector<VarnickIsoBody::Polygon> polygons,
                         rt::Record params)
    : BaseGoodFood(std::move(className), std::move(params)),
      _texture(std::move(texture)),
      _polygons(std::move(polygons)) {}

void PolygonFood::init() {
  BaseGoodFood::init();
  _holder = std::make_shared<rt::Sprite>();
  _image = stillImage(_texture);
  _holder->addChild(_image);
  // The holder's origin is the body's origin (the centre of mass); the image
  // is placed at the shift once the body exists.
  setRegistration("topLeft");
  setView(_holder);
}

void PolygonFood::setUpPhysics() {
  BaseGoodFood::setUpPhysics();
  auto& b = body();
  auto* w = world();
  // Without a body or a world the image stays at the holder's origin.
  if (!b || !w) return;
  // Shapes left from the base set-up would stay beside the polygons and count in the centre of
  // mass.
  b->removeAllShapes();
  Vec2 pivot;
  // A copy, because runOnPolygon() empties the list it is given and the member must keep its
  // polygons.
  auto polygons = _polygons;
  VarnickIsoBody::runOnPolygon(*w, b, pivot, polygons);
  // The image moves by the same shift as the shapes: with (-44, -20), the picture's point (44, 20)
  // lands on the body's origin.
  _image->setPosition(pivot.x, pivot.y);
  // Comes after the swap, since the shapes present before it are gone.
  if (isFlying()) makeSensors();
}

void PolygonFood::destroy() {
  if (_image) {
    _image->removeFromParent(true);
    _image = nullptr;
  }
  BaseGoodFood::destroy();
}

Ham::Ham(const std::string&, rt::Record params) : PolygonFood("Ham", "HamClip", kHamPolygons, std::move(params)) {}

Fish::Fish(const std::string&, rt::Record params)
    : PolygonFood("Fish", "FishClip", kFishPolygons, std::move(params)) {}

// The zeros must go in first; after the base call they would wipe the position and rotation the
// record gave.
void Fish::initialize(const rt::Record& params) {
  setRotation(0);
  setX(0);
  setY(0);
  PolygonFood::initialize(params);
}

}  // namespace game::food

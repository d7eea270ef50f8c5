#include "runtime/particles/ParticleConfig.h"

#include <cctype>
#include <numbers>
#include <pugixml.hpp>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/io/XmlLoader.h"

namespace rt {

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

bool sameName(const char* a, std::string_view b) {
  std::size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return !a[i] && i == b.size();
}

// Element names differ in case between writers ("FinishParticleSizeVariance").
pugi::xml_node child(const pugi::xml_node& root, std::string_view name) {
  for (auto node : root.children())
    if (node.type() == pugi::node_element && sameName(node.name(), name)) return node;
  return {};
}

void read(const pugi::xml_node& root, std::string_view name, double& out, double factor = 1) {
  if (auto node = child(root, name))
    if (auto a = node.attribute("value")) out = a.as_double() * factor;
}

void read(const pugi::xml_node& root, std::string_view name, int& out) {
  if (auto node = child(root, name))
    if (auto a = node.attribute("value")) out = a.as_int();
}

void readXY(const pugi::xml_node& root, std::string_view name, double& x, double& y) {
  if (auto node = child(root, name)) {
    if (auto a = node.attribute("x")) x = a.as_double();
    if (auto a = node.attribute("y")) y = a.as_double();
  }
}

void readColor(const pugi::xml_node& root, std::string_view name, ParticleColor& c) {
  if (auto node = child(root, name)) {
    c.red = node.attribute("red").as_double(c.red);
    c.green = node.attribute("green").as_double(c.green);
    c.blue = node.attribute("blue").as_double(c.blue);
    c.alpha = node.attribute("alpha").as_double(c.alpha);
  }
}

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromXml(std::string_view text) {
  pugi::xml_document doc;
  std::string error;
  if (!parseXml(text, doc, &error) || !doc.document_element()) {
    log("Error: particle settings are not valid XML: " + (error.empty() ? "no element" : error));
    return std::nullopt;
  }
  return fromNode(doc.document_element());
}

ParticleConfig ParticleConfig::fromNode(const pugi::xml_node& root) {
  ParticleConfig c;
  int type = 0;
  read(root, "emitterType", type);
  c.emitterType = type == 1 ? EmitterType::Radial : EmitterType::Gravity;
  readXY(root, "sourcePosition", c.emitterX, c.emitterY);
  readXY(root, "sourcePositionVariance", c.emitterXVariance, c.emitterYVariance);
  read(root, "maxParticles", c.maxParticles);
  read(root, "particleLifeSpan", c.lifespan);
  read(root, "particleLifespanVariance", c.lifespanVariance);
  read(root, "startParticleSize", c.startSize);
  read(root, "startParticleSizeVariance", c.startSizeVariance);
  read(root, "finishParticleSize", c.endSize);
  read(root, "finishParticleSizeVariance", c.endSizeVariance);
  read(root, "angle", c.emitAngle, kDegrees);
  read(root, "angleVariance", c.emitAngleVariance, kDegrees);
  read(root, "rotationStart", c.startRotation, kDegrees);
  read(root, "rotationStartVariance", c.startRotationVariance, kDegrees);
  read(root, "rotationEnd", c.endRotation, kDegrees);
  read(root, "rotationEndVariance", c.endRotationVariance, kDegrees);
  read(root, "speed", c.speed);
  read(root, "speedVariance", c.speedVariance);
  readXY(root, "gravity", c.gravityX, c.gravityY);
  read(root, "radialAcceleration", c.radialAcceleration);
  read(root, "radialAccelVariance", c.radialAccelerationVariance);
  read(root, "tangentialAcceleration", c.tangentialAcceleration);
  read(root, "tangentialAccelVariance", c.tangentialAccelerationVariance);
  read(root, "maxRadius", c.maxRadius);
  read(root, "maxRadiusVariance", c.maxRadiusVariance);
  read(root, "minRadius", c.minRadius);
  read(root, "minRadiusVariance", c.minRadiusVariance);
  read(root, "rotatePerSecond", c.rotatePerSecond, kDegrees);
  read(root, "rotatePerSecondVariance", c.rotatePerSecondVariance, kDegrees);
  readColor(root, "startColor", c.startColor);
  readColor(root, "startColorVariance", c.startColorVariance);
  readColor(root, "finishColor", c.endColor);
  readColor(root, "finishColorVariance", c.endColorVariance);
  read(root, "blendFuncSource", c.blendFuncSource);
  read(root, "blendFuncDestination", c.blendFuncDestination);
  read(root, "duration", c.duration);
  if (c.maxParticles < 0) c.maxParticles = 0;
  return c;
}

BlendMode ParticleConfig::blendMode() const {
  constexpr int kZero = 0, kOne = 1, kDstColor = 774;
  if (blendFuncDestination == kOne) return BlendMode::Add;
  if (blendFuncSource == kDstColor) return BlendMode::Multiply;
  if (blendFuncSource == kOne && blendFuncDestination == kZero) return BlendMode::None;
  return BlendMode::Normal;
}

}  // namespace rt

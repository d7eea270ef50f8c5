/*
 * Builds a ParticleConfig from XML settings. fromXml parses text and passes the root element to
 * fromNode, which starts from the defaults, overwrites the values that are present and ends with
 * keepInRange, so both entry points apply the same limits. Elements are looked up through setting,
 * which ignores letter case, and angles are converted from degrees to radians as they are read.
 * Out-of-range values are logged and replaced; only text without a usable root element yields no
 * config.
 */
#include "runtime/particles/ParticleConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/io/XmlLoader.h"

namespace rt {

namespace {

constexpr double kDegrees = std::numbers::pi / 180;

// Compares without regard to letter case. Both names must end together, so "speed" does not match
// "speedVariance". The view's length is checked because it need not end in a null character.
bool sameName(const char* a, std::string_view b) {
  std::size_t i = 0;
  for (; a[i] && i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return !a[i] && i == b.size();
}

pugi::xml_node child(const pugi::xml_node& root, std::string_view name) { return ParticleConfig::setting(root, name); }

// A missing element or attribute leaves out untouched, which is how defaults survive. The factor
// applies only to a value that was read, so defaults have to be in the final unit already: an
// angle of 90 in the file is stored as about 1.571.
void read(const pugi::xml_node& root, std::string_view name, double& out, double factor = 1) {
  if (auto node = child(root, name))
    if (auto a = node.attribute("value")) out = a.as_double() * factor;
}

void read(const pugi::xml_node& root, std::string_view name, int& out) {
  if (auto node = child(root, name))
    if (auto a = node.attribute("value")) out = a.as_int();
}

// Each axis is read by itself, so an element with only x keeps the default y.
void readXY(const pugi::xml_node& root, std::string_view name, double& x, double& y) {
  if (auto node = child(root, name)) {
    if (auto a = node.attribute("x")) x = a.as_double();
    if (auto a = node.attribute("y")) y = a.as_double();
  }
}

// The current channel is passed as the fallback, so a missing attribute keeps it.
void readColor(const pugi::xml_node& root, std::string_view name, ParticleColor& c) {
  if (auto node = child(root, name)) {
    c.red = node.attribute("red").as_double(c.red);
    c.green = node.attribute("green").as_double(c.green);
    c.blue = node.attribute("blue").as_double(c.blue);
    c.alpha = node.attribute("alpha").as_double(c.alpha);
  }
}

// A stream gives a short form for the log, such as 0.5, where std::to_string would print 0.500000.
std::string number(double v) {
  std::ostringstream os;
  os << v;
  return os.str();
}

// Settings from a file are kept to what a frame can afford: a bounded store,
// bounded sizes, finite numbers everywhere.
void keepInRange(ParticleConfig& c) {
  constexpr double kFar = 1e6;
  // The pointer to member lets one loop check the fields. The name is the XML element's, so a log
  // line points to the setting to correct; x and y of one element share it.
  struct Range {
    const char* name;
    double ParticleConfig::*field;
    double lo, hi;
  };
  // Limits apply to the values as stored, so those for angles are in radians and so are the
  // numbers logged for them. Variances of life span and size may not be negative, while the other
  // variances may.
  const Range ranges[] = {
      {"sourcePosition", &ParticleConfig::emitterX, -kFar, kFar},
      {"sourcePosition", &ParticleConfig::emitterY, -kFar, kFar},
      {"sourcePositionVariance", &ParticleConfig::emitterXVariance, -kFar, kFar},
      {"sourcePositionVariance", &ParticleConfig::emitterYVariance, -kFar, kFar},
      {"particleLifeSpan", &ParticleConfig::lifespan, 0, ParticleConfig::kMaxLifespan},
      {"particleLifespanVariance", &ParticleConfig::lifespanVariance, 0, ParticleConfig::kMaxLifespan},
      {"startParticleSize", &ParticleConfig::startSize, 0, ParticleConfig::kMaxSize},
      {"startParticleSizeVariance", &ParticleConfig::startSizeVariance, 0, ParticleConfig::kMaxSize},
      {"finishParticleSize", &ParticleConfig::endSize, 0, ParticleConfig::kMaxSize},
      {"finishParticleSizeVariance", &ParticleConfig::endSizeVariance, 0, ParticleConfig::kMaxSize},
      {"angle", &ParticleConfig::emitAngle, -kFar, kFar},
      {"angleVariance", &ParticleConfig::emitAngleVariance, -kFar, kFar},
      {"rotationStart", &ParticleConfig::startRotation, -kFar, kFar},
      {"rotationStartVariance", &ParticleConfig::startRotationVariance, -kFar, kFar},
      {"rotationEnd", &ParticleConfig::endRotation, -kFar, kFar},
      {"rotationEndVariance", &ParticleConfig::endRotationVariance, -kFar, kFar},
      {"speed", &ParticleConfig::speed, -kFar, kFar},
      {"speedVariance", &ParticleConfig::speedVariance, -kFar, kFar},
      {"gravity", &ParticleConfig::gravityX, -kFar, kFar},
      {"gravity", &ParticleConfig::gravityY, -kFar, kFar},
      {"radialAcceleration", &ParticleConfig::radialAcceleration, -kFar, kFar},
      {"radialAccelVariance", &ParticleConfig::radialAccelerationVariance, -kFar, kFar},
      {"tangentialAcceleration", &ParticleConfig::tangentialAcceleration, -kFar, kFar},
      {"tangentialAccelVariance", &ParticleConfig::tangentialAccelerationVariance, -kFar, kFar},
      {"maxRadius", &ParticleConfig::maxRadius, -kFar, kFar},
      {"maxRadiusVariance", &ParticleConfig::maxRadiusVariance, -kFar, kFar},
      {"minRadius", &ParticleConfig::minRadius, -kFar, kFar},
      {"minRadiusVariance", &ParticleConfig::minRadiusVariance, -kFar, kFar},
      {"rotatePerSecond", &ParticleConfig::rotatePerSecond, -kFar, kFar},
      {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVariance, -kFar, kFar},
      {"duration", &ParticleConfig::duration, -1, kFar},
  };
  // Written as "inside, so return" because NaN fails both comparisons and thus goes on to be
  // replaced. NaN becomes 0, or the nearest bound if 0 is outside; other values go to the nearest
  // bound. A duration of -3 becomes -1 and an infinite speed becomes 1e6.
  auto keep = [](const std::string& name, double& v, double lo, double hi) {
    if (v >= lo && v <= hi) return;
    double kept = std::isnan(v) ? std::clamp(0.0, lo, hi) : std::clamp(v, lo, hi);
    log("Error: particle setting " + name + " " + number(v) + " is out of range; " + number(kept) + " used");
    v = kept;
  };
  for (const Range& r : ranges) keep(r.name, c.*r.field, r.lo, r.hi);
  // Channels are limited only to a finite range, not to 0 to 1.
  const std::pair<const char*, ParticleColor ParticleConfig::*> colors[] = {
      {"startColor", &ParticleConfig::startColor},
      {"startColorVariance", &ParticleConfig::startColorVariance},
      {"finishColor", &ParticleConfig::endColor},
      {"finishColorVariance", &ParticleConfig::endColorVariance}};
  for (const auto& [name, field] : colors)
    for (double* channel : {&(c.*field).red, &(c.*field).green, &(c.*field).blue, &(c.*field).alpha})
      keep(name, *channel, -kFar, kFar);
  // Handled apart from the table because this field is an int and the table points to doubles.
  if (c.maxParticles < 0 || c.maxParticles > ParticleConfig::kMaxParticles) {
    int kept = std::clamp(c.maxParticles, 0, ParticleConfig::kMaxParticles);
    log("Error: particle setting maxParticles " + std::to_string(c.maxParticles) + " is out of range; " +
        std::to_string(kept) + " used");
    c.maxParticles = kept;
  }
}

}  // namespace

// Fails both for text that does not parse and for a document without an element; in the second
// case the error may be empty, so a reason is filled in.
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
  // Stays 0 when the element is missing. Only 1 selects Radial; any other number falls back to
  // Gravity.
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
  // Has to follow all the reads, since it checks the values in place.
  keepInRange(c);
  return c;
}

// The first matching child wins when a name occurs twice, and comments or text between elements
// are skipped. If none matches, the empty node tests as false, which the read helpers rely on.
pugi::xml_node ParticleConfig::setting(const pugi::xml_node& root, std::string_view name) {
  for (auto node : root.children())
    if (node.type() == pugi::node_element && sameName(node.name(), name)) return node;
  return {};
}

// Reduces a pair of OpenGL blend factors to one mode. The order decides overlaps: source 774 with
// destination 1 gives Add, not Multiply. Source 1 gives None only with destination 0, and pairs
// not listed give Normal.
BlendMode ParticleConfig::blendMode() const {
  constexpr int kZero = 0, kOne = 1, kDstColor = 774;
  if (blendFuncDestination == kOne) return BlendMode::Add;
  if (blendFuncSource == kDstColor) return BlendMode::Multiply;
  if (blendFuncSource == kOne && blendFuncDestination == kZero) return BlendMode::None;
  return BlendMode::Normal;
}

}  // namespace rt

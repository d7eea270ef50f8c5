#pragma once
// The settings of a particle system, read from the particle-designer emitter
// XML: one element per setting, its values in attributes. Angles are kept in
// radians (the XML gives degrees); sizes in points; times in seconds.
#include <optional>
#include <string_view>

#include "runtime/render/BlendMode.h"

#include <pugixml.hpp>

namespace rt {

struct ParticleColor {
  double red = 0, green = 0, blue = 0, alpha = 0;
};

enum class EmitterType { Gravity = 0, Radial = 1 };

struct ParticleConfig {
  // Bounds of the settings read from a file (larger ones are logged and clipped).
  static constexpr int kMaxParticles = 10000;
  static constexpr double kMaxLifespan = 1000;  // seconds
  static constexpr double kMaxSize = 1024;      // points

  EmitterType emitterType = EmitterType::Gravity;
  // The source position in the system's space, and how far births stray from it.
  double emitterX = 0, emitterY = 0;
  double emitterXVariance = 0, emitterYVariance = 0;
  int maxParticles = 0;
  double lifespan = 0, lifespanVariance = 0;
  double startSize = 0, startSizeVariance = 0;
  double endSize = 0, endSizeVariance = 0;
  double emitAngle = 0, emitAngleVariance = 0;
  double startRotation = 0, startRotationVariance = 0;
  double endRotation = 0, endRotationVariance = 0;
  // Gravity emitters.
  double speed = 0, speedVariance = 0;
  double gravityX = 0, gravityY = 0;
  double radialAcceleration = 0, radialAccelerationVariance = 0;
  double tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
  // Radial emitters: particles circle the source, from max radius to min radius.
  double maxRadius = 0, maxRadiusVariance = 0;
  double minRadius = 0, minRadiusVariance = 0;
  double rotatePerSecond = 0, rotatePerSecondVariance = 0;
  ParticleColor startColor, startColorVariance;
  ParticleColor endColor, endColorVariance;
  // GL blend factors (GL_SRC_ALPHA 770, GL_ONE_MINUS_SRC_ALPHA 771, GL_ONE 1, ...).
  int blendFuncSource = 770, blendFuncDestination = 771;
  // Emission time of `start()`; negative: endless.
  double duration = -1;

  // Parses the document; null, with a logged line, when it is not XML.
  static std::optional<ParticleConfig> fromXml(std::string_view text);
  // Reads the settings under the root element; missing ones keep their defaults,
  // numbers out of range (or not numbers) are logged and clipped into it.
  static ParticleConfig fromNode(const pugi::xml_node& root);

  // The element of a setting under the root; names match without case, as
  // writers differ ("FinishParticleSizeVariance").
  static pugi::xml_node setting(const pugi::xml_node& root, std::string_view name);

  // The display list's blend mode nearest to the two blend factors.
  BlendMode blendMode() const;
};

}  // namespace rt

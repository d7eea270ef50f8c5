/*
 * Checks how particle emitter XML becomes a ParticleConfig: the mapping of elements to fields, the
 * change from degrees to radians, the choice of a blend mode from two factors, the defaults, and
 * the clipping of values out of range. The first test reads one full sample; the later ones use
 * short texts that set a few elements, so the rest shows the defaults. Malformed XML gives no
 * config at all, whereas a bad number is replaced and reported in the log.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/particles/ParticleConfig.h"

namespace {

constexpr double kPi = std::numbers::pi;

// The element names are spelled unevenly on purpose of the format: particleLifeSpan stands beside
// particleLifespanVariance, and FinishParticleSizeVariance begins with a capital. Tidying them
// here would stop the test from covering the spellings the reader has to match.
const char* kEmitter = R"(<?xml version="1.0"?>
<particleEmitterConfig>
  <texture name="star.png"/>
  <sourcePosition x="10" y="-5"/>
  <sourcePositionVariance x="4" y="3"/>
  <speed value="150"/><speedVariance value="60"/>
  <particleLifeSpan value="0.5"/><particleLifespanVariance value="0.15"/>
  <angle value="-90"/><angleVariance value="180"/>
  <gravity x="1" y="650"/>
  <radialAcceleration value="7"/><radialAccelVariance value="2"/>
  <tangentialAcceleration value="-3"/><tangentialAccelVariance value="40"/>
  <startColor red="0.96" green="0.8" blue="0.5" alpha="1"/>
  <startColorVariance red="0.06" green="0.1" blue="0.2" alpha="0.3"/>
  <finishColor red="0.9" green="0.7" blue="0.4" alpha="0"/>
  <finishColorVariance red="0.05" green="0.04" blue="0.03" alpha="0.02"/>
  <maxParticles value="40"/>
  <startParticleSize value="13"/><startParticleSizeVariance value="5"/>
  <finishParticleSize value="6"/><FinishParticleSizeVariance value="3"/>
  <duration value="0.75"/>
  <emitterType value="1"/>
  <maxRadius value="100"/><maxRadiusVariance value="10"/>
  <minRadius value="20"/><minRadiusVariance value="2"/>
  <rotatePerSecond value="90"/><rotatePerSecondVariance value="45"/>
  <blendFuncSource value="770"/><blendFuncDestination value="1"/>
  <rotationStart value="30"/><rotationStartVariance value="180"/>
  <rotationEnd value="-60"/><rotationEndVariance value="360"/>
</particleEmitterConfig>)";

TEST(ParticleConfig, ReadsEverySettingOfTheEmitterXml) {
  auto parsed = rt::ParticleConfig::fromXml(kEmitter);
  ASSERT_TRUE(parsed);
  const rt::ParticleConfig& c = *parsed;
  EXPECT_EQ(c.emitterType, rt::EmitterType::Radial);
  EXPECT_EQ(c.emitterX, 10);
  EXPECT_EQ(c.emitterY, -5);
  EXPECT_EQ(c.emitterXVariance, 4);
  EXPECT_EQ(c.emitterYVariance, 3);
  EXPECT_EQ(c.speed, 150);
  EXPECT_EQ(c.speedVariance, 60);
  EXPECT_EQ(c.lifespan, 0.5);
  // Exact comparison works for values taken over unchanged, because the text and the literal round
  // to the same double.
  EXPECT_EQ(c.lifespanVariance, 0.15);
  // Angles are given in degrees and kept in radians: -90 becomes -90 * pi / 180 = -pi / 2. The
  // multiplication can round, so these checks allow a few units in the last place.
  EXPECT_DOUBLE_EQ(c.emitAngle, -kPi / 2);
  EXPECT_DOUBLE_EQ(c.emitAngleVariance, kPi);
  EXPECT_EQ(c.gravityX, 1);
  EXPECT_EQ(c.gravityY, 650);
  EXPECT_EQ(c.radialAcceleration, 7);
  EXPECT_EQ(c.radialAccelerationVariance, 2);
  EXPECT_EQ(c.tangentialAcceleration, -3);
  EXPECT_EQ(c.tangentialAccelerationVariance, 40);
  EXPECT_EQ(c.startColor.red, 0.96);
  EXPECT_EQ(c.startColor.green, 0.8);
  EXPECT_EQ(c.startColor.blue, 0.5);
  EXPECT_EQ(c.startColor.alpha, 1);
  EXPECT_EQ(c.startColorVariance.blue, 0.2);
  EXPECT_EQ(c.startColorVariance.alpha, 0.3);
  EXPECT_EQ(c.endColor.red, 0.9);
  EXPECT_EQ(c.endColor.alpha, 0);
  EXPECT_EQ(c.endColorVariance.green, 0.04);
  EXPECT_EQ(c.maxParticles, 40);
  EXPECT_EQ(c.startSize, 13);
  EXPECT_EQ(c.startSizeVariance, 5);
  EXPECT_EQ(c.endSize, 6);
  EXPECT_EQ(c.endSizeVariance, 3);
  EXPECT_EQ(c.duration, 0.75);
  EXPECT_EQ(c.maxRadius, 100);
  EXPECT_EQ(c.maxRadiusVariance, 10);
  EXPECT_EQ(c.minRadius, 20);
  EXPECT_EQ(c.minRadiusVariance, 2);
  // Speeds of rotation are converted as well: 90 degrees per second become pi / 2 radians per
  // second.
  EXPECT_DOUBLE_EQ(c.rotatePerSecond, kPi / 2);
  EXPECT_DOUBLE_EQ(c.rotatePerSecondVariance, kPi / 4);
  EXPECT_DOUBLE_EQ(c.startRotation, kPi / 6);
  EXPECT_DOUBLE_EQ(c.startRotationVariance, kPi);
  EXPECT_DOUBLE_EQ(c.endRotation, -kPi / 3);
  EXPECT_DOUBLE_EQ(c.endRotationVariance, 2 * kPi);
  EXPECT_EQ(c.blendFuncSource, 770);
  EXPECT_EQ(c.blendFuncDestination, 1);
  // The mode is worked out from the two factors above: source 770 with destination 1 gives Add.
  EXPECT_EQ(c.blendMode(), rt::BlendMode::Add);
}

TEST(ParticleConfig, BlendFactorsPickTheNearestBlendMode) {
  // The pair decides, not one factor alone: destination 771 gives Normal with source 770 or 1 but
  // Multiply with source 774, and source 1 gives Normal, Add or None depending on the destination.
  struct Case {
    int source, destination;
    rt::BlendMode mode;
  } cases[] = {{770, 771, rt::BlendMode::Normal},   {1, 771, rt::BlendMode::Normal},
               {770, 1, rt::BlendMode::Add},        {1, 1, rt::BlendMode::Add},
               {774, 771, rt::BlendMode::Multiply}, {774, 0, rt::BlendMode::Multiply},
               {1, 0, rt::BlendMode::None}};
  for (auto c : cases) {
    rt::ParticleConfig config;
    config.blendFuncSource = c.source;
    config.blendFuncDestination = c.destination;
    EXPECT_EQ(config.blendMode(), c.mode) << c.source << "/" << c.destination;
  }
}

TEST(ParticleConfig, MissingSettingsKeepDefaultsAndBadXmlIsLogged) {
  // Three kinds of gap in one text: most elements are absent, gravity has no x, and the emitter
  // type 7 is not a known one. The missing x stays 0 while y is still read, and the unknown type
  // falls back to Gravity.
  auto sparse = rt::ParticleConfig::fromXml(
      "<particleEmitterConfig><maxParticles value='12'/><gravity y='5'/><emitterType "
      "value='7'/></particleEmitterConfig>");
  ASSERT_TRUE(sparse);
  EXPECT_EQ(sparse->maxParticles, 12);
  EXPECT_EQ(sparse->gravityX, 0);
  EXPECT_EQ(sparse->gravityY, 5);
  EXPECT_EQ(sparse->emitterType, rt::EmitterType::Gravity);
  EXPECT_EQ(sparse->duration, -1);
  EXPECT_EQ(sparse->blendMode(), rt::BlendMode::Normal);

  rt::Log::instance().setCapture(true);
  // The elements are never closed, so the text is malformed; the empty text below has no element
  // at all. Both must give no config and not one full of defaults.
  EXPECT_FALSE(rt::ParticleConfig::fromXml("<particleEmitterConfig><speed value='1'>"));
  EXPECT_FALSE(rt::ParticleConfig::fromXml(""));
  EXPECT_TRUE(rt::Log::instance().contains("Error: particle settings are not valid XML"));
}

}  // namespace

namespace {

TEST(ParticleConfig, SettingsOutOfRangeAreClippedWithALine) {
  // The pointer to member lets one loop check different fields of type double. A nan compares
  // false with every bound, so plain comparisons would let it through; here it ends as 0. The
  // lower bound depends on the setting: a lifespan of -3 becomes 0, but a duration of -7 becomes
  // -1, which is also the default.
  struct Case {
    const char* element;
    const char* value;
    double rt::ParticleConfig::*field;
    double kept;
    const char* line;
  } cases[] = {
      {"particleLifeSpan", "-3", &rt::ParticleConfig::lifespan, 0,
       "Error: particle setting particleLifeSpan -3 is out of range; 0 used"},
      {"particleLifeSpan", "1e300", &rt::ParticleConfig::lifespan, rt::ParticleConfig::kMaxLifespan,
       "particleLifeSpan 1e+300 is out of range; 1000 used"},
      {"startParticleSize", "1e7", &rt::ParticleConfig::startSize, rt::ParticleConfig::kMaxSize,
       "startParticleSize 1e+07 is out of range; 1024 used"},
      {"finishParticleSize", "nan", &rt::ParticleConfig::endSize, 0, "finishParticleSize nan is out of range; 0 used"},
      {"speed", "inf", &rt::ParticleConfig::speed, 1e6, "speed inf is out of range; 1e+06 used"},
      {"duration", "-7", &rt::ParticleConfig::duration, -1, "duration -7 is out of range; -1 used"},
  };
  rt::Log::instance().setCapture(true);
  for (const auto& c : cases) {
    // Lines from the case before are dropped, so a match below belongs to this value.
    rt::Log::instance().clearCaptured();
    auto config = rt::ParticleConfig::fromXml(std::string("<particleEmitterConfig><") + c.element + " value='" +
                                              c.value + "'/></particleEmitterConfig>");
    ASSERT_TRUE(config) << c.element;
    // Reads the member of this config that the row points to.
    EXPECT_EQ((*config).*c.field, c.kept) << c.element << " " << c.value;
    EXPECT_TRUE(rt::Log::instance().contains(c.line)) << c.line;
  }
  rt::Log::instance().clearCaptured();
  // Tested apart from the table because a pointer to a double member is no use for this count. The
  // value is the largest 32-bit signed integer, so it can be read as a number and is then clipped
  // to 10000.
  auto many = rt::ParticleConfig::fromXml("<particleEmitterConfig><maxParticles value='2147483647'/></particleEmitterConfig>");
  ASSERT_TRUE(many);
  EXPECT_EQ(many->maxParticles, rt::ParticleConfig::kMaxParticles);
  EXPECT_TRUE(rt::Log::instance().contains("maxParticles 2147483647 is out of range; 10000 used"));
  // Settings inside their range leave no line.
  rt::Log::instance().clearCaptured();
  // The captured lines were cleared just before; otherwise the maxParticles line would still be
  // found and the check below would fail.
  ASSERT_TRUE(rt::ParticleConfig::fromXml(
      "<particleEmitterConfig><particleLifeSpan value='0.5'/><startParticleSize value='64'/></particleEmitterConfig>"));
  EXPECT_FALSE(rt::Log::instance().contains("out of range"));
}

}  // namespace

#pragma once
// A particle system: a display object that emits, moves and draws particles of
// one texture (which many systems may share), advanced by the animation clock.
// Raises "complete" once per start, when the emission time has passed and the
// last particle has died. Storage for `maxParticles` is made once.
#include <limits>
#include <vector>

#include "runtime/display/Animatable.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"
#include "runtime/particles/Particle.h"
#include "runtime/particles/ParticleConfig.h"

namespace rt {

class ParticleSystem : public DisplayObject, public Animatable {
 public:
  static constexpr const char* COMPLETE = "complete";

  ParticleSystem(const ParticleConfig& config, TexturePtr texture);

  // Emits for `seconds`; without an argument for the settings' duration, or for
  // ever when they give none.
  void start(double seconds);
  void start();
  // Ends the emission; the living particles play out (or vanish with `clearParticles`).
  void stop(bool clearParticles = false);
  // Removes every particle at once.
  void clear() { count_ = 0; }
  bool emitting() const { return emissionTime_ > 0; }

  int numParticles() const { return count_; }
  int capacity() const { return static_cast<int>(particles_.size()); }
  const Particle& particleAt(int index) const { return particles_[static_cast<std::size_t>(index)]; }

  // The settings; changes apply to particles born afterwards (the source position
  // also to radial particles in flight).
  ParticleConfig& config() { return config_; }
  const ParticleConfig& config() const { return config_; }
  // Turns the source area and the emission angle (radians) about the source position.
  double emitterRotation() const { return emitterRotation_; }
  void setEmitterRotation(double radians) { emitterRotation_ = radians; }
  const TexturePtr& texture() const { return texture_; }

  void advanceTime(double seconds) override;
  Rectangle getBounds(const DisplayObject* target) override;
  void render(Painter& painter) override;

 private:
  void spawn();
  void advanceParticle(Particle& p, double dt);

  ParticleConfig config_;
  TexturePtr texture_;
  std::vector<Particle> particles_;
  int count_ = 0;
  double emissionTime_ = 0;
  double emissionCredit_ = 0;
  double emitterRotation_ = 0;
  bool completionDue_ = false;
};

using ParticleSystemPtr = std::shared_ptr<ParticleSystem>;

}  // namespace rt

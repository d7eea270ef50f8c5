/*
 * Simulates particles in a fixed array whose first count_ places are the living ones. start() sets
 * the emission time; each advanceTime() ages the living, turns elapsed time into births through
 * spawn(), and raises the completion event once emission is over and no particle is left. render()
 * and getBounds() read the state the last advanceTime() left. A death moves the last particle into
 * the gap, so neither an index nor the drawing order stays with a particle.
 */
#include "runtime/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/render/Painter.h"

namespace rt {

namespace {

// Subtracting a finite frame time leaves infinity unchanged, so endless emission needs no flag of
// its own.
constexpr double kEndless = std::numeric_limits<double>::infinity();
// Sums of frame times drift: times this close count as reached.
constexpr double kTimeTolerance = 1e-9;

// A random number in [-1, 1).
double spread() { return Runtime::instance().random().next() * 2 - 1; }

// Gives 0xRRGGBB. Variance can push a channel outside 0 to 1, hence the clamp; 1, 0.5, 0 becomes
// 0xFF8000.
std::uint32_t packColor(double r, double g, double b) {
  auto channel = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  return channel(r) << 16 | channel(g) << 8 | channel(b);
}

}  // namespace

// The store is sized here once. Raising maxParticles later through config() raises the birth rate
// but not the number of places, and the blend mode is likewise taken only now.
ParticleSystem::ParticleSystem(const ParticleConfig& config, TexturePtr texture)
    : config_(config), texture_(std::move(texture)), particles_(static_cast<std::size_t>(config.maxParticles)) {
  setBlendMode(config_.blendMode());
  // Effects lie above the screens; they never take touches.
  setTouchable(false);
}

// Living particles stay on a restart, and completion waits for them too. Zero or negative seconds
// emit nothing but still leave the event due at a later advanceTime().
void ParticleSystem::start(double seconds) {
  emissionTime_ = seconds > 0 ? seconds : 0;
  emissionCredit_ = 0;
  completionDue_ = true;
}

void ParticleSystem::start() { start(config_.duration > 0 ? config_.duration : kEndless); }

// completionDue_ is left alone, so the event comes from the next advanceTime() that finds no
// particles, not from this call.
void ParticleSystem::stop(bool clearParticles) {
  emissionTime_ = 0;
  if (clearParticles) clear();
}

// The caller must make sure a place is free, as count_ serves as the index unchecked.
void ParticleSystem::spawn() {
  const ParticleConfig& c = config_;
  const double life = c.lifespan + c.lifespanVariance * spread();
  // Also keeps the divisions by life below away from zero. The birth is used up all the same.
  if (life <= 0) return;
  // Places are reused without a reset, so every field that is read later has to be set here.
  Particle& p = particles_[static_cast<std::size_t>(count_++)];
  p.currentTime = 0;
  p.totalTime = life;

  const double cs = std::cos(emitterRotation_), sn = std::sin(emitterRotation_);
  const double dx = c.emitterXVariance * spread(), dy = c.emitterYVariance * spread();
  // Turns the offset about the source: at a quarter turn, (10, 0) becomes (0, 10).
  p.x = c.emitterX + dx * cs - dy * sn;
  p.y = c.emitterY + dx * sn + dy * cs;
  // Radial and tangential acceleration refer to the source at birth, not to the scattered birth
  // point.
  p.startX = c.emitterX;
  p.startY = c.emitterY;

  const double angle = c.emitAngle + emitterRotation_ + c.emitAngleVariance * spread();
  const double speed = c.speed + c.speedVariance * spread();
  p.velocityX = speed * std::cos(angle);
  p.velocityY = speed * std::sin(angle);
  p.radialAcceleration = c.radialAcceleration + c.radialAccelerationVariance * spread();
  p.tangentialAcceleration = c.tangentialAcceleration + c.tangentialAccelerationVariance * spread();

  // Filled for both emitter types. A radius going from 100 to 20 over 4 seconds changes by -20 a
  // second.
  p.emitRadius = c.maxRadius + c.maxRadiusVariance * spread();
  p.emitRadiusDelta = (c.minRadius + c.minRadiusVariance * spread() - p.emitRadius) / life;
  p.emitRotation = angle;
  p.emitRotationDelta = c.rotatePerSecond + c.rotatePerSecondVariance * spread();

  const double startSize = std::max(0.1, c.startSize + c.startSizeVariance * spread());
  const double endSize = std::max(0.1, c.endSize + c.endSizeVariance * spread());
  p.size = startSize;
  p.sizeDelta = (endSize - startSize) / life;

  const double startRotation = c.startRotation + c.startRotationVariance * spread();
  const double endRotation = c.endRotation + c.endRotationVariance * spread();
  p.rotation = startRotation;
  p.rotationDelta = (endRotation - startRotation) / life;

  auto mix = [&](double base, double variance) { return base + variance * spread(); };
  p.red = mix(c.startColor.red, c.startColorVariance.red);
  p.green = mix(c.startColor.green, c.startColorVariance.green);
  p.blue = mix(c.startColor.blue, c.startColorVariance.blue);
  p.alpha = mix(c.startColor.alpha, c.startColorVariance.alpha);
  p.redDelta = (mix(c.endColor.red, c.endColorVariance.red) - p.red) / life;
  p.greenDelta = (mix(c.endColor.green, c.endColorVariance.green) - p.green) / life;
  p.blueDelta = (mix(c.endColor.blue, c.endColorVariance.blue) - p.blue) / life;
  p.alphaDelta = (mix(c.endColor.alpha, c.endColorVariance.alpha) - p.alpha) / life;
}

void ParticleSystem::advanceParticle(Particle& p, double dt) {
  dt = std::min(dt, p.totalTime - p.currentTime);
  p.currentTime += dt;
  if (config_.emitterType == EmitterType::Radial) {
    p.emitRotation += p.emitRotationDelta * dt;
    p.emitRadius += p.emitRadiusDelta * dt;
    // The offset is subtracted: angle 0 and radius 50 put the particle 50 left of the source. This
    // overwrites the scattered birth position on the first step.
    p.x = config_.emitterX - std::cos(p.emitRotation) * p.emitRadius;
    p.y = config_.emitterY - std::sin(p.emitRotation) * p.emitRadius;
  } else {
    const double distX = p.x - p.startX, distY = p.y - p.startY;
    // The floor prevents a division by zero on the source itself, where the direction becomes (0,
    // 0) and only gravity acts.
    const double dist = std::max(0.01, std::sqrt(distX * distX + distY * distY));
    const double radialX = distX / dist, radialY = distY / dist;
    // The tangential direction is the radial one turned a quarter, (-radialY, radialX).
    const double ax = config_.gravityX + radialX * p.radialAcceleration - radialY * p.tangentialAcceleration;
    const double ay = config_.gravityY + radialY * p.radialAcceleration + radialX * p.tangentialAcceleration;
    p.velocityX += ax * dt;
    p.velocityY += ay * dt;
    p.x += p.velocityX * dt;
    p.y += p.velocityY * dt;
  }
  p.size += p.sizeDelta * dt;
  p.rotation += p.rotationDelta * dt;
  p.red += p.redDelta * dt;
  p.green += p.greenDelta * dt;
  p.blue += p.blueDelta * dt;
  p.alpha += p.alphaDelta * dt;
}

void ParticleSystem::advanceTime(double seconds) {
  if (seconds < 0) seconds = 0;
  // Age the living particles; a dead one takes the place of the last.
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<std::size_t>(i)];
    if (p.currentTime + seconds >= p.totalTime - kTimeTolerance) {
      if (i != count_ - 1) p = particles_[static_cast<std::size_t>(count_ - 1)];
      --count_;
      // The index stays, because the particle moved in has not been aged yet: with 5 living, if
      // index 1 dies, index 4 lands there and is checked next.
      continue;
    }
    advanceParticle(p, seconds);
    ++i;
  }
  if (emissionTime_ > 0) {
    const double emitted = std::min(seconds, emissionTime_);
    // Births balance deaths near a full store: 100 places and 2 seconds of life give 50 a second.
    const double rate = config_.lifespan > 0 ? config_.maxParticles / config_.lifespan : 0;
    emissionCredit_ += emitted * rate;
    // A tolerance keeps whole counts whole (0.25 s at 80 a second gives 20).
    // More than the store holds is lost in any case (and keeps the sum finite).
    const double most = capacity() + 1.0;
    // The negated test also catches NaN, which a zero step times an infinite rate would give.
    if (!(emissionCredit_ <= most)) emissionCredit_ = most;
    const double births = std::floor(emissionCredit_ + 1e-9);
    // The fraction carries over: a credit of 1.5 gives one birth now and keeps 0.5.
    emissionCredit_ -= births;
    // Births past the free places are lost; at most one try per place a frame,
    // however short the life span.
    const int tries = static_cast<int>(std::min(births, static_cast<double>(capacity())));
    for (int i = 0; i < tries && count_ < capacity(); ++i) spawn();
    emissionTime_ -= emitted;
    if (emissionTime_ <= kTimeTolerance) emissionTime_ = 0;
  }
  if (completionDue_ && emissionTime_ <= 0 && count_ == 0) {
    // Cleared before the dispatch, so a listener that calls start() can make the event due again.
    completionDue_ = false;
    auto keep = weak_from_this().lock();  // a listener may release the system
    dispatchEventWith(COMPLETE);
  }
}

// Each particle counts as an unrotated square of its size; with none alive the result is an empty
// area at the source.
Rectangle ParticleSystem::getBounds(const DisplayObject* target) {
  const Matrix m = getTransformationMatrix(target);
  if (count_ == 0) return m.transformRect({config_.emitterX, config_.emitterY, 0, 0});
  double left = particles_[0].x, top = particles_[0].y, right = left, bottom = top;
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[static_cast<std::size_t>(i)];
    const double half = std::max(0.0, p.size) / 2;
    left = std::min(left, p.x - half);
    top = std::min(top, p.y - half);
    right = std::max(right, p.x + half);
    bottom = std::max(bottom, p.y + half);
  }
  return m.transformRect({left, top, right - left, bottom - top});
}

void ParticleSystem::render(Painter& painter) {
  if (!texture_ || texture_->disposed() || count_ == 0) return;
  const double w = texture_->width(), h = texture_->height();
  if (w <= 0 || h <= 0) return;
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[static_cast<std::size_t>(i)];
    const double alpha = std::clamp(p.alpha, 0.0, 1.0);
    if (alpha <= 0 || p.size <= 0) continue;
    // Size sets the width and the height follows: a 64 by 32 texture at size 16 is drawn 16 by 8.
    const double scale = p.size / w;
    // Centring comes first so that scaling and rotation act about the particle's middle.
    const Matrix local = Matrix::translation(-w / 2, -h / 2)
                             .then(Matrix::scaling(scale, scale))
                             .then(Matrix::rotation(p.rotation))
                             .then(Matrix::translation(p.x, p.y));
    painter.addQuad(texture_.get(), true, local, w, h, packColor(p.red, p.green, p.blue), alpha);
  }
}

}  // namespace rt

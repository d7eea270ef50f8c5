/*
 * Renders a recipe into interleaved float samples. Each voice runs its own oscillator, filter and
 * envelope and is added into one shared buffer, so voices overlap freely. Echo is then applied to
 * the finished mix, a cut-off end is faded, and the level is scaled last so that the peak takes
 * everything before it into account. When the recipe loops, both voices and echoes that run past
 * the end are folded back to the start.
 */
#include "pipeline/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace pipeline::sound {

namespace {

constexpr double kTau = 6.283185307179586;

// Band-limited step correction for square and saw edges.
double polyBlep(double t, double dt) {
  // `t` is the phase from 0 to 1 and `dt` the phase step of one sample. Just samples within one
  // step of the edge are changed: the correction is -1 right at the edge, nears +1 just before it,
  // and fades to 0 one step away on either side.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// A xorshift generator, so the same seed gives the same noise on every run.
class Noise {
 public:
  explicit Noise(unsigned seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
    // Zero must be avoided, as shifts and xors would leave it at zero for ever.
    if (state_ == 0) state_ = 1;
  }
  double white() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state, which is never 0, to the range from just above -1 up to 1.
    return state_ / 2147483647.5 - 1.0;
  }
  double pink() {  // Paul Kellet's economy filter
    const double w = white();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
  }

 private:
  std::uint32_t state_;
  double b0_ = 0, b1_ = 0, b2_ = 0;
};

// A second-order filter. Retuning it with `set` replaces the coefficients but keeps the stored
// samples, so the cutoff can sweep in the middle of a voice without restarting the filter.
class Biquad {
 public:
  void set(FilterType type, double cutoff, double q, double rate) {
    // Keeps the cutoff below half the sample rate, where the formulas stop working; at 44100 Hz
    // the limit is 19845 Hz.
    cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
    const double w = kTau * cutoff / rate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
    double b0, b1, b2;
    switch (type) {
      case FilterType::Highpass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
      case FilterType::Bandpass: b0 = alpha; b1 = 0; b2 = -alpha; break;
      default: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
  }
  double process(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older values must be moved along before the newest ones overwrite them.
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Level at `t` seconds into a voice whose held part lasts `gate` seconds. The release starts from
// the level reached at the gate, even in mid-attack: with an attack of 0.1 and a gate of 0.05 it
// falls from 0.5, so there is no jump.
double envelopeAt(const Envelope& e, double t, double gate) {
  auto held = [&](double u) {
    // With a zero attack or decay the comparison fails, which also avoids dividing by zero.
    if (u < e.attack) return u / e.attack;
    u -= e.attack;
    if (u < e.decay) return 1 + (e.sustain - 1) * (u / e.decay);
    return e.sustain;
  };
  if (t < gate) return held(t);
  if (e.release <= 0) return 0.0;
  const double level = held(gate);
  return std::max(0.0, level * (1 - (t - gate) / e.release));
}

double voiceEnd(const Voice& v) { return v.at + v.dur + v.env.release; }

// Adds one voice into `out`; `wrap` folds samples past the end back to the start.
void renderVoice(const Voice& v, Audio& out, bool wrap) {
  const double rate = out.sampleRate;
  const auto frames = static_cast<long long>(out.frames());
  const long long start = std::llround(v.at * rate);
  const long long count = static_cast<long long>(std::ceil((v.dur + v.env.release) * rate));
  double partialNorm = 0;
  // Dividing by the sum of the absolute amplitudes keeps the partials together within -1 to 1. If
  // they are all 0, the divisor becomes 1 and the voice is silent.
  for (const auto& p : v.partials) partialNorm += std::fabs(p.second);
  if (partialNorm <= 0) partialNorm = 1;

  // Equal-power panning over a quarter turn: -1 gives left 1 and right 0, while the centre gives
  // about 0.707 on both sides.
  const double panAngle = (v.pan + 1) * kTau / 8;
  const double left = out.channels == 2 ? std::cos(panAngle) : 1, right = std::sin(panAngle);
  Noise noise(v.seed);
  Biquad filter;
  double phase = 0;  // in cycles
  for (long long i = 0; i < count; ++i) {
    const double t = i / rate;
    double f = v.freq;
    // The sweep is even in pitch, not in hertz: from 400 to 100 Hz it passes 200 Hz halfway. The
    // cap holds the end frequency during the release.
    if (v.freqEnd > 0) f *= std::pow(v.freqEnd / v.freq, std::min(t / v.dur, 1.0));
    if (v.vibratoDepth > 0) f *= std::pow(2.0, v.vibratoDepth * std::sin(kTau * v.vibratoRate * t) / 12);
    const double dt = f / rate;

    double s = 0;
    switch (v.wave) {
      case Wave::Sine:
        if (v.partials.empty()) s = std::sin(kTau * phase);
        else {
          // Partials at or above half the sample rate are left out, as they would fold back as
          // false tones.
          for (const auto& [ratio, amp] : v.partials)
            if (f * ratio < rate / 2) s += amp * std::sin(kTau * phase * ratio);
          s /= partialNorm;
        }
        break;
      case Wave::Triangle: s = 1 - 4 * std::fabs(phase - 0.5); break;
      case Wave::Saw: s = 2 * phase - 1 - polyBlep(phase, dt); break;
      case Wave::Square: {
        s = phase < v.duty ? 1 : -1;
        s += polyBlep(phase, dt);
        // The falling edge sits at `duty`, so the phase is shifted to bring that point to 0, where
        // polyBlep expects an edge.
        s -= polyBlep(std::fmod(phase + 1 - v.duty, 1.0), dt);
        break;
      }
      case Wave::Noise: s = noise.white(); break;
      case Wave::Pink: s = noise.pink(); break;
    }
    // The phase is accumulated instead of being computed from `t`, so sweeps and vibrato change
    // the pitch without a jump in the wave. Wrapping keeps it within the 0 to 1 range that the
    // waveforms need.
    phase += dt;
    phase -= std::floor(phase);

    // Recomputing the coefficients is costly, so it is done every 16 samples. Sample 0 is
    // included, so the filter is set before its first use.
    if (v.filter.type != FilterType::None && i % 16 == 0) {
      double c = v.filter.cutoff;
      if (v.filter.cutoffEnd > 0) c *= std::pow(v.filter.cutoffEnd / v.filter.cutoff, std::min(t / v.dur, 1.0));
      filter.set(v.filter.type, c, v.filter.q, rate);
    }
    if (v.filter.type != FilterType::None) s = filter.process(s);

    double a = envelopeAt(v.env, t, v.dur) * v.gain;
    if (v.tremoloDepth > 0) a *= 1 - v.tremoloDepth * (0.5 + 0.5 * std::sin(kTau * v.tremoloRate * t));
    s *= a;

    long long index = start + i;
    if (index >= frames) {
      if (!wrap) break;
      // A tail longer than the whole loop goes round more than once.
      index %= frames;
    }
    const auto base = static_cast<std::size_t>(index) * static_cast<std::size_t>(out.channels);
    if (out.channels == 2) {
      out.samples[base] += static_cast<float>(s * left);
      out.samples[base + 1] += static_cast<float>(s * right);
    } else {
      out.samples[base] += static_cast<float>(s);
    }
  }
}

void applyEcho(const Echo& e, Audio& a, bool wrap) {
  const auto frames = static_cast<long long>(a.frames());
  const long long delay = std::max<long long>(1, std::llround(e.time * a.sampleRate));
  // Echoes read from this copy; reading the buffer being written would feed echoes into further
  // echoes.
  const std::vector<float> dry = a.samples;
  double tapGain = e.mix;
  // Each tap is one repeat. A mix of 0.25 with feedback 0.3 gives 0.25, 0.075, 0.0225 and so on,
  // until the gain is 0.001 or less or 63 taps are done.
  for (int tap = 1; tapGain > 0.001 && tap < 64; ++tap, tapGain *= e.feedback) {
    const long long shift = delay * tap;
    if (!wrap && shift >= frames) break;
    for (long long i = 0; i < frames; ++i) {
      long long from = i - shift;
      if (from < 0) {
        if (!wrap) continue;
        // In C++ the remainder of a negative number is negative or zero, so `frames` is added:
        // with 4 frames, -5 gives -1 and then 3.
        from = ((from % frames) + frames) % frames;
      }
      for (int c = 0; c < a.channels; ++c) {
        a.samples[static_cast<std::size_t>(i * a.channels + c)] +=
            static_cast<float>(tapGain * dry[static_cast<std::size_t>(from * a.channels + c)]);
      }
    }
  }
}

}  // namespace

Audio render(const Recipe& recipe) {
  Audio out;
  out.sampleRate = recipe.sampleRate;
  out.channels = recipe.channels;
  double length = 0;
  if (recipe.length) length = *recipe.length;
  else {
    for (const auto& v : recipe.voices) length = std::max(length, voiceEnd(v));
    // A mix of 0.25 with feedback 0.3 has three echoes of at least 0.01, so three echo times are
    // added.
    if (recipe.echo)  // room for the audible echoes
      for (double g = recipe.echo->mix; g >= 0.01; g *= recipe.echo->feedback) length += recipe.echo->time;
  }
  // At least one frame, so a recipe without voices still gives a buffer and the wrapping never
  // divides by zero.
  const auto frames = std::max<long long>(1, std::llround(length * recipe.sampleRate));
  out.samples.assign(static_cast<std::size_t>(frames * recipe.channels), 0.0f);

  for (const auto& v : recipe.voices) renderVoice(v, out, recipe.loop);
  if (recipe.echo) applyEcho(*recipe.echo, out, recipe.loop);

  // A loop is left out because its end runs on into its start, and a fade would make a dip at the
  // seam.
  if (!recipe.loop && recipe.length) {
    // A cut-off tail ends in a short fade instead of a click.
    const long long fade = std::min<long long>(frames, recipe.sampleRate / 200);
    // Counts back from the last frame, which gets a gain of 0.
    for (long long i = 0; i < fade; ++i) {
      const double g = static_cast<double>(i) / fade;
      for (int c = 0; c < out.channels; ++c)
        out.samples[static_cast<std::size_t>((frames - 1 - i) * out.channels + c)] *= static_cast<float>(g);
    }
  }
  if (recipe.peak > 0) {
    float peak = 0;
    for (float s : out.samples) peak = std::max(peak, std::fabs(s));
    // A silent result is left as it is, since there is no peak to divide by.
    if (peak > 0) {
      const float k = static_cast<float>(recipe.peak) / peak;
      for (float& s : out.samples) s *= k;
    }
  }
  return out;
}

}  // namespace pipeline::sound

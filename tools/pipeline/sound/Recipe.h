#pragma once
// Sound recipes: oscillators and noise with envelopes and filters, single voices and note sequences.
// The JSON format is described in assets/sound/README.md.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipeline::sound {

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Pink };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

struct Envelope {
  double attack = 0.005, decay = 0.05, sustain = 1, release = 0.05;
};

struct Filter {
  FilterType type = FilterType::None;
  double cutoff = 1000, cutoffEnd = 0, q = 0.707;  // cutoffEnd 0: no sweep
};

// One sounding event, or an instrument (a voice without a time) that sequences and voices start from.
struct Voice {
  Wave wave = Wave::Sine;
  double duty = 0.5;                               // square only
  std::vector<std::pair<double, double>> partials;  // sine only: (frequency ratio, amplitude); empty: a pure sine
  double freq = 440, freqEnd = 0;                  // freqEnd 0: no sweep; the sweep runs over `dur`
  double vibratoRate = 0, vibratoDepth = 0;        // depth in semitones
  double tremoloRate = 0, tremoloDepth = 0;        // depth 0..1
  Envelope env;
  Filter filter;
  double gain = 0.5, pan = 0;
  double at = 0, dur = 0.2;  // seconds
  unsigned seed = 1;         // noise
};

struct Sequence {
  std::string instrument;
  double start = 0;  // beats
  std::string notes;
  int repeat = 1, transpose = 0;
  double gain = 1, gate = 0.9;
  std::optional<double> pan;
};

struct Echo {
  double time = 0.25, feedback = 0.3, mix = 0.25;
};

struct Recipe {
  int sampleRate = 44100, channels = 1;
  std::optional<double> length;  // seconds; none: until the last voice has died out
  bool loop = false;             // tails wrap round to the start: the file loops without a seam
  double tempo = 120;            // beats a minute, for sequences
  double peak = 0.89;            // normalise to this peak; 0: leave the level alone
  std::vector<Voice> voices;     // sequences already expanded into voices
  std::optional<Echo> echo;
};

// Parses and expands a recipe; throws RecipeError naming the field at fault.
Recipe parseRecipe(const nlohmann::json& j);

// Frequency of a note name such as "A4" (440), "C#5", "Bb3"; throws RecipeError for a bad name.
double noteFrequency(const std::string& name);

}  // namespace pipeline::sound

/*
 * Turns a JSON recipe into a flat list of voices with frequencies in hertz and times in seconds,
 * ready for the synthesiser. Instruments are read first, because voices and sequences copy them as
 * starting points and then lay their own settings on top. The top-level settings come next, since
 * beats can't become seconds until the tempo is known. Listed voices are then added in order, and
 * the notes of each sequence after them. Faulty input is reported as a RecipeError, in nearly
 * every case with the path of the field, which the small checking helpers take as `at`.
 */
#include "pipeline/sound/Recipe.h"

#include <cctype>
#include <cmath>
#include <sstream>

using nlohmann::json;

namespace pipeline::sound {

namespace {

double number(const json& v, const std::string& at) {
  if (!v.is_number()) throw RecipeError(at + ": must be a number");
  return v.get<double>();
}

// The negated comparison turns away NaN as well as zero and negative numbers.
double positive(const json& v, const std::string& at) {
  const double d = number(v, at);
  if (!(d > 0)) throw RecipeError(at + ": must be above 0");
  return d;
}

double nonNegative(const json& v, const std::string& at) {
  const double d = number(v, at);
  if (d < 0) throw RecipeError(at + ": must not be negative");
  return d;
}

std::string text(const json& v, const std::string& at) {
  if (!v.is_string()) throw RecipeError(at + ": must be text");
  return v.get<std::string>();
}

Wave waveOf(const std::string& s, const std::string& at) {
  if (s == "sine") return Wave::Sine;
  if (s == "triangle") return Wave::Triangle;
  if (s == "square") return Wave::Square;
  if (s == "saw") return Wave::Saw;
  if (s == "noise") return Wave::Noise;
  if (s == "pink") return Wave::Pink;
  throw RecipeError(at + ": unknown wave '" + s + "'");
}

// Lays the keys of `j` over whatever `v` already holds, so a key that is absent keeps the
// inherited value. Keys arrive in sorted order, as json stores its objects that way. If both
// "freq" and "note" are given, "note" therefore comes later and wins, and the same goes for
// "freqEnd" and "noteEnd".
void applyVoice(Voice& v, const json& j, const std::string& where, bool allowTime) {
  if (!j.is_object()) throw RecipeError(where + ": must be an object");
  for (const auto& [key, value] : j.items()) {
    const std::string at = where + "." + key;
    if (key == "instrument") continue;  // resolved by the caller
    if (key == "wave") v.wave = waveOf(text(value, at), at);
    else if (key == "duty") {
      v.duty = number(value, at);
      // Both ends are excluded because a duty of 0 or 1 would leave the square wave stuck on one
      // level.
      if (v.duty <= 0 || v.duty >= 1) throw RecipeError(at + ": must lie between 0 and 1");
    } else if (key == "partials") {
      if (!value.is_array() || value.empty()) throw RecipeError(at + ": must be a list of [ratio, amplitude]");
      // A new list replaces the inherited partials; without the clear it would be appended to
      // them.
      v.partials.clear();
      for (const auto& p : value) {
        if (!p.is_array() || p.size() != 2) throw RecipeError(at + ": must be a list of [ratio, amplitude]");
        // Ratios must be above 0, but an amplitude may be negative, which flips the phase of that
        // partial.
        v.partials.emplace_back(positive(p[0], at), number(p[1], at));
      }
    } else if (key == "freq") v.freq = positive(value, at);
    else if (key == "note") v.freq = noteFrequency(text(value, at));
    else if (key == "freqEnd") v.freqEnd = positive(value, at);
    else if (key == "noteEnd") v.freqEnd = noteFrequency(text(value, at));
    else if (key == "vibrato" || key == "tremolo") {
      // Unlike "env" and "filter", this pair is replaced as a whole: a missing rate or depth
      // becomes 0 instead of keeping the instrument's value.
      if (!value.is_object()) throw RecipeError(at + ": must be {rate, depth}");
      const double rate = nonNegative(value.value("rate", json(0)), at + ".rate");
      const double depth = nonNegative(value.value("depth", json(0)), at + ".depth");
      if (key == "vibrato") v.vibratoRate = rate, v.vibratoDepth = depth;
      else v.tremoloRate = rate, v.tremoloDepth = std::min(depth, 1.0);
    } else if (key == "env") {
      if (!value.is_object()) throw RecipeError(at + ": must be {a, d, s, r}");
      // Stages are merged one at a time, so {"r": 0.5} changes the release and leaves the
      // inherited attack, decay and sustain alone.
      for (const auto& [ek, ev] : value.items()) {
        if (ek == "a") v.env.attack = nonNegative(ev, at + ".a");
        else if (ek == "d") v.env.decay = nonNegative(ev, at + ".d");
        else if (ek == "s") v.env.sustain = nonNegative(ev, at + ".s");
        else if (ek == "r") v.env.release = nonNegative(ev, at + ".r");
        else throw RecipeError(at + ": unknown key '" + ek + "'");
      }
    } else if (key == "filter") {
      if (!value.is_object()) throw RecipeError(at + ": must be {type, cutoff, cutoffEnd, q}");
      for (const auto& [fk, fv] : value.items()) {
        if (fk == "type") {
          const auto t = text(fv, at + ".type");
          if (t == "lowpass") v.filter.type = FilterType::Lowpass;
          else if (t == "highpass") v.filter.type = FilterType::Highpass;
          else if (t == "bandpass") v.filter.type = FilterType::Bandpass;
          else throw RecipeError(at + ".type: unknown filter '" + t + "'");
        } else if (fk == "cutoff") v.filter.cutoff = positive(fv, at + ".cutoff");
        else if (fk == "cutoffEnd") v.filter.cutoffEnd = positive(fv, at + ".cutoffEnd");
        else if (fk == "q") v.filter.q = positive(fv, at + ".q");
        else throw RecipeError(at + ": unknown key '" + fk + "'");
      }
      // Checked after the loop so that an inherited type counts too: a voice may give just a new
      // cutoff if its instrument already has a filter.
      if (v.filter.type == FilterType::None) throw RecipeError(at + ": needs a type");
    } else if (key == "gain") v.gain = number(value, at);
    else if (key == "pan") {
      v.pan = number(value, at);
      if (v.pan < -1 || v.pan > 1) throw RecipeError(at + ": must lie from -1 to 1");
    } else if (key == "seed") v.seed = static_cast<unsigned>(nonNegative(value, at));
    else if (allowTime && key == "at") v.at = nonNegative(value, at);
    else if (allowTime && key == "dur") v.dur = positive(value, at);
    else throw RecipeError(where + ": unknown key '" + key + "'");
  }
}

// Reads a note length in beats, either a plain number or a fraction: "1.5" gives 1.5 and "3/2"
// gives 3 / 2 = 1.5.
double beats(const std::string& s, const std::string& at) {
  const auto slash = s.find('/');
  try {
    std::size_t used = 0;
    double value;
    if (slash == std::string::npos) {
      value = std::stod(s, &used);
      // std::stod stops at the first character it can't use, so the count of characters read is
      // compared with the size to reject trailing text such as "1x".
      if (used != s.size()) throw std::invalid_argument(s);
    } else {
      const std::string a = s.substr(0, slash), b = s.substr(slash + 1);
      std::size_t ua = 0, ub = 0;
      value = std::stod(a, &ua) / std::stod(b, &ub);
      if (ua != a.size() || ub != b.size()) throw std::invalid_argument(s);
    }
    // Catches fractions that parse but make no sense: "1/0" is infinite, and "0/0" is NaN, which
    // fails the first test.
    if (!(value > 0) || !std::isfinite(value)) throw std::invalid_argument(s);
    return value;
  } catch (const std::logic_error&) {
    throw RecipeError(at + ": bad length '" + s + "'");
  }
}

}  // namespace

// Counts semitones from C, adds the octave to get a MIDI note number, and converts that to equal
// temperament around A4 = 69. For "Bb3", B is 11, the flat makes it 10, and (3 + 1) * 12 + 10 =
// 58, which is 11 semitones below 440 Hz, or about 233.1 Hz.
double noteFrequency(const std::string& name) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) throw RecipeError("bad note '" + name + "'");
  // The cast to unsigned char matters because std::toupper is undefined for negative char values.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') throw RecipeError("bad note '" + name + "'");
  // Accidentals may stack, and the result may leave 0 to 11 without wrapping: "Cb4" gives -1,
  // which lands on the same number as "B3".
  int semitone = base[letter - 'A'];
  std::size_t i = 1;
  while (i < name.size() && (name[i] == '#' || name[i] == 'b')) semitone += name[i++] == '#' ? 1 : -1;
  // Nothing is left for the octave, as in "C#".
  if (i >= name.size()) throw RecipeError("bad note '" + name + "'");
  int octave = 0;
  try {
    std::size_t used = 0;
    octave = std::stoi(name.substr(i), &used);
    if (used != name.size() - i) throw std::invalid_argument(name);
  } catch (const std::logic_error&) {
    throw RecipeError("bad note '" + name + "'");
  }
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Recipe parseRecipe(const json& j) {
  if (!j.is_object()) throw RecipeError("a recipe must be an object");
  Recipe r;
  std::map<std::string, Voice> instruments;
  std::optional<double> bars;
  double beatsPerBar = 4;

  // Instruments first: voices and sequences refer to them.
  if (j.contains("instruments")) {
    if (!j["instruments"].is_object()) throw RecipeError("instruments: must be an object");
    for (const auto& [name, def] : j["instruments"].items()) {
      // An instrument may build on another, copied whole before its own keys are applied. Names
      // are visited in sorted order, so the base must sort before the instrument that uses it:
      // "bass2" can build on "bass", but not the other way round.
      Voice v;
      if (def.is_object() && def.contains("instrument")) {
        const auto base = text(def["instrument"], "instruments." + name + ".instrument");
        if (!instruments.count(base)) throw RecipeError("instruments." + name + ": unknown instrument '" + base + "'");
        v = instruments[base];
      }
      applyVoice(v, def, "instruments." + name, true);
      instruments[name] = v;
    }
  }
  // Returns a copy, so overrides in one voice don't leak into the instrument or into other voices.
  // Without an "instrument" key the voice starts from the defaults. A value that isn't an object
  // also passes through here, and applyVoice then reports it.
  auto instrument = [&](const json& def, const std::string& at) {
    if (!def.is_object() || !def.contains("instrument")) return Voice{};
    const auto name = text(def["instrument"], at + ".instrument");
    const auto it = instruments.find(name);
    if (it == instruments.end()) throw RecipeError(at + ": unknown instrument '" + name + "'");
    return it->second;
  };

  for (const auto& [key, value] : j.items()) {
    if (key == "sampleRate") {
      // The fraction is dropped before the range check, so 44100.7 is taken as 44100.
      r.sampleRate = static_cast<int>(number(value, key));
      if (r.sampleRate < 8000 || r.sampleRate > 96000) throw RecipeError("sampleRate: must lie from 8000 to 96000");
    } else if (key == "channels") {
      r.channels = static_cast<int>(number(value, key));
      if (r.channels != 1 && r.channels != 2) throw RecipeError("channels: must be 1 or 2");
    } else if (key == "length") r.length = positive(value, key);
    else if (key == "bars") bars = positive(value, key);
    else if (key == "beatsPerBar") beatsPerBar = positive(value, key);
    else if (key == "loop") {
      if (!value.is_boolean()) throw RecipeError("loop: must be true or false");
      r.loop = value.get<bool>();
    } else if (key == "tempo") r.tempo = positive(value, key);
    else if (key == "peak") {
      r.peak = nonNegative(value, key);
      if (r.peak > 1) throw RecipeError("peak: must be at most 1");
    } else if (key == "echo") {
      if (!value.is_object()) throw RecipeError("echo: must be {time, feedback, mix}");
      Echo e;
      for (const auto& [ek, ev] : value.items()) {
        if (ek == "time") e.time = positive(ev, "echo.time");
        else if (ek == "feedback") e.feedback = nonNegative(ev, "echo.feedback");
        else if (ek == "mix") e.mix = nonNegative(ev, "echo.mix");
        else throw RecipeError("echo: unknown key '" + ek + "'");
      }
      // Each echo is the one before times the feedback, so a value below 1 makes them die away.
      // The renderer's length calculation relies on this to come to an end.
      if (e.feedback >= 1) throw RecipeError("echo.feedback: must be below 1");
      r.echo = e;
    } else if (key != "instruments" && key != "voices" && key != "sequences" && key != "comment") {
      throw RecipeError("unknown key '" + key + "'");
    }
  }
  // Worked out after the loop because it needs the final tempo and beatsPerBar. Four bars of 4
  // beats at tempo 120 give 4 * 4 * 60 / 120 = 8 seconds.
  if (bars) {
    if (r.length) throw RecipeError("give either length or bars");
    r.length = *bars * beatsPerBar * 60.0 / r.tempo;
  }
  // A loop folds its tails back at a fixed point, so the length can't be left to follow from the
  // voices.
  if (r.loop && !r.length) throw RecipeError("a loop needs a length or bars");

  if (j.contains("voices")) {
    if (!j["voices"].is_array()) throw RecipeError("voices: must be a list");
    for (std::size_t i = 0; i < j["voices"].size(); ++i) {
      const std::string at = "voices[" + std::to_string(i) + "]";
      Voice v = instrument(j["voices"][i], at);
      applyVoice(v, j["voices"][i], at, true);
      r.voices.push_back(v);
    }
  }

  const double secondsPerBeat = 60.0 / r.tempo;
  if (j.contains("sequences")) {
    if (!j["sequences"].is_array()) throw RecipeError("sequences: must be a list");
    for (std::size_t i = 0; i < j["sequences"].size(); ++i) {
      const auto& s = j["sequences"][i];
      const std::string at = "sequences[" + std::to_string(i) + "]";
      if (!s.is_object()) throw RecipeError(at + ": must be an object");
      Sequence seq;
      for (const auto& [key, value] : s.items()) {
        if (key == "instrument") seq.instrument = text(value, at + ".instrument");
        else if (key == "start") seq.start = nonNegative(value, at + ".start");
        else if (key == "notes") seq.notes = text(value, at + ".notes");
        else if (key == "repeat") seq.repeat = static_cast<int>(positive(value, at + ".repeat"));
        else if (key == "transpose") seq.transpose = static_cast<int>(number(value, at + ".transpose"));
        else if (key == "gain") seq.gain = number(value, at + ".gain");
        else if (key == "gate") seq.gate = positive(value, at + ".gate");
        else if (key == "pan") seq.pan = number(value, at + ".pan");
        else throw RecipeError(at + ": unknown key '" + key + "'");
      }
      const auto it = instruments.find(seq.instrument);
      if (it == instruments.end()) throw RecipeError(at + ": unknown instrument '" + seq.instrument + "'");
      // The position is kept across repeats, so each pass follows straight on from the last and
      // `start` is applied once.
      double beat = seq.start;
      for (int rep = 0; rep < seq.repeat; ++rep) {
        std::istringstream tokens(seq.notes);
        std::string token;
        while (tokens >> token) {
          // A bar line is a visual divider and takes no time.
          if (token == "|") continue;
          const auto colon = token.rfind(':');
          if (colon == std::string::npos) throw RecipeError(at + ": note '" + token + "' needs ':length'");
          const std::string pitch = token.substr(0, colon);
          // Parsed before the test for a rest, so "r" needs a valid length too.
          const double length = beats(token.substr(colon + 1), at);
          if (pitch != "r") {
            std::vector<double> freqs;
            // "x" plays the instrument at its own frequency, which suits drums, and `transpose`
            // doesn't affect it.
            if (pitch == "x") freqs.push_back(it->second.freq);
            else {
              std::size_t from = 0;
              // Splits a chord at each '+': "C4+E4" gives "C4" and then "E4". The comparison
              // includes the end of the text so that a trailing '+' yields an empty part, which
              // noteFrequency rejects, instead of being ignored.
              while (from <= pitch.size()) {
                const auto plus = pitch.find('+', from);
                const auto part = pitch.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
                try {
                  freqs.push_back(noteFrequency(part) * std::pow(2.0, seq.transpose / 12.0));
                } catch (const RecipeError& e) {
                  // noteFrequency knows just the note, so its message is wrapped to say which
                  // sequence it came from.
                  throw RecipeError(at + ": " + e.what());
                }
                if (plus == std::string::npos) break;
                from = plus + 1;
              }
            }
            for (double f : freqs) {
              Voice v = it->second;
              // Moves the end of a sweep by the same ratio as its start, keeping the musical
              // interval. An instrument sweeping from 200 to 100 Hz and played at 400 Hz gets a
              // ratio of 2 and ends at 200 Hz.
              const double ratio = f / v.freq;
              v.freq = f;
              if (v.freqEnd > 0) v.freqEnd *= ratio;
              v.at = beat * secondsPerBeat;
              // The gate shortens the held part but not the step to the next note. One beat at
              // tempo 120 with a gate of 0.9 is held for 0.45 s, while the next note still starts
              // after 0.5 s.
              v.dur = length * seq.gate * secondsPerBeat;
              v.gain *= seq.gain;
              // Tests whether a pan was given, not its value, so an explicit 0 can centre an
              // instrument that is panned aside.
              if (seq.pan) v.pan = *seq.pan;
              // Mixes in the index of the voice so that repeated noise notes differ from each
              // other while the same recipe still gives the same result. The index counts the
              // listed voices too, so adding one changes the noise of every sequence note.
              v.seed = v.seed * 7919u + static_cast<unsigned>(r.voices.size());
              r.voices.push_back(v);
            }
          }
          // Runs once for each token, outside the test for a rest: rests move time forward, and
          // the notes of a chord share one start.
          beat += length;
        }
      }
    }
  }
  return r;
}

}  // namespace pipeline::sound

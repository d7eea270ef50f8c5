/*
 * Checks the sound tools from recipe text to samples and on to WAV bytes. Recipes are written
 * inline as JSON, parsed into a list of voices with times in seconds, and rendered; some tests
 * stop at the parsed voices to check timing and pitch, others measure the rendered samples. Loops
 * get most care, since whatever sounds past the end has to be carried over to the start. The
 * remaining tests cover refused recipes and the file format.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "pipeline/sound/Recipe.h"
#include "pipeline/sound/Synth.h"
#include "pipeline/sound/Wav.h"

using namespace pipeline::sound;
using nlohmann::json;

namespace {

Audio renderJson(const char* text) { return render(parseRecipe(json::parse(text))); }

TEST(SoundLoop, FoldsEverythingPastTheEndOntoTheStart) {
  // A note that starts 0.1 s before the end of a 1 s loop and sounds 0.35 s with its release.
  const char* voices = R"("voices": [{"wave": "sine", "freq": 330, "at": 0.9, "dur": 0.3,
      "env": {"a": 0.01, "d": 0, "s": 1, "r": 0.05}, "gain": 0.5},
     {"wave": "saw", "freq": 110, "at": 0.2, "dur": 0.2, "filter": {"type": "lowpass", "cutoff": 800}}])";
  // Both recipes share the same voices and differ only in looping and length. A peak of 0 leaves
  // the level unscaled; normalising each result on its own would make the sample comparison
  // meaningless.
  const auto loop = renderJson((std::string(R"({"sampleRate": 8000, "length": 1, "loop": true, "peak": 0, )") + voices + "}").c_str());
  const auto open = renderJson((std::string(R"({"sampleRate": 8000, "length": 2, "peak": 0, )") + voices + "}").c_str());
  ASSERT_EQ(loop.frames(), 8000u);
  ASSERT_EQ(open.frames(), 16000u);
  for (std::size_t i = 0; i < 8000; ++i)
    ASSERT_NEAR(loop.samples[i], open.samples[i] + open.samples[i + 8000], 1e-5) << "at " << i;
  double head = 0;
  // The first note ends at 0.9 + 0.3 + 0.05 = 1.25 s, so its tail fills the first 0.25 s of the
  // loop; these 800 samples cover the first 0.1 s of that.
  for (std::size_t i = 0; i < 800; ++i) head += std::fabs(loop.samples[i]);
  EXPECT_GT(head / 800, 0.1) << "the tail sounds at the start";
}

TEST(SoundLoop, EchoesWrapRoundTheLoop) {
  const auto a = renderJson(R"({"sampleRate": 8000, "length": 1, "loop": true, "peak": 0,
      "echo": {"time": 0.25, "feedback": 0.5, "mix": 0.5},
      "voices": [{"wave": "noise", "at": 0.8, "dur": 0.05, "env": {"a": 0, "d": 0, "s": 1, "r": 0}}]})");
  // The first echo of the burst at 0.8 s comes at 1.05 s, that is 0.05 s into the loop.
  double early = 0, quiet = 0;
  // Samples 400 to 799 are 0.05 to 0.1 s, where the first echo of the 0.05 s burst falls. The
  // second comes at 1.3 s, or 0.3 s into the loop, so the window from 0.15 to 0.2 s must be
  // silent.
  for (std::size_t i = 400; i < 800; ++i) early += std::fabs(a.samples[i]);
  for (std::size_t i = 1200; i < 1600; ++i) quiet += std::fabs(a.samples[i]);
  EXPECT_GT(early, 50);
  EXPECT_LT(quiet, 1e-3) << "no echo lands between the taps";
}

TEST(SoundLength, FollowsBarsOrTheLastVoice) {
  const auto bars = parseRecipe(json::parse(R"({"tempo": 112, "bars": 16, "loop": true})"));
  ASSERT_TRUE(bars.length);
  // Sixteen bars of four beats at 112 beats a minute last about 34.29 s; without a sampleRate the
  // recipe renders at 44100.
  EXPECT_NEAR(*bars.length, 16 * 4 * 60.0 / 112, 1e-9);
  EXPECT_EQ(render(bars).frames(), static_cast<std::size_t>(std::llround(*bars.length * 44100)));

  // The length follows the voice that ends latest, not the one listed last: the second voice is
  // over at 0.25 s. The release counts on top of dur.
  const auto shot = renderJson(R"({"sampleRate": 10000, "voices": [
      {"at": 0.1, "dur": 0.2, "env": {"r": 0.05}}, {"at": 0.0, "dur": 0.05, "env": {"r": 0.2}}]})");
  EXPECT_EQ(shot.frames(), 3500u) << "0.1 + 0.2 + 0.05 s";
}

TEST(SoundLevel, NormalisesToThePeakAndIsDeterministic) {
  const char* recipe = R"({"peak": 0.5, "voices": [{"wave": "pink", "dur": 0.1, "gain": 3, "seed": 4}]})";
  const auto a = renderJson(recipe);
  float peak = 0;
  for (float s : a.samples) peak = std::max(peak, std::fabs(s));
  EXPECT_NEAR(peak, 0.5, 1e-6);
  // Noise repeats only because it comes from a seed; comparing the encoded bytes catches even the
  // smallest drift.
  EXPECT_EQ(encodeWav(a), encodeWav(renderJson(recipe)));
}

TEST(SoundSequence, PlacesNotesChordsAndRestsOnTheBeat) {
  const auto r = parseRecipe(json::parse(R"({"tempo": 120,
      "instruments": {"keys": {"wave": "triangle", "gain": 0.4}, "drum": {"freq": 60}},
      "sequences": [{"instrument": "keys", "start": 2, "gate": 0.5, "transpose": 12, "notes": "A4:1 r:1 | C4+E4:2"},
                    {"instrument": "drum", "repeat": 2, "notes": "x:1/2"}]})"));
  // The rest takes time but makes no voice: one A, two chord notes and two drum hits are five.
  ASSERT_EQ(r.voices.size(), 5u);
  // At tempo 120 a beat lasts 0.5 s, so start 2 means 1.0 s. The gate shortens the sound but not
  // the step: A4 sounds 0.25 s yet fills its beat, and after the rest the chord falls on beat 4,
  // at 2.0 s.
  EXPECT_NEAR(r.voices[0].at, 1.0, 1e-9);
  EXPECT_NEAR(r.voices[0].freq, 880, 1e-6) << "transposed an octave";
  EXPECT_NEAR(r.voices[0].dur, 0.25, 1e-9) << "half of one beat";
  EXPECT_EQ(r.voices[0].wave, Wave::Triangle);
  EXPECT_NEAR(r.voices[1].at, 2.0, 1e-9) << "after the rest";
  EXPECT_NEAR(r.voices[2].at, 2.0, 1e-9) << "chord notes start together";
  EXPECT_NEAR(r.voices[2].freq, noteFrequency("E5"), 1e-6);
  EXPECT_NEAR(r.voices[3].at, 0.0, 1e-9);
  // "x:1/2" is half a beat, so the second pass begins 0.25 s after the first.
  EXPECT_NEAR(r.voices[4].at, 0.25, 1e-9) << "repeat follows on";
  EXPECT_NEAR(r.voices[4].freq, 60, 1e-9) << "x plays the instrument's own pitch";
}

TEST(SoundNotes, NamesGiveEqualTemperedFrequencies) {
  // Pitches are counted in semitones from A4 = 440: C4 lies nine below, 440 * 2^(-9/12) =
  // 261.6256. C#5 and Db5 are the same key, and lower-case letters are accepted.
  const std::pair<const char*, double> cases[] = {
      {"A4", 440.0}, {"A0", 27.5}, {"C4", 261.6256}, {"C#5", 554.3653}, {"Db5", 554.3653}, {"Bb3", 233.0819}, {"e2", 82.4069}};
  for (const auto& [name, hz] : cases) EXPECT_NEAR(noteFrequency(name), hz, 1e-3) << name;
  for (const char* bad : {"H4", "A", "C#", "Cx4", ""}) EXPECT_THROW(noteFrequency(bad), RecipeError) << bad;
}

TEST(SoundRecipe, RefusesFaultyRecipes) {
  // Misspelled keys are refused instead of ignored, and a loop must state its length, since its
  // end can't be taken from the voices. An echo with feedback 1 would repeat at full level for
  // ever.
  const char* bad[] = {
      R"({"lenght": 1})",
      R"({"loop": true})",
      R"({"length": 1, "bars": 2})",
      R"({"voices": [{"wave": "organ"}]})",
      R"({"voices": [{"instrument": "none"}]})",
      R"({"voices": [{"filter": {"cutoff": 100}}]})",
      R"({"voices": [{"dur": 0}]})",
      R"({"instruments": {"k": {}}, "sequences": [{"instrument": "k", "notes": "Q4:1"}]})",
      R"({"instruments": {"k": {}}, "sequences": [{"instrument": "k", "notes": "C4"}]})",
      R"({"instruments": {"k": {}}, "sequences": [{"instrument": "k", "notes": "C4:0"}]})",
      R"({"echo": {"time": 0.1, "feedback": 1}})",
      R"({"channels": 3})",
  };
  for (const char* j : bad) EXPECT_THROW(parseRecipe(json::parse(j)), RecipeError) << j;
}

TEST(SoundWav, RoundTripsThroughTheFileFormat) {
  Audio a;
  a.sampleRate = 22050;
  a.channels = 2;
  a.samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const auto bytes = encodeWav(a);
  // The header takes 44 bytes and the six samples two bytes each. One 16-bit step is about
  // 0.00003, well within the tolerance of 1e-4.
  EXPECT_EQ(bytes.size(), 44u + 12u);
  const auto back = decodeWav(bytes);
  EXPECT_EQ(back.sampleRate, 22050);
  EXPECT_EQ(back.channels, 2);
  ASSERT_EQ(back.samples.size(), 6u);
  EXPECT_NEAR(back.samples[1], 0.5, 1e-4);
  // The input 2.0 lies outside the range and must be limited to full scale, not wrap round to a
  // negative value.
  EXPECT_NEAR(back.samples[5], 1.0, 1e-4) << "clipped";
  EXPECT_THROW(decodeWav("RIFF"), std::runtime_error);
}

}  // namespace

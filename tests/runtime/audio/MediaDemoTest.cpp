// A small headless scene using every media service: a button that drops in and
// pulses, a burst of particles that removes itself, and looping music that
// cross-fades to a second track. It must run the same with and without an
// audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WavFixture.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/MixerOutput.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Button.h"
#include "runtime/display/Stage.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/render/NullRenderBackend.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/TweenEngine.h"

namespace {

constexpr const char* kSparks = R"(<particleEmitterConfig>
  <sourcePositionVariance x="20" y="10"/>
  <speed value="160"/><speedVariance value="40"/>
  <particleLifeSpan value="0.6"/><particleLifespanVariance value="0.2"/>
  <angle value="270"/><angleVariance value="60"/>
  <gravity x="0" y="400"/>
  <startColor red="1" green="0.82" blue="0.25" alpha="1"/>
  <finishColor red="1" green="0.95" blue="0.7" alpha="0"/>
  <maxParticles value="60"/>
  <startParticleSize value="14"/><finishParticleSize value="4"/>
  <emitterType value="0"/>
  <blendFuncSource value="770"/><blendFuncDestination value="1"/>
</particleEmitterConfig>)";

// Builds the scene and plays it frame by frame, turning each frame into a line of text. The
// runtime and the audio service are global, so only one of these may exist at a time. The members
// are public because the test checks them after the run.
class MediaDemo {
 public:
  explicit MediaDemo(bool device) {
    // The order matters: the reset gives a fresh runtime for the services created next, and the
    // audio service must be in place before the sounds are loaded through it below.
    rt::Runtime::reset();
    rt::setAudio(rt::Audio::open(device, 8));
    tweens_ = std::make_unique<rt::TweenEngine>();
    renderer_ = std::make_unique<rt::Renderer>(std::make_unique<rt::NullRenderBackend>(1364, 768), 1364, 768);
    renderer_->start();
    auto& stage = renderer_->stage();

    // The button drops in with an elastic ease, then pulses for ever.
    auto face = rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(240, 90, true, 0xFFFFB627));
    button_ = std::make_shared<rt::Button>(face);
    button_->setPosition(562, 700);
    stage.addChild(button_);
    // The pulse is started by the drop's completion, so the two tweens never run on the button
    // together.
    tweens_->to(*button_, 20, {{"y", 300}}, rt::TweenOptions().ease("easeOutElastic").delay(5).onComplete([this] {
      tweens_->to(*button_, 15, {{"scaleX", 1.1}, {"scaleY", 1.1}},
                  rt::TweenOptions().ease("easeInOutQuad").repeat(-1).yoyo(true));
    }));

    // The burst leaves the clock and the stage by itself once it has completed.
    auto spark = rt::Texture::fromBitmapData(std::make_shared<rt::BitmapData>(16, 16, true, 0xFFFFFFFF));
    sparks_ = std::make_shared<rt::ParticleSystem>(*rt::ParticleConfig::fromXml(kSparks), spark);
    sparks_->setPosition(682, 300);
    // The member still holds the particle system after it has left the stage, which lets the trace
    // and the final checks go on asking for its parent.
    sparks_->addEventListener(rt::ParticleSystem::COMPLETE, [this](rt::Event&) {
      ++sparksCompleted_;
      renderer_->stage().animationClock().remove(sparks_.get());
      sparks_->removeFromParent(true);
    });
    stage.addChild(sparks_);
    stage.animationClock().add(sparks_);
    // Particles are emitted for 0.3 seconds and live at most 0.6 + 0.2, so the burst is over after
    // about 1.1 seconds, or some 33 frames, well within the run.
    sparks_->start(0.3);

    // Two looping tracks; the second fades in as the first fades out.
    auto menu = rt::audio().load(rt::testing::writeWav("demo-menu.wav", 22050, 22050));    // 1 s
    auto level = rt::audio().load(rt::testing::writeWav("demo-level.wav", 44100, 33075));  // 0.75 s
    click_ = rt::audio().load(rt::testing::writeWav("demo-click.wav", 22050, 2205));       // 0.1 s
    menuSound_ = std::make_unique<rt::Sound>("AssetMusicMenu", menu);
    levelSound_ = std::make_unique<rt::Sound>("AssetMusicGame2", level);
    // Starts silent; the fade in frame() brings it up to full volume.
    menuTrack_ = menuSound_->play(0, 1000000, 0);
  }

  ~MediaDemo() {
    // The audio service goes first. The track handles are members and are released only after this
    // body, so they outlive the service for a moment.
    rt::setAudio(nullptr);
    tweens_.reset();
    renderer_.reset();
  }

  // One frame at 30 frames a second; what the game can observe, as a line.
  std::string frame(int n) {
    auto& runtime = rt::Runtime::instance();
    // The clock moves before the frame runs, so sounds that end within this step are reported in
    // this same frame.
    runtime.advanceVirtualClock(1000.0 / 30);
    runtime.runFrame(1.0 / 30);
    if (n == 10) {
      // The click lasts about three frames. The local handle is dropped at the end of this block,
      // yet the completion is still expected, so the service must keep a playing channel alive.
      auto clickChannel = rt::audio().play(click_, 0, 1, 0.8, -0.5);
      clickChannel->completed().add([this] { ++clicksDone_; });
    }
    if (n == 45) levelTrack_ = levelSound_->play(0, 1000000, 0);
    // Ten steps a second towards the target, as a music player would.
    auto fade = [](rt::SoundChannel& ch, double target) {
      // Each frame covers a tenth of the remaining distance: from 0 towards 1 that gives 0.1,
      // 0.19, 0.271. Alone this would never arrive, so the volume jumps to the target once it is
      // less than 0.01 away, on the 44th frame of a full fade.
      double v = ch.volume() + (target - ch.volume()) / 10;
      ch.setVolume(std::abs(v - target) < 0.01 ? target : v);
    };
    if (menuTrack_ && menuTrack_->playing()) {
      fade(*menuTrack_, levelTrack_ ? 0 : 1);
      // The comparison with exactly 0 works only because the fade jumps to its target. The menu
      // track is at full volume by frame 44, starts down at 45 and is stopped at 88.
      if (levelTrack_ && menuTrack_->volume() == 0) {
        menuStoppedAt_ = static_cast<int>(menuTrack_->position());
        menuTrack_->stop();
      }
    }
    if (levelTrack_) fade(*levelTrack_, 1);
    std::ostringstream line;
    // Values are rounded so that tiny differences do not break the comparison. A -1 stands for
    // something not there: sparks off the stage, a menu track that has stopped or a level track
    // that has not begun.
    line << n << ": y " << std::lround(button_->y()) << " scale " << std::lround(button_->scaleX() * 100) << " sparks "
         << (sparks_->parent() ? sparks_->numParticles() : -1) << " menu "
         << (menuTrack_->playing() ? std::lround(menuTrack_->volume() * 100) : -1) << "@"
         << std::lround(menuTrack_->position()) << " level "
         << (levelTrack_ ? std::lround(levelTrack_->volume() * 100) : -1) << " channels " << rt::audio().playingCount();
    return line.str();
  }

  std::vector<std::string> run(int frames) {
    std::vector<std::string> trace;
    // Frames count from 1, which is what the cues at 10 and 45 in frame() refer to.
    for (int n = 1; n <= frames; ++n) trace.push_back(frame(n));
    return trace;
  }

  std::unique_ptr<rt::Renderer> renderer_;
  std::unique_ptr<rt::TweenEngine> tweens_;
  std::shared_ptr<rt::Button> button_;
  std::shared_ptr<rt::ParticleSystem> sparks_;
  std::shared_ptr<rt::SoundData> click_;
  std::unique_ptr<rt::Sound> menuSound_, levelSound_;
  std::shared_ptr<rt::SoundChannel> menuTrack_, levelTrack_;
  int sparksCompleted_ = 0;
  int clicksDone_ = 0;
  // Stays -1 until the menu track is stopped, so a value above 0 shows that the cross-fade ran to
  // its end.
  int menuStoppedAt_ = -1;
};

TEST(MediaDemo, RunsTheSameWithAndWithoutAnAudioDevice) {
  std::vector<std::string> withDevice;
  {
    // The inner scope destroys this scene before the next one is built, as both use the same
    // global runtime and audio service.
    MediaDemo demo(true);
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string(driver) == "dummy") {  // as under CTest: a real mixer
      EXPECT_NE(dynamic_cast<rt::MixerOutput*>(&rt::audio().output()), nullptr);
    }
    withDevice = demo.run(150);
  }
  MediaDemo demo(false);
  auto silent = demo.run(150);
  // Compares all 150 lines, so a difference in any single frame fails the test and not just a
  // different end state.
  EXPECT_EQ(silent, withDevice);

  // What the scene did.
  EXPECT_EQ(demo.button_->y(), 300);
  EXPECT_TRUE(demo.tweens_->isTweening(*demo.button_)) << "the pulse runs on";
  EXPECT_EQ(demo.sparksCompleted_, 1);
  EXPECT_EQ(demo.sparks_->parent(), nullptr);
  EXPECT_EQ(demo.renderer_->stage().animationClock().size(), 0u);
  EXPECT_EQ(demo.clicksDone_, 1);
  EXPECT_FALSE(demo.menuTrack_->playing());
  EXPECT_GT(demo.menuStoppedAt_, 0);
  EXPECT_TRUE(demo.levelTrack_->playing());
  EXPECT_DOUBLE_EQ(demo.levelTrack_->volume(), 1);
  // Only the level track is left: the click has ended and the menu track was stopped, and both
  // must have freed their channels.
  EXPECT_EQ(rt::audio().playingCount(), 1u);
}

}  // namespace

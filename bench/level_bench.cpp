// A pack level played headless with the null renderer, through the real
// start-up, stores and level screen: one whole frame of it, its engine update
// alone, and a bare solver step of a copy of its world (same bodies, shapes,
// joints and step, no listener, no game objects).
//   level_bench [--level N] [benchmark options]   (N: pack level, default 2)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "GameClasses.h"
#include "GameQor.h"
#include "NativeClasses.h"
#include "PogglewoodMobile.h"
#include "Preloader.h"
#include "ZuvoTandrilGameFrameworkAddons.h"
#include "engine/core/Physics.h"
#include "engine/physics/detail/WorldImpl.h"
#include "game/states/BaseLevelState.h"
#include "games/GameEngine.h"
#include "runtime/app/Application.h"
#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/render/Renderer.h"
#include "tandril/ZuvoTandrilGameFramework.h"
#include "tandril/ZuvoTandrilGameFrameworkEvent.h"

namespace {

// The level open on the level screen, with its world settled.
struct OpenLevel {
  std::unique_ptr<rt::Application> app;
  std::shared_ptr<game::states::BaseLevelState> state;
  engine::Engine* engine = nullptr;
  std::filesystem::path user;
};

OpenLevel openLevel(int level) {
  OpenLevel o;
  o.user = std::filesystem::temp_directory_path() / ("level_bench-" + std::to_string(::getpid()));
  rt::Options options;
  options.headless = true;
  options.renderer = "null";
  options.userDir = o.user.string();
  o.app = std::make_unique<rt::Application>(options, "level_bench");
  if (!o.app->start()) return o;
  PogglewoodMobile::edition("game_full");
  registerGameClasses();
  rt::Renderer* renderer = o.app->renderer();
  auto preloader = Preloader::create();
  placeOnNativeStage(renderer->nativeStage(), preloader);
  ZuvoTandrilGameFrameworkAddons::instance().watchContext(*renderer);
  int gates = 0;
  tandril::ZuvoTandrilGameFramework::instance().addEventListener(
      tandril::ZuvoTandrilGameFrameworkEvent::GATE_FINISH, [&gates](rt::Event&) { ++gates; });
  for (int i = 0; i < 3000 && gates == 0; ++i) o.app->frame();
  auto& shell = games::GameEngine::instance();
  shell.current_level(static_cast<std::uint32_t>(level - 1));
  if (gates == 0 || !shell.getCurrentLevel()) return o;
  tandril::ZuvoTandrilGameFramework::instance().goToForm("level");
  int opened = gates;
  for (int i = 0; i < 600 && gates == opened; ++i) o.app->frame();
  o.engine = GameQor::instance().get();
  if (o.engine) o.state = std::dynamic_pointer_cast<game::states::BaseLevelState>(o.engine->currentState());
  // Let the pieces come to rest, as a player finds the level.
  for (int i = 0; i < 150 && o.state; ++i) o.app->frame();
  return o;
}

struct Copy {
  std::unique_ptr<b2World> world;
  int bodies = 0, fixtures = 0, joints = 0, skipped = 0;
};

// The solver world as it stands, copied body by body into a fresh world.
Copy copyWorld(b2World& w) {
  Copy c;
  c.world = std::make_unique<b2World>(w.GetGravity());
  c.world->SetAllowSleeping(w.GetAllowSleeping());
  c.world->SetContinuousPhysics(w.GetContinuousPhysics());
  std::vector<b2Body*> source;
  for (b2Body* b = w.GetBodyList(); b; b = b->GetNext()) source.push_back(b);
  std::map<const b2Body*, b2Body*> map;
  for (auto it = source.rbegin(); it != source.rend(); ++it) {  // the list runs newest first
    b2Body* b = *it;
    b2BodyDef d;
    d.type = b->GetType();
    d.position = b->GetPosition();
    d.angle = b->GetAngle();
    d.linearVelocity = b->GetLinearVelocity();
    d.angularVelocity = b->GetAngularVelocity();
    d.linearDamping = b->GetLinearDamping();
    d.angularDamping = b->GetAngularDamping();
    d.allowSleep = b->IsSleepingAllowed();
    d.awake = b->IsAwake();
    d.fixedRotation = b->IsFixedRotation();
    d.bullet = b->IsBullet();
    d.enabled = b->IsEnabled();
    d.gravityScale = b->GetGravityScale();
    b2Body* copy = c.world->CreateBody(&d);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      copy->CreateFixture(&fd);
      ++c.fixtures;
    }
    if (d.type == b2_dynamicBody) {
      b2MassData m;
      b->GetMassData(&m);
      copy->SetMassData(&m);
    }
    map[b] = copy;
    ++c.bodies;
  }
  for (b2Joint* j = w.GetJointList(); j; j = j->GetNext()) {
    b2Body* a = map[j->GetBodyA()];
    b2Body* b = map[j->GetBodyB()];
    switch (j->GetType()) {
      case e_revoluteJoint: {
        auto* r = static_cast<b2RevoluteJoint*>(j);
        b2RevoluteJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        d.referenceAngle = r->GetReferenceAngle();
        d.enableLimit = r->IsLimitEnabled(), d.lowerAngle = r->GetLowerLimit(), d.upperAngle = r->GetUpperLimit();
        d.enableMotor = r->IsMotorEnabled(), d.motorSpeed = r->GetMotorSpeed();
        d.maxMotorTorque = r->GetMaxMotorTorque();
        c.world->CreateJoint(&d);
        break;
      }
      case e_weldJoint: {
        auto* r = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        d.referenceAngle = r->GetReferenceAngle(), d.stiffness = r->GetStiffness(), d.damping = r->GetDamping();
        c.world->CreateJoint(&d);
        break;
      }
      case e_distanceJoint: {
        auto* r = static_cast<b2DistanceJoint*>(j);
        b2DistanceJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.localAnchorA = r->GetLocalAnchorA(), d.localAnchorB = r->GetLocalAnchorB();
        d.length = r->GetLength(), d.minLength = r->GetMinLength(), d.maxLength = r->GetMaxLength();
        d.stiffness = r->GetStiffness(), d.damping = r->GetDamping();
        c.world->CreateJoint(&d);
        break;
      }
      case e_pulleyJoint: {
        auto* r = static_cast<b2PulleyJoint*>(j);
        b2PulleyJointDef d;
        d.bodyA = a, d.bodyB = b, d.collideConnected = j->GetCollideConnected();
        d.groundAnchorA = r->GetGroundAnchorA(), d.groundAnchorB = r->GetGroundAnchorB();
        d.localAnchorA = a->GetLocalPoint(r->GetAnchorA()), d.localAnchorB = b->GetLocalPoint(r->GetAnchorB());
        d.lengthA = r->GetLengthA(), d.lengthB = r->GetLengthB(), d.ratio = r->GetRatio();
        c.world->CreateJoint(&d);
        break;
      }
      default:
        ++c.skipped;
        continue;
    }
    ++c.joints;
  }
  return c;
}

OpenLevel* g_level = nullptr;
int g_levelNumber = 2;

bool stillOpen() { return g_level->state && g_level->engine->currentState() == g_level->state; }

void counters(benchmark::State& st) {
  st.counters["level"] = g_levelNumber;
  st.counters["bodies"] = static_cast<double>(g_level->state->physics()->world().bodies().size());
  st.counters["stillOpen"] = stillOpen() ? 1 : 0;
}

// One whole frame: input, timers, tweens, the engine's update and the null renderer's pass.
void LevelFrame(benchmark::State& st) {
  for (auto _ : st) g_level->app->frame();
  st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  counters(st);
}

// The level state's engine update alone: objects' updates, the world step, the contact rules.
void LevelEngineUpdate(benchmark::State& st) {
  for (auto _ : st) g_level->engine->update(1.0 / 30);
  counters(st);
}

void BareSolverStep(benchmark::State& st) {
  auto& world = engine::physics::detail::Access::world(g_level->state->physics()->world());
  Copy copy = copyWorld(world);
  const auto& s = g_level->state->physics()->world().settings();
  for (auto _ : st)
    copy.world->Step(static_cast<float>(s.stepSeconds), s.velocityIterations, s.positionIterations);
  st.counters["bodies"] = copy.bodies;
  st.counters["fixtures"] = copy.fixtures;
  st.counters["joints"] = copy.joints;
  st.counters["jointsNotCopied"] = copy.skipped;
}

}  // namespace

int main(int argc, char** argv) {
  // --level N is ours; the rest goes to the benchmark library.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) g_levelNumber = std::atoi(argv[++i]);
    else rest.push_back(argv[i]);
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  rt::Log::instance().setSink([](const std::string&) {});
  OpenLevel level = openLevel(g_levelNumber);
  if (!level.state || !level.state->physics()) {
    std::fprintf(stderr, "level_bench: level %d did not open\n", g_levelNumber);
    return 1;
  }
  g_level = &level;
  benchmark::RegisterBenchmark("LevelFrame", LevelFrame);
  benchmark::RegisterBenchmark("LevelEngineUpdate", LevelEngineUpdate);
  benchmark::RegisterBenchmark("BareSolverStep", BareSolverStep);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(level.user, ec);
  return 0;
}

#pragma once
// Records the interaction notices of a world as "begin a-b" / "end a-b" lines,
// with bodies named by the test.
#include <map>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace enginetest {

struct Recorder {
  explicit Recorder(engine::physics::PhysicsWorld& w) {
    w.addBeginListener([this](const engine::physics::Interaction& i) {
      lines.push_back("begin " + pair(i));
      last = i;
    });
    w.addEndListener([this](const engine::physics::Interaction& i) { lines.push_back("end " + pair(i)); });
  }
  void name(const std::shared_ptr<engine::physics::Body>& b, std::string n) { names[b.get()] = std::move(n); }
  std::string pair(const engine::physics::Interaction& i) {
    return names[i.first.get()] + "-" + names[i.second.get()];
  }
  std::vector<std::string> take() {
    auto out = std::move(lines);
    lines.clear();
    return out;
  }

  std::map<const engine::physics::Body*, std::string> names;
  std::vector<std::string> lines;
  engine::physics::Interaction last;
};

}  // namespace enginetest

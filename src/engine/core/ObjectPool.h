#pragma once
// A pool of objects of one kind, registered with a state. It prefills, grows
// by a step when empty, hands an object out initialised with the defaults and
// the given parameters and puts it into play (its set-up runs the first time
// only); the state hands back every marked object it holds, which then leaves
// play: its body out of the world, its view hidden, its tweens killed; the
// `disposed` notice follows.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "runtime/core/Record.h"
#include "runtime/core/Signal.h"

namespace engine {

class State;

class ObjectPool : public std::enable_shared_from_this<ObjectPool> {
 public:
  using Factory = std::function<GameObjectPtr()>;
  using TweenKiller = std::function<void(GameObject&)>;

  ObjectPool(State& state, Factory factory, rt::Record defaults = rt::Record::object(), std::size_t growBy = 1);
  virtual ~ObjectPool();

  // Makes objects until n are free.
  void prefill(std::size_t n);
  GameObjectPtr getObject(const rt::Record& params = rt::Record::object());

  std::size_t freeCount() const { return free_.size(); }
  std::size_t inPlayCount() const { return inPlay_.size(); }
  // Raised with every object that came back.
  rt::Signal<const GameObjectPtr&>& disposed() { return disposed_; }
  // Kills the tweens of a returning object (the level's tween engine).
  void setTweenKiller(TweenKiller fn) { killTweens_ = std::move(fn); }

  // Removes every object, in play or free. The pool is empty afterwards.
  void destroy();

 private:
  friend class State;
  void takeBack(const GameObjectPtr& object);
  void grow(std::size_t n);

  State* state_;
  Factory factory_;
  rt::Record defaults_;
  std::size_t growBy_;
  std::vector<GameObjectPtr> free_;
  std::vector<GameObjectPtr> inPlay_;
  rt::Signal<const GameObjectPtr&> disposed_;
  TweenKiller killTweens_;
};

// A pool whose objects are of class T.
template <class T>
class Pool : public ObjectPool {
 public:
  Pool(State& state, std::function<std::shared_ptr<T>()> factory, rt::Record defaults = rt::Record::object(),
       std::size_t growBy = 1)
      : ObjectPool(state, [factory] { return GameObjectPtr(factory()); }, std::move(defaults), growBy) {}

  std::shared_ptr<T> get(const rt::Record& params = rt::Record::object()) {
    return std::static_pointer_cast<T>(getObject(params));
  }
};

}  // namespace engine

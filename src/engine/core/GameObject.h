#pragma once
// The engine's plain object: a name, a parameter record whose every key sets
// the property of that name, a kill flag and a per-frame update.
//
// Build objects with GameObject::create<T>(...): it constructs T, applies the
// record's keys through the virtual setProperty chain and then runs init(), the
// class's own work after its properties are known. A constructor may change
// the record before handing it on (a default only when a key is absent, or a
// forced value).
#include <memory>
#include <string>
#include <utility>

#include "engine/physics/Owner.h"
#include "runtime/core/Record.h"
#include "runtime/core/Signal.h"

namespace engine {

class State;
class ObjectPool;

class GameObject : public physics::Owner, public std::enable_shared_from_this<GameObject> {
 public:
  explicit GameObject(std::string name = "", rt::Record params = rt::Record::object());
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  template <class T, class... Args>
  static std::shared_ptr<T> create(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->construct();
    return object;
  }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  // The record as the constructors left it; keys without a property stay here.
  const rt::Record& params() const { return params_; }

  // Re-initialisation: object pools call it with new parameters whenever they
  // hand an object out. The base applies the record's keys (as construction
  // does, which does not call this).
  virtual void initialize(const rt::Record& params);
  // Applies every key of the record as a property, in record order.
  void applyProperties(const rt::Record& params);
  // Sets one property; false when this class has none of that name.
  virtual bool setProperty(const std::string& key, const rt::Record& value);

  virtual double x() const { return x_; }
  virtual void setX(double v) { x_ = v; }
  virtual double y() const { return y_; }
  virtual void setY(double v) { y_ = v; }
  // Degrees, clockwise on screen.
  virtual double rotation() const { return rotation_; }
  virtual void setRotation(double degrees) { rotation_ = degrees; }
  virtual double width() const { return width_; }
  virtual void setWidth(double v) { width_ = v; }
  virtual double height() const { return height_; }
  virtual void setHeight(double v) { height_ = v; }

  // The drawing layer; a higher group is drawn above a lower one.
  unsigned group() const { return group_; }
  void setGroup(unsigned g);
  // Raised with the old group whenever the group changes.
  rt::Signal<unsigned>& groupChanged() { return groupChanged_; }

  // Marked objects leave their state at its next update.
  bool kill() const { return kill_; }
  void setKill(bool on) { kill_ = on; }

  bool updateCallEnabled() const { return updateCallEnabled_; }
  void setUpdateCallEnabled(bool on) { updateCallEnabled_ = on; }

  // The state it is in (null outside one).
  State* state() const { return state_; }
  // True once its removal ran.
  bool removed() const { return removed_; }

  // The per-frame update; dt is the frame time the engine measured.
  virtual void update(double) {}

 protected:
  // The class's own construction work, after its properties are applied.
  virtual void init() {}
  // Runs when a state adds the object (the physics set-up of body objects).
  virtual void addedToState() {}
  // The removal: subclasses do their own part, then call the base.
  virtual void destroy();
  // Object pools: the object leaves play (kept for reuse) and comes back.
  virtual void leavePlay() {}
  virtual void returnToPlay() {}

 private:
  friend class State;
  friend class ObjectPool;
  void construct();
  void runRemoval();

  std::string name_;
  rt::Record params_;
  double x_ = 0, y_ = 0, rotation_ = 0, width_ = 0, height_ = 0;
  unsigned group_ = 0;
  bool kill_ = false;
  bool updateCallEnabled_ = false;
  bool removed_ = false;
  bool everAdded_ = false;
  State* state_ = nullptr;
  // Whether the object is a Physics, found once when a state first holds it (a class never changes).
  signed char physicsKind_ = -1;
  std::weak_ptr<ObjectPool> pool_;
  rt::Signal<unsigned> groupChanged_;
};

using GameObjectPtr = std::shared_ptr<GameObject>;

// Reads a record value as a number, a flag or a text (the fallback when it is
// missing or of another kind).
double toNumber(const rt::Record& v, double fallback = 0);
bool toFlag(const rt::Record& v, bool fallback = false);
std::string toText(const rt::Record& v, const std::string& fallback = "");

}  // namespace engine

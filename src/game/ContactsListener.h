#pragma once
// Where the physics world's interaction notices enter the game: one pre, one
// begin and one end listener on the level's world hand each notice to the
// rules whose two classes match the owners of the two bodies, in either order
// and including subclasses. The level state makes it right after its physics
// world; the contact processor appends the game's rules to it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "engine/physics/Body.h"
#include "engine/physics/Interaction.h"
#include "engine/physics/Owner.h"

namespace engine {
class Physics;
}

namespace game {

// A class named by a rule: matches an owner of that class or of a subclass.
struct ContactType {
  const std::type_info* type = nullptr;
  bool (*test)(const engine::physics::Owner&) = nullptr;

  bool matches(const engine::physics::Owner* owner) const { return owner && test && test(*owner); }
};

template <class T>
ContactType contactType() {
  return {&typeid(T), [](const engine::physics::Owner& owner) { return dynamic_cast<const T*>(&owner) != nullptr; }};
}

// One rule: its two classes and a handler per phase it takes part in.
struct ContactRule {
  using PreHandler = std::function<engine::physics::PreVerdict(const engine::physics::Interaction&)>;
  using Handler = std::function<void(const engine::physics::Interaction&)>;

  ContactType typeA;
  ContactType typeB;
  PreHandler preContact;
  Handler beginContact;
  Handler endContact;
};

// The owners of a record as (A, B), whichever body came first; both null when
// the pair is not an A with a B. For a rule's handler to tell its two sides apart.
template <class A, class B>
std::pair<std::shared_ptr<A>, std::shared_ptr<B>> contactOwners(const engine::physics::Interaction& record) {
  auto first = record.first ? record.first->owner() : nullptr;
  auto second = record.second ? record.second->owner() : nullptr;
  auto a = std::dynamic_pointer_cast<A>(first);
  auto b = std::dynamic_pointer_cast<B>(second);
  if (a && b) return {a, b};
  a = std::dynamic_pointer_cast<A>(second);
  b = std::dynamic_pointer_cast<B>(first);
  if (a && b) return {a, b};
  return {nullptr, nullptr};
}

// The ordered rule list. Rules added while a notice is being handled take part
// from the next notice on; a rule removed meanwhile runs no more, also not
// later in the same notice.
class ContactRules {
 public:
  using RuleId = std::uint64_t;

  RuleId push_back(ContactRule rule);
  void remove(RuleId id);
  // Live rules.
  std::size_t size() const;
  bool empty() const { return size() == 0; }

 private:
  friend class ContactsListener;
  struct Entry {
    RuleId id;
    ContactRule rule;
    bool removed = false;
  };
  void compact();

  // A deque keeps the entries in place while handlers append to it.
  std::deque<Entry> _entries;
  RuleId _nextId = 1;
  int _dispatching = 0;
};

class ContactsListener {
 public:
  // Listens to the world of the engine's current state, which must already
  // hold its physics object; without one it listens to nothing.
  ContactsListener();
  ~ContactsListener();
  ContactsListener(const ContactsListener&) = delete;
  ContactsListener& operator=(const ContactsListener&) = delete;

  ContactRules& typedContactsMap() { return _rules; }
  const ContactRules& typedContactsMap() const { return _rules; }

  void interactionBeginHandler(const engine::physics::Interaction& record);
  void interactionEndHandler(const engine::physics::Interaction& record);
  // The first matching rule with a pre handler decides; with none the
  // interaction acts in this step and is asked about again at the next.
  engine::physics::PreVerdict preContactHandler(const engine::physics::Interaction& record);

  // Removes every listener of the world; from then on no handler runs.
  void destroy();
  bool listening() const { return !_destroyed && _physics.lock() != nullptr; }

 private:
  using Phase = ContactRule::Handler ContactRule::*;
  void dispatch(const engine::physics::Interaction& record, Phase phase);

  ContactRules _rules;
  std::weak_ptr<engine::Physics> _physics;
  bool _destroyed = false;
  std::shared_ptr<char> _alive = std::make_shared<char>(0);
};

}  // namespace game

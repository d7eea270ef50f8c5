/*
 * Forwards the physics world's notices to the game's contact rules. Begin and end notices go
 * through dispatch to the matching rules in list order, while a pre notice is answered by a single
 * rule. Handlers may add or remove rules, or destroy the listener, in the middle of a notice; so
 * remove just marks an entry, compact erases it once no dispatch is running, and the _alive token
 * tells whether the listener still exists.
 */
#include "game/ContactsListener.h"

#include "engine/core/Engine.h"
#include "engine/core/Physics.h"
#include "engine/core/State.h"
#include "engine/physics/Body.h"
#include "runtime/core/Log.h"

namespace game {

using engine::physics::Interaction;
using engine::physics::PreVerdict;

ContactRules::RuleId ContactRules::push_back(ContactRule rule) {
  // Ids count up and are not reused, so removing with an old id does nothing.
  RuleId id = _nextId++;
  _entries.push_back({id, std::move(rule), false});
  return id;
}

void ContactRules::remove(RuleId id) {
  for (auto& entry : _entries)
    if (entry.id == id) entry.removed = true;
  compact();
}

std::size_t ContactRules::size() const {
  std::size_t n = 0;
  for (auto& entry : _entries)
    if (!entry.removed) ++n;
  return n;
}

void ContactRules::compact() {
  // A running handler may belong to a removed entry: drop entries only between notices.
  if (_dispatching > 0) return;
  std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
}

namespace {

bool matches(const ContactRule& rule, const engine::physics::Owner* o1, const engine::physics::Owner* o2) {
  return (rule.typeA.matches(o1) && rule.typeB.matches(o2)) || (rule.typeB.matches(o1) && rule.typeA.matches(o2));
}

}  // namespace

ContactsListener::ContactsListener() {
  auto* engine = engine::Engine::instance();
  engine::State* state = engine ? engine->state() : nullptr;
  engine::Physics* physics = state ? state->physics() : nullptr;
  if (!physics || !physics->hasWorld()) {
    rt::log("ContactsListener: the current state has no physics world");
    return;
  }
  // Held weakly, so the listener does not keep the physics object alive and destroy can tell
  // whether it is still there.
  _physics = std::static_pointer_cast<engine::Physics>(physics->shared_from_this());
  auto& world = physics->world();
  // Each callback carries a weak copy of the token beside the raw this. The token dies with the
  // listener, so a notice that arrives later is dropped before this is used.
  std::weak_ptr<char> alive = _alive;
  world.addPreListener([this, alive](const Interaction& record) {
    return alive.expired() ? PreVerdict::Accept : preContactHandler(record);
  });
  world.addBeginListener([this, alive](const Interaction& record) {
    if (!alive.expired()) interactionBeginHandler(record);
  });
  world.addEndListener([this, alive](const Interaction& record) {
    if (!alive.expired()) interactionEndHandler(record);
  });
}

ContactsListener::~ContactsListener() { destroy(); }

void ContactsListener::interactionBeginHandler(const Interaction& record) {
  dispatch(record, &ContactRule::beginContact);
}

void ContactsListener::interactionEndHandler(const Interaction& record) { dispatch(record, &ContactRule::endContact); }

void ContactsListener::dispatch(const Interaction& record, Phase phase) {
  if (_destroyed) return;
  // Holding both owners for the whole notice keeps the pointers passed to matches valid even if a
  // handler lets go of an object.
  auto o1 = record.first ? record.first->owner() : nullptr;
  auto o2 = record.second ? record.second->owner() : nullptr;
  if (!o1 || !o2) return;
  std::weak_ptr<char> alive = _alive;
  // A counter and not a flag, because a handler may set off a nested notice; entries are erased
  // once the outermost one is done.
  ++_rules._dispatching;
  // Rules appended by a handler wait for the next notice.
  const std::size_t count = _rules._entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Reached by index, since appending to a deque invalidates its iterators but not references to
    // its elements.
    auto& entry = _rules._entries[i];
    const auto& handler = entry.rule.*phase;
    if (entry.removed || !handler || !matches(entry.rule, o1.get(), o2.get())) continue;
    handler(record);
    // A handler may end the level and with it this listener.
    if (alive.expired()) return;
    // After destroy alone the object still exists, so the loop is left by break and the counter is
    // still lowered below.
    if (_destroyed) break;
  }
  --_rules._dispatching;
  _rules.compact();
}

PreVerdict ContactsListener::preContactHandler(const Interaction& record) {
  if (_destroyed) return PreVerdict::Accept;
  auto o1 = record.first ? record.first->owner() : nullptr;
  auto o2 = record.second ? record.second->owner() : nullptr;
  if (!o1 || !o2) return PreVerdict::Accept;
  for (auto& entry : _rules._entries) {
    if (entry.removed || !entry.rule.preContact || !matches(entry.rule, o1.get(), o2.get())) continue;
    // A copy: the handler may remove its own rule.
    ContactRule::PreHandler handler = entry.rule.preContact;
    return handler(record);
  }
  return PreVerdict::Accept;
}

void ContactsListener::destroy() {
  if (_destroyed) return;
  // Set before the listeners go, so a dispatch in progress stops after its current handler. It
  // also makes the destructor's call harmless after an explicit one: a second pass would strip
  // listeners added to the world since.
  _destroyed = true;
  if (auto physics = _physics.lock(); physics && physics->hasWorld()) physics->world().removeAllListeners();
}

}  // namespace game

#pragma once
// The game's contact rules: made by the level state right after its contact
// listener, it appends every rule of the game to that listener's list.
namespace game {

class ContactsListener;

class ContactsProcessor {
 public:
  explicit ContactsProcessor(ContactsListener& listener);

 private:
  ContactsListener& _listener;
};

}  // namespace game

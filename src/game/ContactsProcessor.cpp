#include "game/ContactsProcessor.h"

#include "game/ContactsListener.h"

namespace game {

ContactsProcessor::ContactsProcessor(ContactsListener& listener) : _listener(listener) {}

}  // namespace game

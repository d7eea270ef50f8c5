#pragma once
// The player of the run: medal progress keyed by medal key, each entry
// {"currentCount": 32-bit signed, "isComplete": Boolean}.
#include "runtime/core/Record.h"

namespace game {

class Player {
 public:
  rt::Record achievementsData = rt::Record::object();
};

}  // namespace game

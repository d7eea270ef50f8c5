#pragma once
// The record every portal event carries: its event type, a value, an error id
// (-1: none) and that error's phrase, fixed when the message is made.
#include <string>

#include "api/Value.h"

namespace api {

class TelvassoApiMessage {
 public:
  // `event` is a text, or null when absent.
  explicit TelvassoApiMessage(Value event, Value value = nullptr, double errorId = -1);

  const Value& event() const { return event_; }
  const Value& value() const { return value_; }
  double error_id() const { return errorId_; }
  double error() const { return errorId_; }
  const std::string& message() const { return message_; }

  // Event:..., Error ID:..., Message:"...", Value:...
  std::string toString() const;

 private:
  double errorId_;
  std::string message_;
  Value event_;
  Value value_;
};

}  // namespace api

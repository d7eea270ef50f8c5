/*
 * Builds an event record, looking up the error's phrase once at construction, and renders its
 * fields as one line of text using the conversion rules of Value.
 */
#include "api/TelvassoApiMessage.h"

#include "api/TelvassoApiLocalization.h"

namespace api {

TelvassoApiMessage::TelvassoApiMessage(Value event, Value value, double errorId)
    : errorId_(errorId),
      message_(TelvassoApiLocalization::getTranslationById(errorId)),
      event_(std::move(event)),
      value_(std::move(value)) {}

std::string TelvassoApiMessage::toString() const {
  return "Event:" + event_.toText() + ", Error ID:" + numberToText(errorId_) + ", Message:\"" + message_ +
         "\", Value:" + value_.toText();
}

}  // namespace api

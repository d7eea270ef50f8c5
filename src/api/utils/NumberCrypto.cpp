/*
 * Stores a number as a chain of masked characters and rebuilds it by unmasking and parsing the
 * joined text. Writing goes through setValue, which renders the number and gives its tail to a new
 * Sibling: 42 becomes a node for "4" followed by one for "2".
 */
#include "api/utils/NumberCrypto.h"

#include <cmath>
#include <limits>

#include "api/classes/TelvassoApiGlobal.h"
#include "runtime/core/Runtime.h"

namespace api::utils {

NumberCrypto::NumberCrypto(double value, unsigned startPosition) { setValue(value, startPosition); }

void NumberCrypto::setValue(double value, unsigned startPosition) {
  std::string text = numberToText(value);
  std::uint32_t code = startPosition < text.size() ? static_cast<unsigned char>(text[startPosition]) : 0;
  Fragment = code ^ Encoder;
  if (startPosition + 1 < text.size())
    Sibling = std::make_unique<NumberCrypto>(value, startPosition + 1);
  else
    Sibling.reset();
  // Replaces the old mask with a new random key.
  reencode();
}

void NumberCrypto::reencode() {
  auto key = static_cast<std::uint32_t>(2147483647.0 * rt::Runtime::instance().random().next());
  // Keeps the key below 2147483647 even if the draw reaches 1.
  if (key >= 2147483647u) key = 2147483646u;
  // The old key cancels out, leaving code XOR key, so Encoder must change after this line.
  Fragment = Fragment ^ key ^ Encoder;
  Encoder = key;
}

std::string NumberCrypto::toString() const {
  std::string out(1, static_cast<char>((Fragment ^ Encoder) & 0xFFFF));
  if (Sibling) out += Sibling->toString();
  return out;
}

double NumberCrypto::value() const { return textToNumber(toString()); }

std::string NumberCrypto::crypt_value() const {
  return classes::TelvassoApiGlobal::cryptObj(Value::record({{"value", value()}}));
}

void NumberCrypto::crypt_value(const std::string& packed) {
  Value record = classes::TelvassoApiGlobal::uncryptObj(packed);
  const Value& v = record["value"];
  setValue(v.isUndefined() ? std::numeric_limits<double>::quiet_NaN() : v.toNumber());
}

}  // namespace api::utils

#pragma once
// A number held masked in memory: one node per character of its decimal text,
// each holding its character code XOR a random key of its own, every key drawn
// again on every write. The portal's score type: the holder itself travels to
// the engine.
#include <memory>
#include <string>

#include "api/Value.h"

namespace api::utils {

class NumberCrypto final : public ApiObject {
 public:
  explicit NumberCrypto(double value = 0, unsigned startPosition = 0);
  std::string className() const override { return "api.utils.NumberCrypto"; }

  void setValue(double value = 0, unsigned startPosition = 0);
  double value() const;
  void value(double v) { setValue(v); }
  void addValue(double increment) { setValue(value() + increment); }
  // A fresh key for this node, its character unchanged.
  void reencode();
  std::string toString() const;

  // The packed record {value}; writing unpacks one (PackingError before
  // anything changes when the text is no packing).
  std::string crypt_value() const;
  void crypt_value(const std::string& packed);

  // Inspection for tests: the first node's stored fields and the chain's length.
  std::uint32_t fragment() const { return Fragment; }
  std::uint32_t encoder() const { return Encoder; }
  int nodes() const { return 1 + (Sibling ? Sibling->nodes() : 0); }

 private:
  std::uint32_t Fragment = 0;
  std::unique_ptr<NumberCrypto> Sibling;
  std::uint32_t Encoder = 0;
};

}  // namespace api::utils

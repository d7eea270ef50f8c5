/*
 * Turns a Value tree into bytes and back by two matching recursions, put and Reader::value. Both
 * work on a tag byte followed by the contents, and lists and records carry a count before their
 * items, so no end marker is needed. The tags, the size format and the byte order of numbers must
 * change on both sides together, or bytes already packed can no longer be read. Reader moves one
 * position forward through the input and throws PackingError at the first thing that does not fit.
 */
#include "api/utils/ValueCodec.h"

#include <cstdint>
#include <cstring>

namespace api::utils {

namespace {

enum Tag : char {
  kUndefined = 'u',
  kNull = 'n',
  kTrue = 't',
  kFalse = 'f',
  kNumber = 'd',
  kText = 's',
  kList = 'l',
  kRecord = 'r',
};

// Writes seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
// AC 02. The do loop makes zero take one byte too.
void putSize(std::string& out, std::uint64_t n) {
  do {
    unsigned char b = n & 0x7F;
    n >>= 7;
    if (n) b |= 0x80;
    out += static_cast<char>(b);
  } while (n);
}

void putText(std::string& out, const std::string& s) {
  putSize(out, s.size());
  out += s;
}

// Deeper than a reader accepts (or a list holding itself): written as null.
void put(std::string& out, const Value& v, int depth) {
  if (depth > kMaxPackedDepth) {
    out += kNull;
  } else if (v.isUndefined()) {
    out += kUndefined;
  } else if (v.isBool()) {
    out += v.boolValue() ? kTrue : kFalse;
  } else if (v.isNumber()) {
    out += kNumber;
    double d = v.numberValue();
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    // Shifting the bits out lowest byte first keeps the format the same whatever the machine's own
    // byte order.
    for (int i = 0; i < 8; ++i) out += static_cast<char>((bits >> (8 * i)) & 0xFF);
  } else if (v.isText()) {
    out += kText;
    putText(out, v.textValue());
  } else if (v.isList()) {
    out += kList;
    const List& items = *v.listValue();
    putSize(out, items.size());
    for (auto& item : items) put(out, item, depth + 1);
  } else if (v.isRecord()) {
    out += kRecord;
    const auto& entries = v.recordValue()->entries();
    putSize(out, entries.size());
    for (auto& [k, item] : entries) {
      putText(out, k);
      put(out, item, depth + 1);
    }
  } else {
    out += kNull;
  }
}

// Keeps a reference to the bytes, so they must outlive the reader. pos_ never passes the end,
// which keeps the subtractions from b_.size() from wrapping below zero.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : b_(bytes) {}

  Value value(int depth) {
    if (depth > kMaxPackedDepth) throw PackingError("packed value nested too deeply");
    char tag = byte();
    switch (tag) {
      case kUndefined: return Value();
      case kNull: return Value(nullptr);
      case kTrue: return Value(true);
      case kFalse: return Value(false);
      case kNumber: {
        need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= std::uint64_t(static_cast<unsigned char>(b_[pos_ + i])) << (8 * i);
        pos_ += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return Value(d);
      }
      case kText: return Value(text());
      case kList: {
        std::uint64_t count = size();
        // Every item takes at least one byte: a count past the rest is malformed.
        if (count > b_.size() - pos_) throw PackingError("packed list longer than its bytes");
        List items;
        items.reserve(count);
        for (std::uint64_t i = 0; i < count; ++i) items.push_back(value(depth + 1));
        return Value::list(std::move(items));
      }
      case kRecord: {
        std::uint64_t count = size();
        // An entry takes at least two bytes, one for the key's size and one for the value's tag,
        // so 10 bytes left allow at most 5 entries.
        if (count > (b_.size() - pos_) / 2) throw PackingError("packed record longer than its bytes");
        auto fields = std::make_shared<Fields>();
        for (std::uint64_t i = 0; i < count; ++i) {
          // The key is read in its own statement because both reads move pos_, and C++ does not
          // fix the order in which call arguments are evaluated.
          std::string key = text();
          fields->set(key, value(depth + 1));
        }
        return Value(fields);
      }
      default: throw PackingError("unknown packed value tag");
    }
  }

 private:
  void need(std::size_t n) {
    if (b_.size() - pos_ < n) throw PackingError("packed value cut short");
  }
  char byte() {
    need(1);
    return b_[pos_++];
  }
  std::uint64_t size() {
    std::uint64_t n = 0;
    // Shifts run from 0 to 63, so a size may take ten bytes; a tenth that still asks for more is
    // refused.
    for (int shift = 0; shift < 64; shift += 7) {
      auto b = static_cast<unsigned char>(byte());
      n |= std::uint64_t(b & 0x7F) << shift;
      if (!(b & 0x80)) return n;
    }
    throw PackingError("packed size too long");
  }
  std::string text() {
    std::uint64_t n = size();
    need(n);
    std::string s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }

  const std::string& b_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string encodeValue(const Value& value) {
  std::string out;
  put(out, value, 0);
  return out;
}

// Bytes after the first complete value are neither read nor reported.
Value decodeValue(const std::string& bytes) {
  Reader reader(bytes);
  return reader.value(0);
}

}  // namespace api::utils

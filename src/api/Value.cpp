/*
 * Gives dynamic values the conversions and comparisons of the engine's language. Each operation
 * branches on the kind held in the variant: loose equality falls back to number conversion when
 * two primitives differ in kind, and a list turns into text item by item. numberToText and
 * textToNumber hold the number rules that toText and toNumber rely on. Records keep their fields
 * in a flat vector searched from the front, and failed lookups share one undefined value.
 */
#include "api/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "runtime/core/FloatChars.h"

namespace api {

namespace {
const Value kUndefined;
const std::string kEmpty;
}  // namespace

// The reference points into the vector or at the shared undefined value, so a later set or erase
// on this record can leave it dangling; copy the value before changing the record.
const Value& Fields::get(const std::string& key) const {
  for (auto& [k, v] : entries_)
    if (k == key) return v;
  return kUndefined;
}

bool Fields::has(const std::string& key) const {
  for (auto& e : entries_)
    if (e.first == key) return true;
  return false;
}

void Fields::set(const std::string& key, Value value) {
  for (auto& [k, v] : entries_)
    if (k == key) {
      // Overwriting in place keeps the field's original position, which entries() exposes as the
      // order first written.
      v = std::move(value);
      return;
    }
  entries_.emplace_back(key, std::move(value));
}

void Fields::erase(const std::string& key) {
  std::erase_if(entries_, [&](const auto& e) { return e.first == key; });
}

Value Value::record(std::initializer_list<std::pair<std::string, Value>> fields) {
  auto f = std::make_shared<Fields>();
  // Going through set means a name given twice keeps its first place and takes its last value.
  for (auto& [k, v] : fields) f->set(k, v);
  return Value(f);
}

const std::string& Value::textValue() const { return isText() ? std::get<std::string>(v_) : kEmpty; }

const Value& Value::operator[](const std::string& key) const {
  if (!isRecord()) return kUndefined;
  return std::get<FieldsPtr>(v_)->get(key);
}

bool Value::truth() const {
  if (isNothing()) return false;
  if (isBool()) return std::get<bool>(v_);
  if (isNumber()) {
    double d = std::get<double>(v_);
    return !(d == 0 || std::isnan(d));
  }
  if (isText()) return !std::get<std::string>(v_).empty();
  // Lists, records and objects count as true even when empty.
  return true;
}

double Value::toNumber() const {
  if (isNull()) return 0;
  if (isBool()) return std::get<bool>(v_) ? 1 : 0;
  if (isNumber()) return std::get<double>(v_);
  if (isText()) return textToNumber(std::get<std::string>(v_));
  // Undefined ends here as well, so it becomes NaN while null becomes 0.
  return std::numeric_limits<double>::quiet_NaN();
}

std::string Value::toText() const {
  if (isUndefined()) return "undefined";
  if (isNull()) return "null";
  if (isBool()) return std::get<bool>(v_) ? "true" : "false";
  if (isNumber()) return numberToText(std::get<double>(v_));
  if (isText()) return std::get<std::string>(v_);
  if (isList()) {
    std::string out;
    const List& items = *std::get<ListPtr>(v_);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (i) out += ",";
      // A null or undefined item leaves its place blank but keeps the comma: 1, null, 2 gives
      // "1,,2".
      if (!items[i].isNothing()) out += items[i].toText();
    }
    return out;
  }
  if (isRecord()) return "[object Object]";
  if (isObject()) return "[object " + std::get<std::shared_ptr<ApiObject>>(v_)->className() + "]";
  return "[object DisplayObject]";
}

bool Value::operator==(const Value& other) const {
  // Undefined and null are separate kinds, so they differ here although looseEquals treats them as
  // equal.
  if (v_.index() != other.v_.index()) return false;
  if (isNumber()) return std::get<double>(v_) == std::get<double>(other.v_);  // NaN differs from itself
  return v_ == other.v_;
}

bool Value::looseEquals(const Value& other) const {
  if (isNothing() && other.isNothing()) return true;
  // This must come before the number comparison: null converts to 0 and would otherwise equal 0
  // and false.
  if (isNothing() || other.isNothing()) return false;
  // Two texts compare by their characters, so "1" and "1.0" differ, while the number 1 equals
  // both.
  if (v_.index() == other.v_.index()) return *this == other;
  bool primitive = isBool() || isNumber() || isText();
  bool otherPrimitive = other.isBool() || other.isNumber() || other.isText();
  if (!primitive || !otherPrimitive) return false;
  return toNumber() == other.toNumber();
}

std::string numberToText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (value == 0) return "0";
  char buf[64];
  // The sign is taken off here and put back at the start of out, so the digit handling sees a
  // positive number.
  auto res = rt::toCharsScientific(buf, buf + sizeof buf, std::fabs(value));
  std::string sci(buf, res.ptr);
  auto e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  int exponent = std::atoi(sci.c_str() + e + 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  int k = static_cast<int>(digits.size());
  // For 1234.5 the digits are "12345", k is 5 and the exponent 3, so n is 4 and the point goes
  // after the fourth digit.
  int n = exponent + 1;  // the decimal point's place after the first digit
  std::string out = value < 0 ? "-" : "";
  if (k <= n && n <= 21) {
    // A whole number is padded with zeros up to the point: 1500 has digits "15" and n 4, so two
    // zeros follow.
    out += digits + std::string(n - k, '0');
  } else if (0 < n && n <= 21) {
    out += digits.substr(0, n) + "." + digits.substr(n);
  } else if (-6 < n && n <= 0) {
    // For 0.00015 the digits are "15" and n is -3, so three zeros stand between the point and the
    // digits.
    out += "0." + std::string(-n, '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += "e";
    out += (n - 1 < 0) ? "-" : "+";
    out += std::to_string(std::abs(n - 1));
  }
  return out;
}

double textToNumber(const std::string& text) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto begin = text.find_first_not_of(" \t\n\r\f\v");
  if (begin == std::string::npos) return 0;
  auto end = text.find_last_not_of(" \t\n\r\f\v");
  std::string t = text.substr(begin, end - begin + 1);
  std::string body = t;
  bool negative = false;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body = body.substr(1);
  }
  if (body == "Infinity") return negative ? -std::numeric_limits<double>::infinity()
                                          : std::numeric_limits<double>::infinity();
  // This tests t, which still has its sign, so signed hex is not read here; "-0x10" goes on to the
  // decimal parser and ends as NaN.
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    double v = 0;
    for (std::size_t i = 2; i < t.size(); ++i) {
      char c = t[i];
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return nan;
      v = v * 16 + d;
    }
    return v;
  }
  // A digit or a point must come first, so "--5", "inf" and a lone sign become NaN before the
  // parser sees them.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.')) return nan;
  double v = 0;
  auto res = rt::fromChars(body.data(), body.data() + body.size(), v);
  if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range) return nan;
  // The whole text must be used up; "12px" stops after 12 and gives NaN.
  if (res.ptr != body.data() + body.size()) return nan;
  return negative ? -v : v;
}

}  // namespace api

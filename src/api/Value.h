#pragma once
// The values the portal API and the portal engine exchange: undefined, null,
// truth values, numbers, texts, lists, records and objects (display objects
// and the API's own objects, held by reference), with the truth, number, text
// and loose-equality rules of the engine's language.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace api {

class Value;

// An object of the portal API handed around by reference (the masked number,
// the game information).
class ApiObject {
 public:
  virtual ~ApiObject() = default;
  virtual std::string className() const = 0;
};

using List = std::vector<Value>;
using ListPtr = std::shared_ptr<List>;

// A plain record: named fields in the order first written.
class Fields {
 public:
  // Undefined when absent.
  const Value& get(const std::string& key) const;
  bool has(const std::string& key) const;
  void set(const std::string& key, Value value);
  void erase(const std::string& key);
  std::size_t size() const;  // defined below Value, which must be complete first
  const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, Value>> entries_;
};
using FieldsPtr = std::shared_ptr<Fields>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};

class Value {
 public:
  using Storage = std::variant<Undefined, std::nullptr_t, bool, double, std::string, ListPtr, FieldsPtr,
                               rt::DisplayObjectPtr, std::shared_ptr<ApiObject>>;

  Value() = default;
  Value(std::nullptr_t) : v_(nullptr) {}
  Value(bool b) : v_(b) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(unsigned i) : v_(static_cast<double>(i)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(unsigned long i) : v_(static_cast<double>(i)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned long long i) : v_(static_cast<double>(i)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(ListPtr l) : v_(l ? Storage(std::move(l)) : Storage(nullptr)) {}
  Value(FieldsPtr f) : v_(f ? Storage(std::move(f)) : Storage(nullptr)) {}
  template <typename T>
    requires std::is_base_of_v<rt::DisplayObject, T>
  Value(std::shared_ptr<T> d) : v_(d ? Storage(rt::DisplayObjectPtr(std::move(d))) : Storage(nullptr)) {}
  template <typename T>
    requires std::is_base_of_v<ApiObject, T>
  Value(std::shared_ptr<T> o) : v_(o ? Storage(std::shared_ptr<ApiObject>(std::move(o))) : Storage(nullptr)) {}

  static Value list(List items = {}) { return Value(std::make_shared<List>(std::move(items))); }
  static Value record(std::initializer_list<std::pair<std::string, Value>> fields = {});

  bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
  bool isNull() const { return std::holds_alternative<std::nullptr_t>(v_); }
  // Null or undefined.
  bool isNothing() const { return isUndefined() || isNull(); }
  bool isBool() const { return std::holds_alternative<bool>(v_); }
  bool isNumber() const { return std::holds_alternative<double>(v_); }
  bool isText() const { return std::holds_alternative<std::string>(v_); }
  bool isList() const { return std::holds_alternative<ListPtr>(v_); }
  bool isRecord() const { return std::holds_alternative<FieldsPtr>(v_); }
  bool isDisplayObject() const { return std::holds_alternative<rt::DisplayObjectPtr>(v_); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<ApiObject>>(v_); }

  // The stored kind, or an empty/zero answer for another kind.
  bool boolValue() const { return isBool() && std::get<bool>(v_); }
  double numberValue() const { return isNumber() ? std::get<double>(v_) : 0; }
  const std::string& textValue() const;
  ListPtr listValue() const { return isList() ? std::get<ListPtr>(v_) : nullptr; }
  FieldsPtr recordValue() const { return isRecord() ? std::get<FieldsPtr>(v_) : nullptr; }
  rt::DisplayObjectPtr displayObject() const { return isDisplayObject() ? std::get<rt::DisplayObjectPtr>(v_) : nullptr; }
  template <typename T>
  std::shared_ptr<T> display() const {
    return std::dynamic_pointer_cast<T>(displayObject());
  }
  template <typename T>
  std::shared_ptr<T> object() const {
    return isObject() ? std::dynamic_pointer_cast<T>(std::get<std::shared_ptr<ApiObject>>(v_)) : nullptr;
  }

  // A field of a record (undefined for anything else or a missing field).
  const Value& operator[](const std::string& key) const;

  // false for false, 0, NaN, the empty text, null and undefined; true otherwise.
  bool truth() const;
  // Number conversion: true 1, false and null 0, texts read as decimal (blank 0), else NaN.
  double toNumber() const;
  // Text form: numbers in their shortest decimal form, "null", "undefined",
  // lists joined by ",", "[object Object]" for records.
  std::string toText() const;

  // Loose comparison (1 == "1" == true; null == undefined; objects by identity).
  bool looseEquals(const Value& other) const;
  // Strict comparison: the same kind and value (objects and lists by identity).
  bool operator==(const Value& other) const;

  const Storage& storage() const { return v_; }

 private:
  Storage v_;
};

inline std::size_t Fields::size() const { return entries_.size(); }

// The shortest decimal text that reads back as the same number: plain
// notation from 1e-6 up to below 1e21, exponent notation outside it; "NaN",
// "Infinity", "-Infinity"; negative zero is "0".
std::string numberToText(double value);
// A decimal text (optionally with sign, exponent, "Infinity", "NaN" or hex
// "0x"); surrounding white space is ignored; blank is 0; anything else NaN.
double textToNumber(const std::string& text);

}  // namespace api

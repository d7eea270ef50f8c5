/*
 * Keeps each store as a JSON object in memory, read once when the store is constructed and written
 * back by save(). open() hands out one shared instance per name, so its users see each other's
 * changes before they are saved. A file that parses to anything but an object is renamed aside,
 * and the store starts empty.
 */
#include "runtime/io/LocalStore.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/UserFiles.h"
#include "runtime/io/JsonReader.h"

namespace rt {

namespace {
std::map<std::string, std::shared_ptr<LocalStore>>& opened() {
  static std::map<std::string, std::shared_ptr<LocalStore>> stores;
  return stores;
}
}  // namespace

// Other bytes become % and two hex digits: "a b" gives "a%20b.json". As % is itself escaped, a
// name holding "%20" does not meet that one.
std::string storeFileName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '_' || c == '-' || c == '.')
      out += static_cast<char>(c);
    else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  // An empty name gives "_.json", and a leading dot gets a prefix so the file is not hidden.
  if (out.empty() || out[0] == '.') out = "_" + out;
  return out + ".json";
}

std::shared_ptr<LocalStore> LocalStore::open(const std::string& name) {
  auto& stores = opened();
  auto it = stores.find(name);
  if (it != stores.end()) return it->second;
  auto path = (std::filesystem::path(Runtime::instance().userDir()) / storeFileName(name)).string();
  auto store = std::make_shared<LocalStore>(name, path);
  stores[name] = store;
  return store;
}

// Holders keep their instances; the next open() of a name reads the file anew.
void LocalStore::closeAll() { opened().clear(); }

LocalStore::LocalStore(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
  load();
}

void LocalStore::load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  std::string text, why;
  if (!readFile(path_, text, &why)) {
    log("Store " + name_ + ": cannot read " + path_ + " (" + why + ")");
    return;
  }
  Record parsed = rt::parseJson(text);
  if (!parsed.is_discarded() && parsed.is_object()) {
    data_ = std::move(parsed);
    return;
  }
  // Keep the damaged file for inspection; never overwrite it.
  std::string aside = freeAsideName();
  std::filesystem::rename(path_, aside, ec);
  log("Store " + name_ + ": damaged file moved to " + aside + (ec ? " (failed: " + ec.message() + ")" : "") +
      "; the store starts empty");
}

std::string LocalStore::freeAsideName() const {
  std::error_code ec;
  std::string aside = path_ + ".corrupt";
  // Tries .corrupt, .corrupt1, .corrupt2 and so on, so earlier copies stay. An error in the check
  // counts as a free name and ends the loop.
  for (int i = 1; std::filesystem::exists(aside, ec); ++i) aside = path_ + ".corrupt" + std::to_string(i);
  return aside;
}

std::optional<std::string> LocalStore::keepCopy() {
  std::error_code ec;
  std::string aside = freeAsideName();
  if (!std::filesystem::copy_file(path_, aside, ec)) return std::nullopt;
  return aside;
}

bool LocalStore::has(const std::string& key) const { return data_.contains(key); }

Record LocalStore::get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? Record() : *it;
}

void LocalStore::set(const std::string& key, Record value) { data_[key] = std::move(value); }

void LocalStore::remove(const std::string& key) { data_.erase(key); }

// An empty object, not null: load() would treat a saved null as damage.
void LocalStore::clear() { data_ = Record::object(); }

bool LocalStore::save() {
  std::string error;
  // The replace handler substitutes invalid UTF-8 in strings, where the default would throw.
  if (writeFileAtomically(path_, data_.dump(-1, ' ', false, Record::error_handler_t::replace), &error)) {
    persistUserFiles();
    return true;
  }
  log("Store " + name_ + ": save failed: " + error);
  return false;
}

}  // namespace rt

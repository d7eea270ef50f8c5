#pragma once
// A named key-value store kept as one JSON file in the user folder. Writes are
// kept in memory until `save()`, which replaces the file atomically.
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Record.h"

namespace rt {

class LocalStore {
 public:
  // The store of that name, opened once per run and shared.
  static std::shared_ptr<LocalStore> open(const std::string& name);
  // Forgets every opened store (tests).
  static void closeAll();

  explicit LocalStore(std::string name, std::string path);

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }

  bool has(const std::string& key) const;
  // Null when absent.
  Record get(const std::string& key) const;
  void set(const std::string& key, Record value);
  void remove(const std::string& key);
  void clear();
  const Record& data() const { return data_; }

  // Writes the store; false (with a logged line) when it could not be written.
  bool save();
  // Copies the file as it is on disk beside it (under the name a damaged file
  // is moved to) before a part of it is replaced; the copy's path, or none.
  std::optional<std::string> keepCopy();

 private:
  void load();
  std::string freeAsideName() const;

  std::string name_;
  std::string path_;
  Record data_ = Record::object();
};

// A file name safe on every file system for a store name.
std::string storeFileName(const std::string& name);

}  // namespace rt

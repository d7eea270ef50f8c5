#pragma once
// An exclusive lock on a folder, held while the object lives. The application
// takes one on the user folder so that two instances never write the same saves.
#include <memory>
#include <string>

namespace rt {

class FolderLock {
 public:
  // The lock, or null with the reason in `error`; `inUse` tells a lock held
  // by another holder from a lock file that cannot be opened or locked.
  static std::unique_ptr<FolderLock> acquire(const std::string& folder, bool& inUse, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace rt

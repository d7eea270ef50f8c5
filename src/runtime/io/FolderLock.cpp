/*
 * Takes an exclusive lock on a folder through its .lock file and holds it until the FolderLock
 * object is destroyed.
 */
#include "runtime/io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace rt {

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, bool& inUse, std::string& error) {
  inUse = false;
  std::string path = (std::filesystem::path(folder) / ".lock").string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  // flock belongs to the open file: a second open, even in this process, is refused.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    // Tells a lock held elsewhere, which the caller can treat as a second instance, from a real
    // failure.
    inUse = why == EWOULDBLOCK;
    error = inUse ? "in use by another instance" : "cannot lock " + path + ": " + std::strerror(why);
    return nullptr;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the descriptor releases the lock. The .lock file stays behind, so its presence alone
// does not mean the folder is in use.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace rt

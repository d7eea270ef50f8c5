/*
 * Replaces files in one step and reads whole files up to a size limit. Writing goes to a uniquely
 * named temporary file, which is flushed, renamed over the target and followed by a flush of the
 * folder. Failures before the rename leave the target as it was. Both functions return false on
 * failure and fill in the reason if the caller passed an error string.
 */
#include "runtime/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace rt {

namespace {

// Opens a new file next to `path` under a name no other writer uses; never
// follows a link planted there.
int openUniqueTemp(const std::string& path, std::string& tmp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::random_device random;
    // The temporary file sits in the target's folder because rename() cannot cross filesystems.
    // The process id separates processes and the counter separates calls within one.
    tmp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
          std::to_string(random() % 1000000) + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another attempt; other errors go back with errno set for
    // the caller's message.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& content, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
  };
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // An error here is not reported itself: if the folder is missing, the open below fails and gives
  // the reason.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string tmp;
  int fd = openUniqueTemp(path, tmp);
  if (fd < 0) return fail("cannot create " + tmp);
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return fail("cannot write " + tmp);
    }
    // write() may accept only part of the data: if it takes 4096 of 10000 bytes, the loop goes on
    // with the remaining 5904.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the target's name on
  // incomplete content.
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return fail("cannot flush " + tmp);
  }
  ::close(fd);
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail("cannot replace " + path);
  }
  // The rename is durable only once the folder itself is on disk.
  int dir = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A failure to open or flush the folder does not change the result, since the new content is
  // already in place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool readFile(const std::string& path, std::string& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // Non-blocking so that opening a FIFO does not wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<unsigned long long>(info.st_size) > kMaxReadSize) {
    ::close(fd);
    return fail("larger than " + std::to_string(kMaxReadSize >> 20) + " MB");
  }
  std::string data;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved first because close() may overwrite errno.
      int why = errno;
      ::close(fd);
      return fail(std::strerror(why));
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (data.size() + static_cast<std::size_t>(n) > kMaxReadSize) {
      ::close(fd);
      return fail("larger than " + std::to_string(kMaxReadSize >> 20) + " MB");
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Assigned only after a complete read, so out is untouched on failure.
  out = std::move(data);
  return true;
}

}  // namespace rt

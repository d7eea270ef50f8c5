#pragma once
// Decodes image files on one worker thread, in the order asked. Each result is
// handed to its receiver on the main thread at the start of a later runtime
// frame, and only while the receiver lives; a receiver that cannot wait takes
// its result at once instead (decoded on the main thread when not yet begun).
// Where there are no threads (a web page) the main thread decodes one file a
// frame instead.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"

namespace rt {

struct DecodeResult {
  std::shared_ptr<BitmapData> bitmap;  // null on failure
  std::string error;
};

// Reads and decodes an image file without logging (safe on any thread).
DecodeResult decodeImageFile(const std::string& path);

struct DecodeJob {
  enum class State { Queued, Running, Done, Taken };
  std::string path;
  std::function<void(DecodeResult)> done;  // main thread only
  LifeToken owner;
  State state = State::Queued;
  DecodeResult result;
};

class ImageDecodeQueue {
 public:
  static ImageDecodeQueue& instance();
  ~ImageDecodeQueue();

  // Queues a file; `done` gets the result on the main thread unless `owner` has expired
  // or the result was taken.
  std::shared_ptr<DecodeJob> decode(std::string path, std::function<void(DecodeResult)> done, LifeToken owner);
  // The result now (main thread): waits for the worker, or decodes here when it has not begun.
  DecodeResult take(const std::shared_ptr<DecodeJob>& job);
  // The receiver is gone (main thread): a queued job is not decoded, a result is
  // let go. Safe during the program's exit, after the queue itself has ended.
  static void drop(const std::shared_ptr<DecodeJob>& job);
  // Jobs queued or running (tests).
  std::size_t busy();

 private:
  ImageDecodeQueue() = default;
  void work();
  void decodeNextOnMainThread();
  void finished(const std::shared_ptr<DecodeJob>& job);
  void dropJob(const std::shared_ptr<DecodeJob>& job);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable doneSignal_;
  std::deque<std::shared_ptr<DecodeJob>> queue_;
  std::shared_ptr<DecodeJob> running_;
  std::thread worker_;
  bool stopping_ = false;
  bool stepPosted_ = false;
};

}  // namespace rt

/*
 * Decodes real PNG files on the queue's worker and checks when, where and how often the results
 * arrive. A finished job is only posted; its handler runs on the main thread during
 * runMainThreadPosts(), and only if the owner's lifetime token is still valid. take() is the other
 * way out: it returns the result at once and cancels the later delivery. The queue and the posts
 * are shared by the whole process, so the tests start by running what is left over.
 */
#include "runtime/io/ImageDecodeQueue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "runtime/core/MainThreadPost.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

class ImageDecodeQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("decode-queue-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes a picture of one colour, so that a single pixel is enough to tell which file a result
  // came from.
  std::string picture(const std::string& name, std::uint32_t argb, int w = 8, int h = 6) {
    std::string path = (dir_ / name).string();
    EXPECT_TRUE(BitmapData(w, h, true, argb).savePng(path));
    return path;
  }
  // Until the worker has nothing left; its results are then posted, not yet handed over.
  static void waitForWorker() {
    while (ImageDecodeQueue::instance().busy() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  fs::path dir_;
};

TEST_F(ImageDecodeQueueTest, ResultsReachLiveReceiversOnTheMainThreadAtTheNextFrame) {
  runMainThreadPosts();  // nothing left over from other tests
  const auto main = std::this_thread::get_id();
  struct Case {
    std::string path;
    bool ownerAlive;
    bool delivered;
    bool ok;
  };
  // Two owners: one lives to the end, the other ends after the jobs are queued but before any
  // handler can run.
  Lifetime alive, gone;
  std::vector<Case> cases = {
      {picture("a.png", 0xFF102030), true, true, true},
      {picture("b.png", 0xFF405060), false, false, true},  // the receiver was disposed meanwhile
      {(dir_ / "missing.png").string(), true, true, false},
  };
  std::vector<int> calls(cases.size(), 0);
  std::vector<DecodeResult> results(cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    ImageDecodeQueue::instance().decode(
        cases[i].path,
        [&, i, main](DecodeResult r) {
          EXPECT_EQ(std::this_thread::get_id(), main);
          ++calls[i];
          results[i] = std::move(r);
        },
        cases[i].ownerAlive ? alive.token() : gone.token());
  // The picture may be decoded by now or not. Either way the owner is gone when the posts run, and
  // that must be enough to suppress the handler.
  gone.end();
  waitForWorker();
  for (int c : calls) EXPECT_EQ(c, 0);  // decoded, but nothing is handed over outside a frame
  runMainThreadPosts();
  // The second run shows that a result is handed over once and not again on the next frame.
  runMainThreadPosts();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(calls[i], cases[i].delivered ? 1 : 0);
    if (!cases[i].delivered) continue;
    // A result has either a bitmap or an error text. A missing file still reaches its handler,
    // with the error.
    EXPECT_EQ(results[i].bitmap != nullptr, cases[i].ok);
    EXPECT_EQ(results[i].error.empty(), cases[i].ok);
  }
  ASSERT_TRUE(results[0].bitmap);
  EXPECT_EQ(results[0].bitmap->width(), 8);
  EXPECT_EQ(results[0].bitmap->getPixel32(3, 3), 0xFF102030u);
}

TEST_F(ImageDecodeQueueTest, TakingAResultNowEndsItsLaterDelivery) {
  runMainThreadPosts();
  Lifetime owner;
  std::vector<std::string> paths;
  // The pictures differ only in the blue byte: number 3 has the colour 0xFF000003.
  for (int i = 0; i < 6; ++i) paths.push_back(picture("p" + std::to_string(i) + ".png", 0xFF000000u + i, 64, 64));
  int delivered = 0;
  std::vector<std::shared_ptr<DecodeJob>> jobs;
  for (auto& p : paths) jobs.push_back(ImageDecodeQueue::instance().decode(p, [&](DecodeResult) { ++delivered; },
                                                                             owner.token()));
  // Taken while queued, running or done: each gives its own picture once.
  for (int i = 5; i >= 0; --i) {
    // The last job is taken first, while the worker starts at the other end, so the calls are
    // likely to meet jobs in different states. The colour proves that each job gives its own
    // picture, whatever its state.
    DecodeResult r = ImageDecodeQueue::instance().take(jobs[i]);
    ASSERT_TRUE(r.bitmap) << r.error;
    EXPECT_EQ(r.bitmap->getPixel32(1, 1), 0xFF000000u + i);
  }
  waitForWorker();
  runMainThreadPosts();
  // The owner is still alive, so it is take() that kept the handlers from running.
  EXPECT_EQ(delivered, 0);
  // A result can be taken once; the second time there is no bitmap.
  EXPECT_FALSE(ImageDecodeQueue::instance().take(jobs[0]).bitmap);
}

}  // namespace
}  // namespace rt

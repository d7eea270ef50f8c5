#include "runtime/io/ImageDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include "runtime/core/MainThreadPost.h"
#include "runtime/io/AtomicFile.h"
#include "runtime/io/ImageDecoder.h"

namespace rt {

DecodeResult decodeImageFile(const std::string& path) {
  DecodeResult out;
  std::string bytes;
  SurfacePtr surface;
  if (readFile(path, bytes, &out.error)) surface = loadImage(bytes, &out.error);
  if (!surface) return out;
  bytes = std::string();
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    out.bitmap = BitmapData::fromSurface(surface.get());  // palette pictures go through a surface
    if (!out.bitmap) out.error = std::string("cannot convert the pixels: ") + SDL_GetError();
    return out;
  }
  // Converted straight into the bitmap: one pass, and no third copy of the picture.
  auto bitmap = std::make_shared<BitmapData>(surface->w, surface->h, true, 0);
  SDL_LockSurface(surface.get());
  int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                                 SDL_PIXELFORMAT_ARGB8888, bitmap->data(), bitmap->pitchBytes());
  SDL_UnlockSurface(surface.get());
  if (failed) {
    out.error = std::string("cannot convert the pixels: ") + SDL_GetError();
    return out;
  }
  out.bitmap = std::move(bitmap);
  return out;
}

namespace {
// Set once the queue has ended at exit; textures let go after it must not reach it.
bool queueEnded = false;

// Hands a decoded result to its receiver (main thread), unless it was taken or the receiver is gone.
void deliver(const std::shared_ptr<DecodeJob>& job) {
  if (job->state != DecodeJob::State::Done || job->owner.expired()) return;
  job->state = DecodeJob::State::Taken;
  auto done = std::move(job->done);
  DecodeResult result = std::move(job->result);
  if (done) done(std::move(result));
}
}  // namespace

ImageDecodeQueue& ImageDecodeQueue::instance() {
  static ImageDecodeQueue queue;
  return queue;
}

ImageDecodeQueue::~ImageDecodeQueue() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  queueEnded = true;
}

std::shared_ptr<DecodeJob> ImageDecodeQueue::decode(std::string path, std::function<void(DecodeResult)> done,
                                                    LifeToken owner) {
  auto job = std::make_shared<DecodeJob>();
  job->path = std::move(path);
  job->done = std::move(done);
  job->owner = std::move(owner);
  {
    std::lock_guard<std::mutex> hold(mutex_);
    queue_.push_back(job);
#ifdef __EMSCRIPTEN__
    if (!stepPosted_) {
      stepPosted_ = true;
      IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
      postToMainThread([this] { decodeNextOnMainThread(); });
    }
#else
    if (!worker_.joinable()) {
      // The decoders' one-time set-up happens here, not on two threads at once.
      IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
      worker_ = std::thread([this] {
        work();
        SDL_TLSCleanup();  // SDL keeps this thread's error text, which it frees only for its own threads
      });
    }
#endif
  }
  wake_.notify_one();
  return job;
}

void ImageDecodeQueue::work() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    wake_.wait(hold, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<DecodeJob> job = queue_.front();
    queue_.pop_front();
    job->state = DecodeJob::State::Running;
    running_ = job;
    hold.unlock();
    DecodeResult result = decodeImageFile(job->path);
    hold.lock();
    running_.reset();
    if (stopping_) return;  // the program ends: nothing is handed over any more
    job->result = std::move(result);
    job->state = DecodeJob::State::Done;
    doneSignal_.notify_all();
    finished(job);
  }
}

void ImageDecodeQueue::decodeNextOnMainThread() {
  stepPosted_ = false;
  if (stopping_ || queue_.empty()) return;
  std::shared_ptr<DecodeJob> job = queue_.front();
  queue_.pop_front();
  job->result = decodeImageFile(job->path);
  job->state = DecodeJob::State::Done;
  if (!queue_.empty()) {
    stepPosted_ = true;
    postToMainThread([this] { decodeNextOnMainThread(); });  // the next file on the next frame
  }
  deliver(job);
}

void ImageDecodeQueue::finished(const std::shared_ptr<DecodeJob>& job) {
  // The main thread hands it over; a job taken meanwhile is skipped there.
  postToMainThread([job] { deliver(job); });
}

DecodeResult ImageDecodeQueue::take(const std::shared_ptr<DecodeJob>& job) {
  if (!job) return {};
  std::unique_lock<std::mutex> hold(mutex_);
  if (job->state == DecodeJob::State::Queued) {
    std::erase(queue_, job);
    job->state = DecodeJob::State::Taken;
    hold.unlock();
    return decodeImageFile(job->path);
  }
  doneSignal_.wait(hold, [&] { return job->state != DecodeJob::State::Running; });
  if (job->state == DecodeJob::State::Taken) return {nullptr, "the result was handed over already"};
  job->state = DecodeJob::State::Taken;
  job->done = nullptr;
  return std::move(job->result);
}

void ImageDecodeQueue::drop(const std::shared_ptr<DecodeJob>& job) {
  if (job && !queueEnded) instance().dropJob(job);
}

void ImageDecodeQueue::dropJob(const std::shared_ptr<DecodeJob>& job) {
  std::lock_guard<std::mutex> hold(mutex_);
  if (job->state == DecodeJob::State::Queued) std::erase(queue_, job);
  if (job->state != DecodeJob::State::Running) {
    job->state = DecodeJob::State::Taken;
    job->result = {};
    job->done = nullptr;
  }
}

std::size_t ImageDecodeQueue::busy() {
  std::lock_guard<std::mutex> hold(mutex_);
  return queue_.size() + (running_ ? 1 : 0);
}

}  // namespace rt

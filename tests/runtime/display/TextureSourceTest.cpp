/*
 * Follows a picture file from its header to the screen. fromImageFile() gives a texture with its
 * size at once while a worker decodes the pixels; they reach the device either through a posted
 * delivery or, when the texture is drawn earlier, by decoding on the spot. After the upload the
 * copy in memory is dropped unless the caller asked to keep it, and a lost device makes the source
 * read its file again. The tests tell these paths apart by choosing whether settle() or drawn()
 * comes first, and by deleting or changing the file in between.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/MainThreadPost.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Image.h"
#include "runtime/display/Texture.h"
#include "runtime/display/TextureSource.h"
#include "runtime/io/ImageDecodeQueue.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SdlRenderBackend.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Gives each test a green 20 x 20 page on disk and a renderer of the same size that draws to a
// surface, so no window is needed.
class FileTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::reset();
    // Posts left by an earlier test would otherwise run inside this one's settle().
    runMainThreadPosts();
    dir_ = fs::temp_directory_path() / ("file-texture-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    path_ = (dir_ / "page.png").string();
    writePage(0xFF00FF00);
    renderer_ = std::make_unique<Renderer>(SdlRenderBackend::forSurface(20, 20), 20, 20);
  }
  void TearDown() override {
    renderer_.reset();
    fs::remove_all(dir_);
  }
  void writePage(std::uint32_t argb) { ASSERT_TRUE(BitmapData(20, 20, true, argb).savePng(path_)); }
  // Waits for the worker first and runs the posts afterwards. In the other order a result finished
  // in between would stay undelivered and the checks after it would depend on timing.
  static void settle() {
    while (ImageDecodeQueue::instance().busy() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    runMainThreadPosts();
  }
  // Puts the texture alone on the stage and reads back a pixel inside the page. Opaque black is
  // the empty stage, so that colour means nothing was drawn.
  std::uint32_t drawn(const TexturePtr& texture) {
    renderer_->stage().removeChildren();
    renderer_->stage().addChild(std::make_shared<Image>(texture));
    return renderer_->screenshot()->getPixel32(3, 3);
  }

  fs::path dir_;
  std::string path_;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(FileTextureTest, IsSizedAtOnceAndDrawsRightBeforeItsPixelsArrive) {
  auto texture = Texture::fromImageFile(path_);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 20);
  EXPECT_EQ(texture->height(), 20);
  // Drawn in the same frame: the picture is decoded now rather than skipped.
  EXPECT_EQ(drawn(texture), 0xFF00FF00u);
  EXPECT_FALSE(texture->source()->hasPixels());  // the device holds it; no second copy
  // The worker's delivery may come after the picture has been drawn already; it must not bring the
  // copy back.
  settle();
  EXPECT_FALSE(texture->source()->hasPixels());
  EXPECT_EQ(drawn(texture), 0xFF00FF00u);
}

TEST_F(FileTextureTest, PixelsDeliveredLaterGoToTheDeviceAndTheCopyIsDropped) {
  auto texture = Texture::fromImageFile(path_);
  ASSERT_TRUE(texture);
  // Delivery happens before anything is drawn, so the upload can't come from the drawing path.
  settle();
  EXPECT_FALSE(texture->source()->hasPixels());
  // Drawn from the upload made at delivery: the file is no longer read.
  fs::remove(path_);
  EXPECT_EQ(drawn(texture), 0xFF00FF00u);
}

TEST_F(FileTextureTest, KeptPixelsStayForCodeThatDrawsFromThem) {
  // The last argument asks for the pixels to be kept; the 1 before it is the scale.
  auto texture = Texture::fromImageFile(path_, 1, true);
  ASSERT_TRUE(texture);
  EXPECT_EQ(drawn(texture), 0xFF00FF00u);
  EXPECT_TRUE(texture->source()->hasPixels());
}

TEST_F(FileTextureTest, ADisposedOrDroppedReceiverGetsNothing) {
  auto disposed = Texture::fromImageFile(path_);
  auto dropped = Texture::fromImageFile(path_);
  ASSERT_TRUE(disposed && dropped);
  // A weak reference shows whether the pending decode keeps the source alive. It must not: the
  // source is gone as soon as its texture is.
  std::weak_ptr<TextureSource> droppedSource = dropped->source();
  // Both receivers end before settle(), so no result has been handed over yet.
  disposed->dispose();
  dropped.reset();
  EXPECT_TRUE(droppedSource.expired());
  settle();
  EXPECT_FALSE(disposed->source()->hasPixels());
  // Asking for the pixels directly does not decode the file either once the texture is disposed.
  EXPECT_FALSE(disposed->source()->pixels());
  EXPECT_EQ(drawn(disposed), 0xFF000000u);  // nothing drawn over the black stage
}

TEST_F(FileTextureTest, ALostDeviceUploadsAgainFromTheFile) {
  auto texture = Texture::fromImageFile(path_);
  ASSERT_TRUE(texture);
  settle();
  EXPECT_EQ(drawn(texture), 0xFF00FF00u);
  // A changed file shows that the new upload reads it again.
  writePage(0xFFFF0000);
  // A made-up event stands for the device loss; SDL sends this type when the textures on the
  // device are gone and must be created again.
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  renderer_->handleSdlEvent(e);
  // Green here would mean that the old upload is still in use.
  EXPECT_EQ(drawn(texture), 0xFFFF0000u);
  EXPECT_FALSE(texture->source()->hasPixels());
}

TEST_F(FileTextureTest, AnUnreadableFileIsReportedAndDrawsNothing) {
  Log::instance().setCapture(true);
  Log::instance().clearCaptured();
  std::ofstream(dir_ / "text.png") << "no picture";
  // The size is read from the header straight away, so a file without one, or no file, fails in
  // the call itself and gives no texture.
  EXPECT_FALSE(Texture::fromImageFile((dir_ / "text.png").string()));
  EXPECT_FALSE(Texture::fromImageFile((dir_ / "none.png").string()));
  EXPECT_TRUE(Log::instance().contains("text.png' could not be read"));
  EXPECT_TRUE(Log::instance().contains("none.png' could not be read"));
  // A picture cut short after its header fails when decoded.
  std::string bytes;
  {
    std::ifstream in(path_, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // 40 bytes hold the 8-byte PNG signature and the whole 25-byte header chunk, 33 in all, then
  // break off inside the next chunk. The size can be read but the picture can't be decoded.
  std::ofstream(dir_ / "short.png", std::ios::binary) << bytes.substr(0, 40);
  auto shortened = Texture::fromImageFile((dir_ / "short.png").string());
  ASSERT_TRUE(shortened);
  // Drawing before settle() makes this thread meet the failure; it leaves the stage black and does
  // not throw.
  EXPECT_EQ(drawn(shortened), 0xFF000000u);
  EXPECT_TRUE(Log::instance().contains("short.png' could not be read"));
  // The same failure met by the worker is reported when it is handed over.
  std::ofstream(dir_ / "later.png", std::ios::binary) << bytes.substr(0, 40);
  auto later = Texture::fromImageFile((dir_ / "later.png").string());
  ASSERT_TRUE(later);
  // This texture has not been drawn, so the report can come only from the worker's result.
  settle();
  EXPECT_TRUE(Log::instance().contains("later.png' could not be read"));
  EXPECT_EQ(drawn(later), 0xFF000000u);
  Log::instance().setCapture(false);
}

}  // namespace
}  // namespace rt

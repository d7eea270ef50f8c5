/*
 * Loads files and addresses through the same set of functions and checks the promises made to
 * their handlers: a handler is called once, on a later frame, whether the load succeeds or fails.
 * Frames are run by hand, so a test can look at the state between the request and the arrival.
 * Data paths are resolved against the data folder and may not leave it. The XML loader adds
 * parsing on top, and an address goes to the HTTP client instead of the disk.
 */
#include "runtime/io/Loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "runtime/core/Log.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/DataPath.h"
#include "runtime/io/XmlLoader.h"
#include "runtime/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

namespace fs = std::filesystem;

namespace {

// Records the last result and the number of calls, so that a missing delivery and a repeated one
// both show.
struct Got {
  rt::LoadResult result;
  int calls = 0;
};

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Runtime::reset();
    rt::Log::instance().setCapture(true);
    // Keeps the expected errors out of the test output; the capture turned on above still collects
    // them.
    rt::Log::instance().setSink([](const std::string&) {});
    dir = fs::temp_directory_path() / ("loader-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data" / "sub");
    // The first three bytes are the UTF-8 byte order mark.
    write("data/a.txt", "\xEF\xBB\xBFhello");
    write("data/sub/pack.xml", "<packs><pack><id>0</id></pack></packs>");
    write("data/sub/broken.xml", "<packs><pack></packs>");
    // Lies beside the data folder, so "../secret.txt" names a file that exists and can fail only
    // because of its path.
    write("secret.txt", "outside");
    // Comes after the reset, which would otherwise discard it.
    rt::Runtime::instance().setDataDir((dir / "data").string());
  }
  void TearDown() override {
    rt::Log::instance().setSink(nullptr);
    fs::remove_all(dir);
  }
  void write(const std::string& name, const std::string& content) { std::ofstream(dir / name) << content; }
  // The handler keeps a reference, so the Got must live until the last frame in which it can be
  // called.
  rt::LoadHandler into(Got& g) {
    return [&g](const rt::LoadResult& r) {
      g.result = r;
      ++g.calls;
    };
  }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) rt::Runtime::instance().runFrame(1.0 / 30);
  }
  fs::path dir;
};

TEST_F(LoaderTest, DataPathsStayInsideTheDataFolder) {
  const std::string data = (dir / "data").string();
  EXPECT_EQ(rt::resolveDataPath("a.txt"), data + "/a.txt");
  EXPECT_EQ(rt::resolveDataPath("sub/pack.xml"), data + "/sub/pack.xml");
  // Single dots and doubled slashes are removed, so that one file has one spelling.
  EXPECT_EQ(rt::resolveDataPath("./sub//pack.xml"), data + "/sub/pack.xml");
  // The folder itself is no valid answer, which rules out "", "." and "sub/..". The others are
  // steps up, absolute paths, backslashes and a path with a scheme.
  for (const char* bad : {"", ".", "./", "../secret.txt", "sub/../../secret.txt", "sub/..", "/etc/passwd",
                          "C:\\game\\a.txt", "sub\\..\\..\\secret.txt", "app:/a.txt"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(rt::resolveDataPath(bad).has_value());
  }
}

TEST_F(LoaderTest, ADataFileArrivesOnceOnTheNextFrame) {
  Got g;
  rt::loadDataFile("sub/pack.xml", into(g));
  EXPECT_EQ(g.calls, 0) << "never inside the call";
  runFrames(1);
  EXPECT_EQ(g.calls, 1);
  EXPECT_TRUE(g.result.ok);
  EXPECT_EQ(g.result.data, "<packs><pack><id>0</id></pack></packs>");
  EXPECT_EQ(g.result.address, (dir / "data" / "sub" / "pack.xml").string());
  // More frames show that the request is finished after its first delivery.
  runFrames(3);
  EXPECT_EQ(g.calls, 1);
}

TEST_F(LoaderTest, AMissingOrEscapingFileFailsOnceOnALaterFrame) {
  // One name that does not exist and two that are not allowed. To the caller they look alike: no
  // exception, no call inside loadBytes(), one result with an error and no data.
  for (const char* path : {"no-such-file.png", "../secret.txt", "/etc/hostname"}) {
    SCOPED_TRACE(path);
    Got g;
    rt::loadBytes(path, into(g));
    EXPECT_EQ(g.calls, 0);
    runFrames(3);
    EXPECT_EQ(g.calls, 1);
    EXPECT_FALSE(g.result.ok);
    EXPECT_TRUE(g.result.data.empty());
    EXPECT_FALSE(g.result.error.empty());
  }
}

TEST_F(LoaderTest, ALoadRequestedInsideAFrameArrivesOnTheFollowingFrame) {
  // The frame listener runs before the native delays of the same frame.
  Got g;
  std::uint64_t requestedIn = 0, arrivedIn = 0;
  // Makes the request from within a running frame. Since that frame's delays are still to come, a
  // load put among them without care would arrive in the same frame.
  rt::Runtime::instance().nativeEnterFrame().addOnce([&] {
    requestedIn = rt::Runtime::instance().nativeFrames();
    rt::loadDataFile("a.txt", [&](const rt::LoadResult& r) {
      arrivedIn = rt::Runtime::instance().nativeFrames();
      into(g)(r);
    });
  });
  runFrames(1);
  EXPECT_EQ(g.calls, 0);
  runFrames(1);
  EXPECT_EQ(g.calls, 1);
  // Comparing frame numbers pins the delivery to the very next frame, which counting calls alone
  // would not.
  EXPECT_EQ(arrivedIn, requestedIn + 1);
}

TEST_F(LoaderTest, TextDropsTheByteOrderMarkAndBytesKeepIt) {
  Got text, bytes;
  rt::loadText("a.txt", into(text));
  rt::loadBytes("a.txt", into(bytes));
  // One frame delivers both requests; they don't queue up for a frame each.
  runFrames(1);
  EXPECT_EQ(text.result.data, "hello");
  EXPECT_EQ(bytes.result.data, "\xEF\xBB\xBFhello");
}

TEST_F(LoaderTest, XmlIsParsedOrNull) {
  struct Case {
    const char* path;
    bool parsed;
    const char* error;
  };
  const Case cases[] = {
      {"sub/pack.xml", true, ""},
      {"sub/broken.xml", false, "not well-formed XML"},
      {"sub/none.xml", false, "cannot read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int calls = 0;
    std::string id, error;
    bool parsed = false;
    // A document that is null marks the failure, and the error tells a file that can't be read
    // from one that can't be parsed.
    rt::loadXml(c.path, [&](const rt::XmlLoadResult& r) {
      ++calls;
      parsed = r.document != nullptr;
      if (parsed) id = r.document->child("packs").child("pack").child_value("id");
      error = r.error;
    });
    // Two frames, so that a second call of the handler would be counted.
    runFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parsed, c.parsed);
    if (c.parsed) {
      EXPECT_EQ(id, "0");
    } else {
      // Only part of the message is compared, as the rest may carry details of the case.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

TEST_F(LoaderTest, AThrowingHandlerIsLoggedAndTheOthersStillArrive) {
  Got after;
  // Queued first, so its exception is thrown before the second handler has had its turn. It must
  // not leave runFrame() or stop the rest.
  rt::loadDataFile("a.txt", [](const rt::LoadResult&) { throw std::runtime_error("handler broke"); });
  rt::loadDataFile("a.txt", into(after));
  runFrames(1);
  EXPECT_EQ(after.calls, 1);
  EXPECT_TRUE(rt::Log::instance().contains("handler broke"));
}

TEST_F(LoaderTest, AHandlerOfAGoneOwnerIsSkipped) {
  Got g;
  {
    rt::Lifetime owner;
    // The owner ends with the block, after the request but before any frame, so the token is no
    // longer valid at delivery.
    rt::loadDataFile("a.txt", into(g), owner.token());
  }
  runFrames(2);
  EXPECT_EQ(g.calls, 0);
}

TEST_F(LoaderTest, AnAddressGoesThroughTheHttpClient) {
  testsupport::LoopbackHttpServer server;
  server.route("/more_games.xml", {200, "<games><game/></games>"});
  rt::HttpSettings settings;
  // Plain HTTP to the own machine has to be allowed explicitly for the test server.
  settings.allowLoopbackHttp = true;
  rt::HttpClient::shared().setSettings(settings);
  int calls = 0;
  bool parsed = false;
  rt::loadXml(server.url("/more_games.xml"), [&](const rt::XmlLoadResult& r) {
    ++calls;
    // The document is tested first, since it is null when the request fails.
    parsed = r.document && r.document->child("games").child("game");
  });
  // The answer comes over a real connection, so the number of frames is not known beforehand. The
  // deadline turns a lost answer into a failed check instead of an endless loop.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (calls == 0 && std::chrono::steady_clock::now() < end) {
    // Frames have to keep running while waiting, because the handler is called from within one.
    runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(parsed);
}

}  // namespace

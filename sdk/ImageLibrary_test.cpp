/*
 * Runs picture loads from start to finish against a loopback HTTP server and checks what the image
 * shows, what lands in the cache and which callbacks come. A test makes an image, builds a request
 * that counts its answers in an Outcome, calls Load and steps the harness until an answer comes or
 * a limit is reached. Answers need frames to be stepped, because transfers are pumped from the
 * frame loop. The cache limit and the headless setting are static and outlive a test, so the
 * fixture sets them again around each one.
 */
#include "sdk/ImageLibrary.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/Image.hpp"
#include "sdk/testing/LoopbackHttpServer.hpp"

namespace sdk {
namespace {

// Encodes a one-colour picture in memory, so a test can serve or store a valid file whose size it
// knows.
std::string Png(int width, int height, engine::Color colour) {
    auto bytes = engine::Texture2D(width, height, colour).EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

// Counters rather than flags, so an answer given twice shows up as 2.
struct Outcome {
    int loaded = 0, errors = 0;
    std::string why;
};

class ImageLibraryTest : public ::testing::Test {
  protected:
    ImageLibraryTest() {
        // Setting this for every test also undoes the windowed mode that the destroyed-image test
        // leaves behind.
        engine::Application::SetHeadless(true);
        placeholder->name = "placeholder";
        placeholder->texture = std::make_shared<engine::Texture2D>(2, 2, engine::Color::White());
    }
    // Without this the small limit of the eviction test would also rule the tests run after it in
    // the same process.
    ~ImageLibraryTest() override { ImageLibrary::SetCacheLimit(ImageLibrary::kDefaultCacheLimit); }

    engine::Image* NewImage() { return engine::GameObject::Create("Picture")->AddComponent<engine::Image>(); }

    // The callbacks hold a reference to `outcome`, so it must live until the request is answered
    // or dropped. The default fade of 0 shows the picture at once.
    ImageLibrary::Request Counting(Outcome& outcome, float fade = 0) {
        return {.fadeTime = fade,
                .errorPlaceholder = placeholder,
                .onLoaded = [&outcome] { ++outcome.loaded; },
                .onError =
                    [&outcome](const std::string& why) {
                        ++outcome.errors;
                        outcome.why = why;
                    }};
    }

    // Members are destroyed in reverse order, so the server goes before the harness.
    engine::test::Harness h;
    test::LoopbackHttpServer server;
    std::shared_ptr<engine::Sprite> placeholder = std::make_shared<engine::Sprite>();
};

TEST_F(ImageLibraryTest, ALoadedPictureIsShownCachedAndReportedOnceOnTheMainThread) {
    server.Set("/icon.png", {.body = Png(8, 4, engine::Color::Hex(0x34C759))});
    auto* image = NewImage();
    Outcome outcome;
    ImageLibrary::Load(server.Url("/icon.png"), image, Counting(outcome));
    EXPECT_EQ(outcome.loaded, 0);  // never inside the call
    ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 2));
    // Extra frames give a wrongly repeated callback the chance to arrive before the counts are
    // read.
    h.Step(3);
    EXPECT_EQ(outcome.loaded, 1);
    EXPECT_EQ(outcome.errors, 0);
    ASSERT_TRUE(image->sprite());
    // Width and height differ, so swapped dimensions would be noticed.
    EXPECT_EQ(image->sprite()->Size(), engine::Vec2(8, 4));
    EXPECT_TRUE(engine::Files::IsFile(ImageLibrary::CachePathOf(server.Url("/icon.png"))));
    EXPECT_EQ(ImageLibrary::pending(), 0u);
}

TEST_F(ImageLibraryTest, ACachedPictureIsShownWithoutAskingTheServer) {
    std::string url = server.Url("/cached.png");
    // The folder is made by hand because the file is planted directly, not stored by a load. The
    // server gets no reply for this path, so only the planted file can supply the picture.
    engine::Files::CreateDirectory(ImageLibrary::cacheFolder());
    engine::Files::WriteText(ImageLibrary::CachePathOf(url), Png(3, 3, engine::Color::Hex(0xFF4F9A)));
    auto* image = NewImage();
    Outcome outcome;
    ImageLibrary::Load(url, image, Counting(outcome));
    ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 1));
    EXPECT_EQ(server.RequestsOf("/cached.png"), 0);
    EXPECT_EQ(image->sprite()->Size(), engine::Vec2(3, 3));
}

TEST_F(ImageLibraryTest, ADamagedCacheFileIsThrownAwayAndThePictureFetchedAgain) {
    std::string url = server.Url("/damaged.png");
    server.Set("/damaged.png", {.body = Png(5, 5, engine::Color::Hex(0x007AFF))});
    std::string path = ImageLibrary::CachePathOf(url);
    engine::Files::CreateDirectory(ImageLibrary::cacheFolder());
    // A PNG opens with an 8-byte signature and a 25-byte header chunk, 33 bytes in all, so a cut
    // at 30 ends inside that chunk and the file cannot be decoded.
    std::string truncated = Png(5, 5, engine::Color::Hex(0x007AFF)).substr(0, 30);
    engine::Files::WriteText(path, truncated);
    auto* image = NewImage();
    Outcome outcome;
    ImageLibrary::Load(url, image, Counting(outcome));
    ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 2));
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(server.RequestsOf("/damaged.png"), 1);
    EXPECT_TRUE(h.log.Contains("[ImageLibrary] A damaged cached picture was thrown away"));
    // A size above the 30 planted bytes shows that the fetched picture replaced the damaged file.
    EXPECT_GT(engine::Files::SizeOf(path), truncated.size());
}

TEST_F(ImageLibraryTest, AMissShowsThePlaceholderReportsTheErrorAndStillCountsAsLoaded) {
    struct Case {
        const char* path;
        test::LoopbackHttpServer::Reply reply;
    };
    // The second reply has a good status but no picture in it, so a success status alone must not
    // count as a loaded picture.
    for (const Case& c : {Case{"/missing.png", {404, "gone", "text/plain"}},
                          Case{"/notapicture.png", {200, "<html>hello</html>", "text/html"}}}) {
        SCOPED_TRACE(c.path);
        server.Set(c.path, c.reply);
        auto* image = NewImage();
        Outcome outcome;
        ImageLibrary::Load(server.Url(c.path), image, Counting(outcome));
        ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 2));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_FALSE(outcome.why.empty());
        // Compares the shared pointers: the image must hold the very sprite the request gave.
        EXPECT_EQ(image->sprite(), placeholder);
        EXPECT_FALSE(engine::Files::Exists(ImageLibrary::CachePathOf(server.Url(c.path))));
    }
}

TEST_F(ImageLibraryTest, OnlyHttpAndHttpsAddressesAreFetched) {
    // Three other schemes, an empty text, an address without a host and one with a space.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/icon.png", "javascript:alert(1)", "",
                            "http://", "https://host/a b.png"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(ImageLibrary::IsFetchable(url));
        Outcome outcome;
        // A refused address is still answered through the callbacks, so a caller needs no separate
        // check before Load.
        ImageLibrary::Load(url, NewImage(), Counting(outcome));
        h.Step(2);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.loaded, 1);  // the placeholder is shown
    }
    // The scheme is matched without regard to case.
    EXPECT_TRUE(ImageLibrary::IsFetchable("HTTPS://cdn.example/icon.png"));
}

TEST_F(ImageLibraryTest, TheCacheStaysWithinItsLimitDroppingTheOldestUseFirst) {
    std::string picture = Png(16, 16, engine::Color::Hex(0xFFC107));
    // Room for two and a half pictures: two of the same size fit, and a third goes over, so
    // exactly one file has to go.
    ImageLibrary::SetCacheLimit(picture.size() * 2 + picture.size() / 2);
    std::vector<std::string> urls;
    for (int i = 0; i < 3; ++i) {
        std::string path = "/p" + std::to_string(i) + ".png";
        server.Set(path, {.body = picture});
        urls.push_back(server.Url(path));
        Outcome outcome;
        ImageLibrary::Load(urls.back(), NewImage(), Counting(outcome));
        ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 2));
        // File times have a coarse grain on some file systems: make the order of use plain.
        std::filesystem::last_write_time(
            ImageLibrary::CachePathOf(urls.back()),
            std::filesystem::file_time_type::clock::now() + std::chrono::seconds(i * 10));
    }
    // No frame is stepped between the last answer and these checks, so the trimming must be done
    // by then. When the third picture is stored, the first has the oldest file time, as the
    // second's was set 10 seconds ahead.
    EXPECT_FALSE(engine::Files::Exists(ImageLibrary::CachePathOf(urls[0])));
    EXPECT_TRUE(engine::Files::Exists(ImageLibrary::CachePathOf(urls[1])));
    EXPECT_TRUE(engine::Files::Exists(ImageLibrary::CachePathOf(urls[2])));
}

TEST_F(ImageLibraryTest, AnImageDestroyedBeforeItsAnswerGetsNoCallback) {
    // A windowed run does not wait for answers: the image is gone at the end of this first frame.
    engine::Application::SetHeadless(false);
    // The delay keeps the answer on its way until well after the image is gone.
    server.Set("/late.png", {.body = Png(4, 4, engine::Color::Hex(0xAF52DE)), .delayMs = 200});
    auto* image = NewImage();
    Outcome outcome;
    ImageLibrary::Load(server.Url("/late.png"), image, Counting(outcome));
    engine::GameObject::Destroy(image->gameObject());
    h.Step();
    // Destroying the image does not end the request at once; it stays pending until its answer is
    // dealt with.
    ASSERT_EQ(ImageLibrary::pending(), 1u);
    // The server's delay passes in real time, so the wait is bounded by the real clock and not by
    // a number of frames.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ImageLibrary::pending() > 0 && std::chrono::steady_clock::now() < until) h.Step();
    EXPECT_EQ(outcome.loaded + outcome.errors, 0);
    EXPECT_EQ(ImageLibrary::pending(), 0u);
}

TEST_F(ImageLibraryTest, ThePictureFadesInOverTheFadeTimeOfRealTime) {
    server.Set("/fade.png", {.body = Png(4, 4, engine::Color::Hex(0x6EC6FF))});
    auto* image = NewImage();
    Outcome outcome;
    ImageLibrary::Load(server.Url("/fade.png"), image, Counting(outcome, 0.5f));
    ASSERT_TRUE(h.StepUntil([&] { return outcome.loaded > 0; }, 2));
    // onLoaded comes as the fade begins, not when it ends, so the picture is still nearly
    // transparent here.
    EXPECT_LT(image->crossFadeColor().a, 0.2f);
    // Steps past the 0.5 second fade, after which the alpha must rest at exactly 1.
    h.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->crossFadeColor().a, 1.0f);
}

}  // namespace
}  // namespace sdk

/*
 * Drives the library from outside: manifest text or textures go in, and names, pixels, pointer
 * identity and log lines are checked. Each test gets its own fonts, library and folder from the
 * fixture. Two tests read the app's real manifest through the relative root "assets", so they need
 * a working directory that contains it; the other manifests are written into the test's folder
 * first. Pictures drawn from fonts are judged by loose pixel counts, generated ones by exact
 * colours and sizes.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/testing/LogCapture.hpp"

using namespace engine;

namespace {
struct SpriteLibraryTest : ::testing::Test {
    // Declared before the library, which keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    Fonts fonts;
    SpriteLibrary library{fonts};
    // One folder per test: the tests of this suite run in parallel processes.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("tw_sprites_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};
}  // namespace

TEST_F(SpriteLibraryTest, TheAppManifestMakesEverySprite) {
    library.SetAssetsRoot("assets");
    // Capturing starts before the load, so that an entry skipped there fails the test as well as
    // one that cannot be made.
    engine::test::LogCapture log;
    ASSERT_TRUE(library.LoadManifest("sprites.json"));
    std::vector<std::string> names = library.Names();
    EXPECT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<Sprite> sprite = library.Get(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, name);
        EXPECT_GT(sprite->Size().x, 8);
        EXPECT_EQ(library.Get(name), sprite) << "made once, then kept";
    }
    // The message is evaluated only on failure, when there is a first line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().message;
    EXPECT_FALSE(library.Get("panel")->border.IsZero()) << "rounded panels are nine-sliced";
}

TEST_F(SpriteLibraryTest, EmojiAreColourfulSquarePictures) {
    std::shared_ptr<Texture2D> dog = library.MakeEmoji("🐶");
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->Width(), dog->Height());
    EXPECT_GT(dog->Width(), 100);
    // The corner falls in the margin MakeSquare adds around the visible pixels.
    EXPECT_EQ(dog->GetPixel32(0, 0).a, 0) << "a clear margin";
    int colourful = 0;
    // Counts opaque pixels whose strongest and weakest channels differ by more than 60: a brown of
    // (150, 90, 50) differs by 100 and counts, any grey differs by 0.
    for (const Color32& p : dog->GetPixels32())
        colourful += p.a == 255 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60;
    EXPECT_GT(colourful, 500) << "colour emoji, not a grey outline";
}

TEST_F(SpriteLibraryTest, GlyphsAreBigLettersInTheirColour) {
    Write("letters.json", R"({"letter_a": {"glyph": "A", "color": "#FF0000"}})");
    library.SetAssetsRoot(dir.string());
    ASSERT_TRUE(library.LoadManifest("letters.json"));
    auto a = library.Get("letter_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->texture->Width(), a->texture->Height());
    // The picture is cropped to the letter's visible pixels, so its side need not reach the
    // nominal 200.
    EXPECT_GT(a->texture->Width(), SpriteLibrary::kGlyphSize / 2);
    EXPECT_EQ(a->texture->GetPixel32(0, 0).a, 0) << "a clear margin";
    int red = 0, other = 0;
    for (const Color32& p : a->texture->GetPixels32()) {
        // Soft edges are left out; the conditional then picks which of the two counters to raise.
        if (p.a < 255) continue;
        (p.r > 200 && p.g < 40 && p.b < 40 ? red : other)++;
    }
    EXPECT_GT(red, 1000);
    EXPECT_EQ(other, 0) << "one colour";
}

TEST_F(SpriteLibraryTest, UnknownNamesAndBadEntriesAreReported) {
    Texture2D png(4, 4, Color::Hex(0x00FF00));
    png.EncodeToPNGFile((dir / "green.png").string());
    Write("bad.json", R"({
        "good": {"shape": "circle", "color": "#112233"},
        "picture": {"png": "green.png", "slice": [1, 1, 1, 1]},
        "missing_file": {"png": "nowhere.png"},
        "blob": {"shape": "blob"},
        "bad_colour": {"shape": "circle", "color": "red"},
        "bad_size": {"shape": "square", "size": [0, 10]},
        "two_kinds": {"emoji": "🐶", "shape": "circle"},
        "empty_glyph": {"glyph": ""},
        "glyph_colour": {"glyph": "B", "color": "blue"},
        "not_object": 5
    })");
    library.SetAssetsRoot(dir.string());
    engine::test::LogCapture log;
    // Bad entries do not make the load fail; only an unusable file does.
    ASSERT_TRUE(library.LoadManifest("bad.json"));
    // "missing_file" is not in this list: its path is well formed, so the entry is accepted and
    // fails when Get tries to read the file.
    for (const char* name :
         {"blob", "bad_colour", "bad_size", "two_kinds", "empty_glyph", "glyph_colour", "not_object"}) {
        EXPECT_TRUE(log.Contains(std::string("sprite \"") + name + "\" skipped")) << name;
        EXPECT_FALSE(library.Has(name));
    }
    // The entry gives no size, so this also relies on the default circle covering pixel (64, 64).
    EXPECT_EQ(library.Get("good")->texture->GetPixel32(64, 64), (Color32{0x11, 0x22, 0x33, 255}));
    auto picture = library.Get("picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture->GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(picture->border, (SliceBorder{1, 1, 1, 1}));

    EXPECT_EQ(library.Get("missing_file"), nullptr);
    EXPECT_TRUE(log.Contains("[SpriteLibrary.Get] sprite \"missing_file\": cannot load"));
    // Compared with a count taken now, not with 1, because the load and the first Get may have
    // logged more than one line with this name.
    int errors = log.Count("missing_file");
    EXPECT_EQ(library.Get("missing_file"), nullptr);
    EXPECT_EQ(log.Count("missing_file"), errors) << "a failure is reported once";

    EXPECT_EQ(library.Get("no_such_sprite"), nullptr);
    // back() on an empty list is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, LogLevel::Warning);
    EXPECT_NE(log.Lines().back().message.find("no sprite named \"no_such_sprite\""), std::string::npos);

    // Two ways to fail: this file opens but does not parse, the next one does not exist.
    Write("broken.json", "{ not json");
    EXPECT_FALSE(library.LoadManifest("broken.json"));
    EXPECT_FALSE(library.LoadManifest("absent.json"));
    EXPECT_TRUE(log.Contains("[SpriteLibrary.LoadManifest] cannot open"));
}

TEST_F(SpriteLibraryTest, PicturesNothingHoldsAreLetGoAndMadeAgainOnDemand) {
    Write("sprites.json", R"({"dot": {"shape": "circle", "color": "#FF0000", "size": [32, 32]},
                              "box": {"shape": "square", "color": "#00FF00", "size": [16, 16]}})");
    library.SetAssetsRoot(dir.string());
    ASSERT_TRUE(library.LoadManifest("sprites.json"));
    std::shared_ptr<Sprite> held = library.Get("dot");
    // The pointer Get returns dies with this statement and a weak pointer does not count as a
    // holder, so "box" is left to the library alone.
    std::weak_ptr<Sprite> dropped = library.Get("box");
    auto drawn = std::make_shared<Texture2D>(8, 8, Color::White());
    // The returned sprite is dropped and `drawn` holds just the texture, so the library is the
    // sprite's single holder here too; it stays only because it has no description.
    library.Register("drawn", drawn);
    // The one let go is "box": "dot" is held and "drawn" is code's.
    EXPECT_EQ(library.ReleaseUnused(), 1);
    EXPECT_TRUE(dropped.expired()) << "only the library held it";
    EXPECT_EQ(library.Get("dot"), held) << "a picture in use stays the same picture";
    EXPECT_NE(library.Get("drawn"), nullptr) << "code's pictures cannot be made again, so they stay";
    std::shared_ptr<Sprite> again = library.Get("box");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Size(), Vec2(16, 16));
    // "dot" is still held by `held`, and "box" now by `again`.
    EXPECT_EQ(library.ReleaseUnused(), 0) << "held again";
    again.reset();
    EXPECT_EQ(library.ReleaseUnused(), 1);
}

TEST_F(SpriteLibraryTest, CodeCanRegisterPictures) {
    auto canvas = std::make_shared<Texture2D>(10, 20, Color::Hex(0xABCDEF));
    auto sprite = library.Register("drawing", canvas, {2, 2, 2, 2}, {0, 1});
    EXPECT_EQ(library.Get("drawing"), sprite);
    EXPECT_EQ(sprite->Size(), Vec2(10, 20));
    // With (0, 0) at the lower left, (0, 1) is the upper-left corner.
    EXPECT_EQ(sprite->pivot, Vec2(0, 1));
    // The same texture object, not a copy, so later drawing on the canvas shows in the sprite.
    EXPECT_EQ(sprite->texture, canvas);
}

TEST_F(SpriteLibraryTest, AnEmojisSoftEdgeKeepsItsColour) {
    // A white cloud on a light sky shows any darkening of its edge as a grey fringe.
    std::shared_ptr<Texture2D> cloud = library.MakeEmoji("☁️");
    ASSERT_NE(cloud, nullptr);
    int edge = 0;
    for (const Color32& p : cloud->GetPixels32()) {
        // Leaves the partly transparent pixels, alpha 32 to 254, as the edge.
        if (p.a < 32 || p.a == 255) continue;
        ++edge;
        // The weakest channel is tested: white mixed half and half with black would come out near
        // 128 and fail.
        EXPECT_GT(std::min({p.r, p.g, p.b}), 150) << "alpha " << int(p.a);
    }
    // Without this the loop could pass by finding no edge pixel at all.
    EXPECT_GT(edge, 50) << "the cloud has a soft edge to look at";
}

TEST_F(SpriteLibraryTest, PointingHandsPointTheWayTheirEmojiSays) {
    library.SetAssetsRoot("assets");
    ASSERT_TRUE(library.LoadManifest("sprites.json"));
    // The fist is the heavy side, opposite the finger.
    auto heavierOnTheRight = [](const Texture2D& t) {
        // Counts mostly opaque pixels in each half; at an odd width the middle column goes to the
        // right, so 5 columns split into 2 and 3.
        int left = 0, right = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                if (t.GetPixel32(x, y).a > 128) ++(x < t.Width() / 2 ? left : right);
        return right > left;
    };
    EXPECT_TRUE(heavierOnTheRight(*library.Get("icon_previous")->texture)) << "👈 points left";
    EXPECT_FALSE(heavierOnTheRight(*library.Get("icon_next")->texture)) << "👉 points right";
}

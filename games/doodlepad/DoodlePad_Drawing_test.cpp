// The doodle pad's canvas on its own: the canvas size for a screen, the pencil's dabs and joins, the
// eraser's columns, pencil and eraser held at once, and the drawing file (row order, wrong size,
// damaged bytes, written on pause).
#include "games/doodlepad/DoodlePad_Drawing.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/SceneCanvas.hpp"

namespace Tumblewick::Games::DoodlePad {
namespace {

using engine::Color32;
using engine::GameObject;

// The checks compare exact colours, so they rely on the canvas keeping its default white
// background and default black brush.
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// The expected sizes are rounded down. 2400x1080 is scaled by 1024/1080 to a width of 2275.6, kept
// as 2275. At 1600x720 the screen is below the limit and keeps its size, while the brush becomes 4
// * 720 / 1024 = 2.8, kept as 2.
TEST(DoodlePadCanvasSize, FollowsTheScreenUpToTheHighestCanvas) {
    struct Case {
        int screenWidth, screenHeight, width, height, brush;
    };
    for (Case c :
         {Case{2400, 1080, 2275, 1024, 4}, Case{1920, 1080, 1820, 1024, 4}, Case{1600, 720, 1600, 720, 2},
          Case{1280, 800, 1280, 800, 3}, Case{1024, 1024, 1024, 1024, 4}}) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
        auto size = DoodlePad_Drawing::CanvasSizeFor(c.screenWidth, c.screenHeight, 1024, 4);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        EXPECT_EQ(size.brushSize, c.brush);
    }
    // A screen of no size (a minimised window) gives no canvas rather than a division by zero.
    auto none = DoodlePad_Drawing::CanvasSizeFor(1280, 0, 1024, 4);
    EXPECT_EQ(none.width * none.height, 0);
}

// Drives the canvas directly, without the input components or the manager. Each helper injects its
// change and then steps one frame, so one call stands for one frame of movement. The raw pointers
// belong to the current scene: after another BuildScene they must not be used until Build has set
// them again.
struct DoodlePadCanvasTest : ::testing::Test {
    engine::test::Harness h;
    DoodlePad_Drawing* drawing = nullptr;
    engine::Transform* eraser = nullptr;
    int strokesStarted = 0, strokesStopped = 0;

    // A canvas the size of a 320 × 180 screen (so one screen pixel is one canvas pixel), pencil
    // radius `brush`, and an eraser handle to move by hand.
    void Build(int brush = 0) {
        engine::Screen::SetSize(320, 180);
        h.BuildScene([&] {
            GameObject* canvas = engine::CreateSceneCanvas("Canvas", engine::Color::White(), {320, 180});
            GameObject* page = engine::CreateUIObject("Page", canvas);
            engine::RectTransform::Of(page)->Stretch();
            GameObject* handle = engine::CreateUIObjectAt("Handle", canvas, {0, 0}, {20, 20});
            eraser = handle->transform();
            auto* d = page->AddComponent<DoodlePad_Drawing>();
            // With the height limit equal to the screen height nothing is scaled, so the tests can
            // use the same numbers for screen positions and canvas pixels.
            d->_maxHeight = 180;
            d->_pencilBrushSize = brush;
            d->_image = page->AddComponent<engine::RawImage>();
            d->_eraserControllerRectTransform = engine::RectTransform::Of(handle);
            d->OnStartedDrawing.Add([this] { ++strokesStarted; });
            d->OnStoppedDrawing.Add([this] { ++strokesStopped; });
            drawing = d;
        });
        h.Step();
    }
    void PointerTo(float x, float y, engine::Input::Source finger = engine::Input::kScripted) {
        engine::Input::InjectPointerMove(finger, {x, y});
        h.Step();
    }
    // The pointer is placed before the pencil goes down, so the stroke begins at this point and
    // not where the pointer was before. SetDrawing gets no id and so follows the primary pointer.
    void PencilDown(float x, float y) {
        engine::Input::InjectPointerDown(engine::Input::kScripted, {x, y});
        drawing->SetDrawing(true);
        h.Step();
    }
    // Lifts the pencil while the pointer is still down, then releases the pointer where it already
    // is, so the lift adds no extra stretch to the stroke.
    void PencilUp() {
        drawing->SetDrawing(false);
        engine::Vec3 at = engine::Input::mousePosition();
        engine::Input::InjectPointerUp(engine::Input::kScripted, {at.x, at.y});
        h.Step();
    }
    void EraserTo(float x) {
        eraser->setPosition({x, 10, 0});
        h.Step();
    }
    // Counts pixels that differ from the background, so a pixel painted twice counts once and a
    // wiped one no longer counts.
    int Painted() const {
        int count = 0;
        for (int y = 0; y < drawing->height(); ++y)
            for (int x = 0; x < drawing->width(); ++x) count += drawing->PixelAt(x, y) != kWhite;
        return count;
    }
    bool ColumnIsBlank(int x) const {
        for (int y = 0; y < drawing->height(); ++y)
            if (drawing->PixelAt(x, y) != kWhite) return false;
        return true;
    }
    // A canvas-sized file of one colour where the canvas looks for its drawing.
    void WriteDrawingFile(int width, int height, engine::Color color) const {
        // The path has to match the canvas's default folder and file name plus the size, such as
        // drawing_320x180.png. Call this before Build if the canvas is to load the file. A failed
        // ASSERT leaves only this helper, and the calling test runs on.
        std::filesystem::create_directories(engine::Files::persistentDataPath() + "/DoodlePad/");
        engine::Texture2D picture(width, height, color);
        ASSERT_TRUE(picture.EncodeToPNGFile(engine::Files::persistentDataPath() + "/DoodlePad/drawing_" +
                                            std::to_string(width) + "x" + std::to_string(height) + ".png"));
    }
};

TEST_F(DoodlePadCanvasTest, AStrokeLeavesOneDabPerPixelOfItsPathAndNothingWhileTheFingerRests) {
    Build();
    EXPECT_EQ(drawing->width(), 320);
    EXPECT_EQ(Painted(), 0);
    PencilDown(100, 50);
    EXPECT_EQ(Painted(), 1) << "the first frame of a stroke is a single dab";
    EXPECT_EQ(drawing->PixelAt(100, 50), kBlack);
    PointerTo(100.4f, 50.3f);
    EXPECT_EQ(Painted(), 1) << "the same canvas pixel paints nothing more";
    PointerTo(110, 50);
    // Columns 100 to 110 make 11 pixels; the dab already at 100 is painted over, not added.
    EXPECT_EQ(Painted(), 11);
    for (int x = 100; x <= 110; ++x) EXPECT_EQ(drawing->PixelAt(x, 50), kBlack) << x;
    // A fast diagonal: no gaps between the dabs.
    PointerTo(140, 80);
    for (int i = 0; i <= 30; ++i) EXPECT_EQ(drawing->PixelAt(110 + i, 50 + i), kBlack) << i;

    // The colour changes before the last stretch, so red at (150, 80) can only come from the join
    // to the release point and not from an earlier dab.
    drawing->SetBrushColor(engine::Color::Hex(0xFF0000));
    engine::Input::InjectPointerUp(engine::Input::kScripted, {150, 80});
    h.Step();
    drawing->SetDrawing(false);
    EXPECT_EQ(drawing->PixelAt(150, 80), (Color32{255, 0, 0, 255}))
        << "lifting joins up to the release point";
    EXPECT_EQ(strokesStarted, 1);
    EXPECT_EQ(strokesStopped, 1);
    drawing->SetDrawing(false);
    EXPECT_EQ(strokesStopped, 1) << "a second lift ends nothing";
}

TEST_F(DoodlePadCanvasTest, ADabAtTheCornerPaintsOnlyTheQuarterDiscOnTheCanvas) {
    Build(4);
    PencilDown(0, 0);
    // Pixels (i, j) >= 0 with i² + j² <= 16: 5 + 4 + 4 + 3 + 1.
    EXPECT_EQ(Painted(), 17);
    EXPECT_EQ(drawing->PixelAt(4, 0), kBlack);
    // 3² + 3² = 18 is more than 16, so this pixel lies just outside the disc.
    EXPECT_EQ(drawing->PixelAt(3, 3), kWhite);
    // Rows lie one after another in memory, 320 pixels each. An unclipped column -1 of row 1 would
    // be index 320 - 1 = 319, which is this very pixel.
    EXPECT_EQ(drawing->PixelAt(319, 0), kWhite) << "nothing wraps round to the far edge";
    EXPECT_EQ(drawing->PixelAt(0, 179), kWhite);
    // Off the canvas altogether: nothing, and no write outside the picture.
    PointerTo(-30, -30);
    // Dabs centred further down and left reach no canvas pixel that the first quarter disc has not
    // already covered, so the count stays at 17.
    EXPECT_EQ(Painted(), 17 + 0) << "a stroke heading off the page paints only what lies on it";
}

TEST_F(DoodlePadCanvasTest, TheEraserWipesTheColumnsItPassesAndUpToWhereItIsLetGo) {
    WriteDrawingFile(320, 180, engine::Color::Black());
    Build();
    // Without this check a file that failed to load would leave a white page, and the blank-column
    // checks below would pass for the wrong reason.
    ASSERT_EQ(Painted(), 320 * 180) << "the black drawing was loaded";
    // The handle is moved before erasing starts, so the wiped path begins at column 10 and column
    // 9 stays black.
    EraserTo(10);
    drawing->SetErasing(true);
    h.Step();
    EXPECT_TRUE(ColumnIsBlank(10));
    EXPECT_FALSE(ColumnIsBlank(11));
    EraserTo(20);
    for (int x = 11; x <= 20; ++x) EXPECT_TRUE(ColumnIsBlank(x)) << x;
    EXPECT_FALSE(ColumnIsBlank(21));
    EXPECT_FALSE(ColumnIsBlank(9));
    // No frame is stepped between this move and letting go, so column 25 can only be wiped by
    // SetErasing(false) itself.
    eraser->setPosition({25, 10, 0});
    drawing->SetErasing(false);
    EXPECT_TRUE(ColumnIsBlank(25)) << "letting go wipes up to the handle's last column";
    EXPECT_FALSE(ColumnIsBlank(26));
    // Columns 10 to 25 are 16 columns, which leaves 304 * 180 black pixels.
    EXPECT_EQ(Painted(), (320 - 16) * 180);
}

// Guards the separate tracks of the two tools. With one shared last position, the pencil's first
// dab would become a line from column 200, and the eraser's next move would wipe its way from
// column 70.
TEST_F(DoodlePadCanvasTest, PencilAndEraserHeldTogetherEachKeepTheirOwnPath) {
    Build();
    // The eraser held still at column 200 while a second finger draws.
    EraserTo(200);
    drawing->SetErasing(true);
    h.Step();
    PencilDown(60, 120);
    EXPECT_EQ(Painted(), 1) << "the pencil starts where it is put down, not from the eraser";
    PointerTo(70, 120);
    EXPECT_EQ(Painted(), 11);
    // The eraser moves on without wiping the columns the pencil went through.
    EraserTo(205);
    EXPECT_EQ(drawing->PixelAt(70, 120), kBlack);
    EXPECT_EQ(drawing->PixelAt(65, 120), kBlack);
    drawing->SetErasing(false);
    PointerTo(80, 120);
    // The pencil's path now runs from 60 to 80, 21 pixels; letting the eraser go has neither
    // broken the stroke nor moved its last point.
    EXPECT_EQ(Painted(), 21);
}

TEST_F(DoodlePadCanvasTest, TheDrawingFileKeepsEveryPixelWithTheTopRowAtTheTop) {
    Build(2);
    PencilDown(30, 170);  // near the top-left corner of the screen
    PointerTo(60, 170);
    PencilUp();
    drawing->SetBrushColor(engine::Color::Hex(0x00AA00));
    PencilDown(300, 5);  // near the bottom-right
    PencilUp();
    // The pixels and the path are copied out now because the canvas goes away with its scene
    // below.
    std::vector<Color32> before;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) before.push_back(drawing->PixelAt(x, y));
    std::string path = drawing->SavedTextureDirectoryFilePath();
    EXPECT_EQ(path, h.dataDir() + "/DoodlePad/drawing_320x180.png");

    h.BuildScene([] {});  // leaving the scene writes the file
    engine::Texture2D file;
    ASSERT_TRUE(file.LoadImageFile(path));
    ASSERT_EQ(file.Width(), 320);
    ASSERT_EQ(file.Height(), 180);
    // The canvas counts rows from the bottom and the file from the top. The stroke at y = 170 is
    // centred on file row 179 - 170 = 9, and its radius of 2 also covers row 10. The green dab at
    // y = 5 lands on row 174 in the same way.
    EXPECT_EQ(file.GetPixel32(45, 10), kBlack) << "the stroke near the top is in the file's top rows";
    EXPECT_EQ(file.GetPixel32(300, 174), (Color32{0, 170, 0, 255}));

    Build(2);
    std::vector<Color32> after;
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x) after.push_back(drawing->PixelAt(x, y));
    EXPECT_TRUE(before == after) << "the next visit shows the same picture, pixel by pixel";
}

TEST_F(DoodlePadCanvasTest, AFileOfAnotherSizeOrDamagedIsLeftAloneAndThePageStartsBlank) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> write;
        const char* logged;
    };
    std::string folder = h.dataDir() + "/DoodlePad/";
    std::vector<Case> cases = {
        {"another size under this size's name",
         [](const std::string& path) {
             ASSERT_TRUE(engine::Texture2D(64, 32, engine::Color::Black()).EncodeToPNGFile(path));
         },
         "is not a 320x180 drawing"},
        {"not a picture",
         [](const std::string& path) { ASSERT_TRUE(engine::Files::WriteText(path, "hello")); },
         "is not a 320x180 drawing"},
        {"cut short",
         [](const std::string& path) {
             // The first half of a PNG still holds the header with its size, so this file passes
             // for a 320x180 drawing until its pixels are read. That is why it expects a different
             // message from the other two.
             auto png = engine::Texture2D(320, 180, engine::Color::Black()).EncodeToPNG();
             ASSERT_TRUE(engine::Files::WriteAtomic(path, png.data(), png.size() / 2));
         },
         "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(folder);
        std::string path = folder + "drawing_320x180.png";
        c.write(path);
        auto bytes = engine::Files::ReadBytes(path);
        // Capture starts before Build because the message is logged while the canvas loads its
        // file.
        engine::test::LogCapture log;
        Build();
        EXPECT_EQ(Painted(), 0);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(engine::Files::ReadBytes(path), bytes) << "the file is not touched while the page is open";
        h.BuildScene([] {});
        // Removed only after the scene is left, since leaving writes the drawing. With the file
        // gone after the last case, finding it at the end of the test proves that the final exit
        // wrote it.
        std::filesystem::remove(path);
    }
    // A drawing made on another screen size stays on disk beside this one's.
    WriteDrawingFile(640, 360, engine::Color::Black());
    Build();
    EXPECT_EQ(Painted(), 0);
    h.BuildScene([] {});
    EXPECT_TRUE(std::filesystem::exists(folder + "drawing_640x360.png"));
    EXPECT_TRUE(std::filesystem::exists(folder + "drawing_320x180.png"));
}

TEST_F(DoodlePadCanvasTest, GoingToTheBackgroundWritesTheDrawingAtOnce) {
    Build();
    PencilDown(100, 100);
    PencilUp();
    std::string path = drawing->SavedTextureDirectoryFilePath();
    // Lifting the pencil does not save, so the file found after the pause must come from the
    // pause.
    EXPECT_FALSE(std::filesystem::exists(path));
    engine::Engine::SetPaused(true);
    // The app may be killed now: the file is already complete.
    engine::Texture2D file;
    ASSERT_TRUE(file.LoadImageFile(path));
    EXPECT_EQ(file.GetPixel32(100, 179 - 100), kBlack);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // The pause is set on the engine, not on this fixture, so it is lifted again before the test
    // ends.
    engine::Engine::SetPaused(false);
}

}  // namespace
}  // namespace Tumblewick::Games::DoodlePad

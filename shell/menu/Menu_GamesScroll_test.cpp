// The menu's games scroll: the remote order's parse table and its edges, the lookups, the start
// panel rules and the back key that waits a frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "services/popups/PopupManager.hpp"
#include "shell/catalog/GameDataAssets.hpp"
#include "shell/menu/Menu_GameButton.hpp"
#include "shell/menu/Menu_GamesScroll.hpp"
#include "shell/menu/Menu_GamesScrollItem.hpp"
#include "shell/menu/Menu_Manager.hpp"
#include "shell/testing/GamesScrollRig.hpp"

namespace Tumblewick::Menu {
namespace {

using engine::GameObject;

// Runs the games scroll on a built rig of eleven panels, a cloud at place 0 and ten games after
// it, and the menu's start rule and back key on their own. The fixture builds a new scroll in
// SetUp, and Order reads it back as one string, so that a whole arrangement is compared at once.
// The last two tests do not use the fixture: one calls a static function, the other builds its own
// small scene.
struct GamesScrollTest : ::testing::Test {
    engine::test::Harness h;
    Menu_GamesScroll* scroll = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1280, 720);
        scroll = test::BuildGamesScroll(h);
    }

    // The games in list order, with the cloud as "-", checked against the children's order.
    std::string Order() const {
        std::string out;
        for (int i = 0; i < scroll->ItemCount(); ++i) {
            auto& item = scroll->items()[i];
            // The list and the scene's children must agree after every move; a list that was right
            // alone would still centre the wrong panel.
            EXPECT_EQ(item->gameObject()->GetSiblingIndex(), i);
            out +=
                (i ? "," : "") + (item->GameData() ? std::string(GameName(item->GameData()->Game())) : "-");
        }
        return out;
    }
};

constexpr const char* kAuthored =
    "-,Airplane,AnimalCare,DoodlePad,Market,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,Smartphone,"
    "Xylophone";

// Places are counted from the first game button, here 1. In "Market,Xylophone,Market" Market goes
// to 1, Xylophone to 2, then Market is taken out and put in at 3, which lets Xylophone and
// Airplane slide down to 1 and 2.
TEST_F(GamesScrollTest, RemoteOrderTable) {
    struct Case {
        const char* name;
        const char* value;
        const char* order;
        // Part of a message that must be logged; null means that the log is not checked, not that
        // it must be silent.
        const char* logged;
    };
    // A token that moves nothing still uses its place. "42" reads as a number but finds no panel,
    // so Market, the second token, goes to 2 and Airplane stays at 1.
    const Case cases[] = {
        {"two games", "Xylophone,Market",
         "-,Xylophone,Market,Airplane,AnimalCare,DoodlePad,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,"
         "Smartphone",
         nullptr},
        {"line break and an unknown word keep their place", "Xylophone,\r\nBanana,Market",
         "-,Xylophone,Airplane,Market,AnimalCare,DoodlePad,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,"
         "Smartphone",
         "WARNING: Could not parse string \"Banana\" to Game Enum type. Ignoring..."},
        {"numbers and blanks", " 7 , 3",
         "-,ShapeSorter,Market,Airplane,AnimalCare,DoodlePad,MemoryAnimals,MusicalLearning,Rotavox,"
         "Smartphone,"
         "Xylophone",
         nullptr},
        {"a number that is no game", "42,Market",
         "-,Airplane,Market,AnimalCare,DoodlePad,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,"
         "Smartphone,"
         "Xylophone",
         "ERROR: Could not find Menu_GamesScrollItem with Game \"42\". Possibly missing from '_items' "
         "array."},
        {"wrong case does not read", "xylophone", kAuthored, "Could not parse string \"xylophone\""},
        {"a duplicate moves again", "Market,Xylophone,Market",
         "-,Xylophone,Airplane,Market,AnimalCare,DoodlePad,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,"
         "Smartphone",
         nullptr},
        {"empty value", "", kAuthored, nullptr},
        {"only line breaks", "\r\n", kAuthored, nullptr},
        {"empty tokens count", ",,ShapeSorter",
         "-,Airplane,AnimalCare,ShapeSorter,DoodlePad,Market,MemoryAnimals,MusicalLearning,Rotavox,"
         "Smartphone,"
         "Xylophone",
         "Could not parse string \"\""},
        {"a place past the end goes last", ",,,,,,,,,,,,Airplane",
         "-,AnimalCare,DoodlePad,Market,MemoryAnimals,MusicalLearning,Rotavox,ShapeSorter,Smartphone,"
         "Xylophone,"
         "Airplane",
         "is past the last panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for each case, because the moves of one case would otherwise be the
        // starting order of the next.
        SetUp();
        // The harness is shared by all cases, so the count is compared with the one before the
        // call; a message left by an earlier case cannot pass for a new one.
        int before = c.logged ? h.log.Count(c.logged) : 0;
        scroll->ApplyGamesOrder(c.value);
        EXPECT_EQ(Order(), c.order);
        if (c.logged) {
            EXPECT_GT(h.log.Count(c.logged), before);
        }
    }
}

TEST_F(GamesScrollTest, WithoutRemoteConfigurationTheAuthoredOrderStaysAndTheScrollIsEnabled) {
    // One step lets Start run; with no FirebaseManager it warns, leaves the order alone and still
    // enables the scroll.
    h.Step();
    EXPECT_EQ(Order(), kAuthored);
    EXPECT_TRUE(h.log.Contains("WARNING: FirebaseManager is not initialized."));
    EXPECT_TRUE(scroll->ScrollIsEnabled());
}

TEST_F(GamesScrollTest, Lookups) {
    // The cloud at 0 has no button, so the first game is at 1, and the indexes below count the
    // cloud too.
    EXPECT_EQ(scroll->GetFirstGameButtonSiblingIndex(), 1);
    EXPECT_EQ(scroll->GetIndexWithGameData(GameDataOf(Game::MemoryAnimals)), 5);
    EXPECT_EQ(scroll->GetIndexWithGameData(nullptr), -1);
    EXPECT_EQ(scroll->GetGameButtonWithIndex(8)->GameData->Game(), Game::ShapeSorter);
    // The cloud, a negative index and the first index past the eleven panels take the same path:
    // null and one error that names the position.
    for (int index : {0, -1, 11}) {
        std::string message =
            "ERROR: There's no GameButton at GamesScroll position " + std::to_string(index) + ".";
        EXPECT_EQ(scroll->GetGameButtonWithIndex(index), nullptr);
        EXPECT_EQ(h.log.Count(message), 1);
    }
}

TEST(MenuManagerStartIndex, Table) {
    struct Case {
        int last, count, start;
    };
    // With 10 panels, 8 is refused because 8 + 2 equals 10, while 9 passes both this test and the
    // range check and is kept.
    const Case cases[] = {
        {-1, 10, 1},  // no game yet, or not in the scroll
        {4, 10, 4},   // back from the game at 4: glides on to 5
        {8, 10, 1},   // the panel before the last: the glide would land on the last
        {9, 10, 9},   // the last one
        {12, 10, 1},  // past the end
        {0, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Menu_Manager::StartIndex(c.last, c.count), c.start) << c.last << " of " << c.count;
}

// The press that closes a popup does not also open the exit popup: the next one does.
TEST(MenuManagerBackKey, WaitsAFrameAfterAPopupCloses) {
    // The menu has no games scroll here, and its start routine skips the steps that need one; the
    // back key depends on the popups and the transition state.
    engine::test::Harness h;
    Menu_Manager* menu = nullptr;
    AnimatedPopup* settings = nullptr;
    AnimatedPopup* exitPopup = nullptr;
    auto makePopup = [](const char* name, GameObject* canvas) {
        GameObject* go = engine::CreateUIObject(name, canvas);
        auto* popup = go->AddComponent<AnimatedPopup>();
        popup->_popupAnimations = go->AddComponent<PopupAnimations>();
        return popup;
    };
    h.BuildScene([&] {
        GameObject* canvas = engine::test::MakeCanvas();
        GameObject::Create("PopupManager")->AddComponent<Quenzibo::PopupManager>();
        settings = makePopup("Settings", canvas);
        exitPopup = makePopup("Exit", canvas);
        menu = GameObject::Create("Menu")->AddComponent<Menu_Manager>();
        menu->_settingsPopup = settings;
        menu->_exitPopup = exitPopup;
    });
    // Gives the menu a few frames to start and to update its exit flag before a popup opens.
    h.Step(3);
    settings->Open();
    h.Step(30);
    ASSERT_TRUE(settings->IsOpen());
    // In the frame of this press the menu still holds the flag worked out while the settings were
    // open, so its own check for the key fails.
    h.PressBack();
    h.Step(30);
    EXPECT_FALSE(settings->IsOpen());
    EXPECT_FALSE(exitPopup->IsOpen());
    // The frames since then have seen no open popup, so the flag is set and the same key now opens
    // the exit popup.
    h.PressBack();
    h.Step(30);
    EXPECT_TRUE(exitPopup->IsOpen());
}

}  // namespace
}  // namespace Tumblewick::Menu

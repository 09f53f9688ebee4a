/*
 * Each test builds a small scene through MenuButtons, steps the harness so that Start and the
 * remote fetch run, and compares the row as one string from Order. The fetch delay separates the
 * two passes: with 0 the remote list is in after a short run, with 1 a single step shows the
 * defaults alone. Cases cover placing and hiding by name, the fallback on unreadable text, and
 * unsubscribing on disable.
 */
#include "services/util/MenuButtonsManager.hpp"

#include <gtest/gtest.h>

#include "services/testing/AnalyticsScene.hpp"

namespace Quenzibo {
namespace {

// Buttons A, B and C in a row with the analytics services; remote configuration holds `settings`.
struct MenuButtons {
    explicit MenuButtons(const std::string& settings, float fetchSeconds = 0) {
        engine::Json remote = engine::Json::object();
        // An empty string leaves the key out of the remote configuration altogether instead of
        // storing an empty value.
        if (!settings.empty()) remote["games_settings"] = settings;
        std::string profile = engine::Json{
            {"analytics", {{"dependencySeconds", 0}, {"fetchSeconds", fetchSeconds}}},
            {"remoteConfig",
             remote}}.dump();
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        h.BuildScene([&] {
            firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
            row = engine::GameObject::Create("Row");
            for (const char* name : {"A", "B", "C"}) engine::GameObject::Create(name, row);
            manager = engine::GameObject::Create("MenuButtonsManager")->AddComponent<MenuButtonsManager>();
            for (auto& child : row->children()) manager->_menuButtons.emplace_back(child.get());
        });
    }
    std::string Order() const {
        std::string out;
        for (auto& child : row->children()) out += child->name() + (child->activeSelf() ? "" : "-");
        return out;
    }
    engine::test::Harness h;
    FirebaseManager* firebase = nullptr;
    engine::GameObject* row = nullptr;
    MenuButtonsManager* manager = nullptr;
};

TEST(MenuButtonsManager, RemoteEntriesShowHideAndPlaceTheButtonsByName) {
    struct Case {
        const char* settings;
        const char* order;  // "-" follows a hidden button
    };
    // In the second case A goes to 0, "nobody" matches no button but uses up index 1, and B goes
    // to 2, which leaves C between them: ACB.
    const Case cases[] = {
        {R"([{"id": "B", "hidden": false}, {"id": "A", "hidden": true}])", "BA-C"},
        // An entry without its button still takes its place.
        {R"([{"id": "A"}, {"id": "nobody"}, {"id": "B"}])", "ACB"},
        {R"([{"id": "C", "hidden": true, "extra": 3}])", "C-AB"},
        {"", "ABC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        MenuButtons menu(c.settings);
        menu.h.StepSeconds(0.5f);
        ASSERT_TRUE(menu.firebase->IsInitialized());
        EXPECT_EQ(menu.Order(), c.order);
    }
}

TEST(MenuButtonsManager, DefaultsApplyAtOnceAndAgainWhenTheRemoteValueIsNotJson) {
    MenuButtons menu("not json", 1);
    // Setting the defaults after the scene is built is early enough, since Start reads them in the
    // step below.
    menu.manager->_defaultSettings = {{"C", false}, {"B", true}};
    menu.h.Step();
    EXPECT_EQ(menu.Order(), "CB-A");
    // This turns CB-A back into ABC, so the same CB-A further down can only come from the defaults
    // being applied a second time.
    menu.manager->Apply({{"A", false}, {"B", false}});  // as if something had moved them since
    menu.h.StepSeconds(1.5f);
    EXPECT_EQ(menu.Order(), "CB-A");
    EXPECT_TRUE(menu.h.log.Contains(
        "[MenuButtonsManager] Failed retrieving RemoteConfig info. Loading dedault data."));
}

TEST(MenuButtonsManager, ADisabledManagerNoLongerListensForTheRemotePass) {
    MenuButtons menu(R"([{"id": "A", "hidden": true}])", 1);
    // Start has to run first, so that there is a subscription for OnDisable to remove.
    menu.h.Step();
    menu.manager->setEnabled(false);
    menu.h.StepSeconds(1.5f);
    // Proves that the remote pass did happen; had the manager still been listening, the row would
    // read A-BC.
    ASSERT_TRUE(menu.firebase->IsInitialized());
    EXPECT_EQ(menu.Order(), "ABC");
}

}  // namespace
}  // namespace Quenzibo

// Test helper: the app-wide services of a run (analytics, popups, the remote popup scheduler) on a
// persistent object, in a build of "Startup" (where the session counts), "LoadingScene", "MainMenu" and
// "Game". Remote popups made with Add live on the persistent object too.
#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/popups/RemoteConfigPopupsManager.hpp"
#include "services/testing/PopupRig.hpp"

namespace Quenzibo::test {

struct Scheduler {
    engine::test::Harness& h;
    PopupRig rig;
    RemoteConfigPopupsManager* manager = nullptr;
    engine::GameObject* services = nullptr;
    std::function<void(Scheduler&)> extra;

    Scheduler(engine::test::Harness& harness, const std::string& remotePopups,
              std::function<void(Scheduler&)> more = {})
        : h(harness), extra(std::move(more)) {
        std::string remote =
            remotePopups.empty() ? "" : R"(, "remoteConfig": {"popups": )" + remotePopups + "}";
        sdk::Platform::Start(sdk::test::TestProfile(
            R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0})" + remote + "}"));
        auto empty = [] {};
        engine::SceneManager::SetBuildList({{"Startup", [this] { BuildServices(); }},
                                            {"LoadingScene", empty},
                                            {"MainMenu", empty},
                                            {"Game", empty}});
        engine::SceneManager::LoadScene(0);
    }

    void BuildServices() {
        if (services) return;  // they outlive the first visit
        services = engine::GameObject::Create("Services");
        engine::GameObject::DontDestroyOnLoad(services);
        services->AddComponent<FirebaseManager>();
        services->AddComponent<EventManager>();
        rig.AddManager();
        manager = services->AddComponent<RemoteConfigPopupsManager>();
        manager->appStartTargetScene = "Startup";
        manager->menuSceneName = "MainMenu";
        manager->ignoredSceneNames = {"LoadingScene"};
        if (extra) extra(*this);
    }

    template <class Remote = RemoteConfigPopup>
    Remote* Add(const std::string& name, int priority) {
        Popup* popup = rig.AddPopup(name, -1, {0, 0, 100, 100}, services);
        auto* remote = popup->gameObject()->AddComponent<Remote>();
        remote->_popup = popup;
        remote->_popupName = name;
        remote->_priority = priority;
        return remote;
    }

    // Until the remote values have been read and the session counted.
    void Ready() {
        ASSERT_TRUE(h.StepUntil([&] { return manager->popupInfoRead(); }, 2));
    }

    static int Sent(const std::string& id, const std::string& moment) {
        int n = 0;
        for (auto& e : sdk::test::Recorded(sdk::Analytics::kEventsFile))
            if (e.value("name", "") == RemoteConfigPopupsManager::EVENT_NAME && e["parameters"]["id"] == id &&
                e["parameters"]["moment"] == moment)
                ++n;
        return n;
    }
};

}  // namespace Quenzibo::test

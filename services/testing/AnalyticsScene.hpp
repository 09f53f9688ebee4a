// Test helper: a scene with the analytics services as the app has them (FirebaseManager and
// EventManager), on stand-ins that answer in the next frame unless the profile says otherwise.
#pragma once
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/testing/Harness.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"

namespace Quenzibo::test {

struct AnalyticsScene {
    FirebaseManager* firebase = nullptr;
    EventManager* events = nullptr;

    static constexpr std::string_view kQuickProfile =
        R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0}})";

    // `withFirebase` false leaves the analytics service out, as a scene missing its template would.
    AnalyticsScene(engine::test::Harness& h, std::string_view profile = kQuickProfile,
                   bool withFirebase = true) {
        sdk::Platform::Start(sdk::test::TestProfile(profile));
        h.BuildScene([&] {
            if (withFirebase)
                firebase = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
            events = engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        });
    }
};

}  // namespace Quenzibo::test

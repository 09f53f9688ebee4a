// Test helper: the parental gate on a popup of a PopupRig, with ten digit buttons ("Digit0" to
// "Digit9"), the entry label and a shake animator whose "shake" states are counted. The local date is
// fixed to a day of `year` until the rig goes.
#pragma once
#include <ctime>
#include <memory>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Text.hpp"
#include "services/parental/AgeVerification.hpp"
#include "services/testing/PopupRig.hpp"

namespace Quenzibo::test {

struct GateRig {
    AgeVerification* gate = nullptr;
    engine::Text* entry = nullptr;
    int shakes = 0;

    explicit GateRig(int year = 2026) {
        engine::Time::SetLocalNowSource([year] {
            std::tm day{};
            day.tm_year = year - 1900;
            day.tm_mon = 5;
            day.tm_mday = 15;
            return day;
        });
    }
    ~GateRig() { engine::Time::SetLocalNowSource(nullptr); }

    // Inside a scene build, after rig.AddManager().
    void Add(PopupRig& rig) {
        Popup* popup = rig.AddPopup("Gate", -1, {0, 0, 1000, 600});
        auto* panel = popup->gameObject()->FindChild("GatePanel");
        entry =
            engine::test::MakeRect("Entry", panel, {0, 500, 1000, 100}, false)->AddComponent<engine::Text>();
        auto* shaker = engine::GameObject::Create("Shaker", panel);
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddTrigger("shake");
        controller->AddState("Idle");
        controller->AddState("Shake", 0.3f).AddTransition("Idle").ExitTime(1);
        controller->AddAnyStateTransition("Shake").If("shake");
        auto* animator = shaker->AddComponent<engine::Animator>();
        animator->setController(controller);
        animator->onStateEnter.Add([this](const std::string& state) { shakes += state == "Shake"; });
        gate = engine::GameObject::Create("AgeVerification")->AddComponent<AgeVerification>();
        gate->_popup = popup;
        gate->solution = entry;
        gate->shakeAnimator = animator;
        for (int d = 0; d < 10; ++d) {
            auto* key = engine::test::MakeRect("Digit" + std::to_string(d), panel, {d * 100.0f, 0, 90, 90});
            gate->num_buttons.push_back(key->AddComponent<engine::Button>());
        }
    }
};

}  // namespace Quenzibo::test

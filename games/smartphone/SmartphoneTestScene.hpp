// Test helper: the toy phone's scene with the app's audio services, started and ready for a finger,
// with quick ways to reach its knob, icons and apps.
#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "games/smartphone/SmartphoneScene.hpp"
#include "games/smartphone/Smartphone_AppButton.hpp"
#include "games/smartphone/Smartphone_GameModeSelector.hpp"
#include "games/smartphone/Smartphone_Manager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::Smartphone::test {

struct SmartphoneScene : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    Smartphone_Manager* game = nullptr;
    Smartphone_GameModeSelector* knob = nullptr;

    // The scene, changed by `configure` before it starts, once the phone takes the child's taps.
    void Build(bool firstPlay = false, const std::function<void()>& configure = {}) {
        engine::Screen::SetSize(1280, 720);
        if (!firstPlay) engine::Prefs::SetInt("SMARTPHONE_TUTORIAL_COMPLETED", 1);
        h.BuildScene([&] {
            Tumblewick::test::BuildAudioServices();
            BuildSmartphoneScene();
            if (configure) configure();
        });
        game = engine::GameObject::Find("Smartphone_Manager")->GetComponent<Smartphone_Manager>();
        knob = h.Find("ModeKnob")->GetComponent<Smartphone_GameModeSelector>();
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 5)) << "the game starts";
    }

    template <class App>
    static App* AppOf(const std::string& kind) {
        engine::GameObject* go = engine::GameObject::Find(kind + "App");
        return go ? go->GetComponent<App>() : nullptr;
    }
    static Smartphone_AppButton* Icon(const std::string& kind) {
        engine::GameObject* go = engine::GameObject::Find("App_" + kind);
        return go ? go->GetComponent<Smartphone_AppButton>() : nullptr;
    }

    engine::Vec2 Centre(const std::string& name) const { return h.ScreenRect(name)->center(); }
    float KnobX() const { return knob->transform()->position().x; }
    float EndX(const char* end) const { return h.Find(end)->transform()->position().x; }

    // Switches the mode with a tap on the knob and waits for the slide and the spoken mode.
    void SwitchMode() {
        Smartphone_GameMode before = game->GameMode;
        h.Tap("ModeKnob");
        ASSERT_TRUE(h.StepUntil([&] { return !knob->IsToggling; }, 1));
        ASSERT_NE(game->GameMode, before);
    }

    // Waits until no app is open and the icons take taps again.
    bool WaitForAppsClosed(float seconds = 6) {
        return h.StepUntil([&] { return !game->_anyAppIsOpen && game->InputEnabled(); }, seconds);
    }
};

}  // namespace Tumblewick::Games::Smartphone::test

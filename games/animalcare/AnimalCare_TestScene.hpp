// Test helpers: the animal-care scene built headless (first play or not, with the scene values a test
// changes), and a finger that presses, moves and lets go over named objects frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "games/animalcare/AnimalCareScene.hpp"
#include "games/animalcare/AnimalCare_Manager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::AnimalCare::test {

struct AnimalCareScene : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    AnimalCare_Manager* game = nullptr;

    // `configure` sets scene values after the builder and before the creation steps.
    void Build(bool firstPlay = false, const std::function<void(AnimalCare_Manager&)>& configure = {}) {
        engine::Screen::SetSize(1280, 720);
        if (!firstPlay) engine::Prefs::SetInt("ANIMALCARE_TUTORIAL_COMPLETED", 1);
        h.BuildScene([&] {
            Tumblewick::test::BuildAudioServices();
            BuildAnimalCareScene();
            game = engine::GameObject::Find("AnimalCare_Manager")->GetComponent<AnimalCare_Manager>();
            if (configure) configure(*game);
        });
    }

    // Steps until `phase` has begun and its tool can be taken.
    bool WaitForPhase(AnimalCare_Phase phase, float seconds = 20) {
        auto index = static_cast<std::size_t>(phase);
        return h.StepUntil(
            [&] {
                return game->phase() == phase && game->activeTool() == game->_tools[index].get() &&
                       game->InputEnabled() && !ToolMoving();
            },
            seconds);
    }
    bool ToolMoving() const {
        AnimalCare_Tool* tool = game->activeTool();
        return tool && tool->_tweenAnimations && tool->_tweenAnimations->IsAnimating();
    }
    AnimalCare_Tool* Tool(const std::string& kind) const {
        engine::GameObject* go = h.Find("Tool_" + kind);
        return go ? go->GetComponent<AnimalCare_Tool>() : nullptr;
    }

    engine::Vec2 Centre(const std::string& name) const {
        auto rect = h.ScreenRect(name);
        EXPECT_TRUE(rect) << name;
        return rect ? rect->center() : engine::Vec2{};
    }
    void Press(engine::Vec2 at) {
        finger = at;
        engine::Input::InjectPointerDown(engine::Input::kScripted, at);
        h.Step();
    }
    // The held finger glides to `to` over `seconds`.
    void MoveTo(engine::Vec2 to, float seconds = 0.3f) {
        engine::Vec2 from = finger;
        float elapsed = 0;
        do {
            elapsed += engine::test::Harness::kDelta;
            finger = engine::Vec2::Lerp(from, to, seconds > 0 ? elapsed / seconds : 1);
            engine::Input::InjectPointerMove(engine::Input::kScripted, finger);
            h.Step();
        } while (elapsed < seconds);
    }
    // Back and forth across `name`'s rectangle, a tenth in from its sides, for `seconds`.
    void Scrub(const std::string& name, float seconds) {
        auto rect = h.ScreenRect(name);
        ASSERT_TRUE(rect) << name;
        float elapsed = 0;
        while (elapsed < seconds) {
            elapsed += engine::test::Harness::kDelta;
            float t = elapsed / seconds;
            float across = std::fmod(t * 12, 2.0f), down = std::fmod(t * 2, 2.0f);
            across = across <= 1 ? across : 2 - across;
            down = down <= 1 ? down : 2 - down;
            finger = {rect->x + rect->width * (0.1f + 0.8f * across),
                      rect->yMax() - rect->height * (0.1f + 0.8f * down)};
            engine::Input::InjectPointerMove(engine::Input::kScripted, finger);
            h.Step();
        }
    }
    void Release() {
        engine::Input::InjectPointerUp(engine::Input::kScripted, finger);
        h.Step();
    }
    // Takes the tool of `kind` and carries it over `target`, still held.
    void Carry(const std::string& kind, const std::string& target) {
        Press(Centre("Tool_" + kind));
        MoveTo(Centre(target));
    }

    engine::Vec2 finger;
};

}  // namespace Tumblewick::Games::AnimalCare::test

/*
 * Renders one large red particle through a harness scene and samples the resulting frame: the
 * centre must be red and the corner must not be.
 */
#include "engine/ui/UIParticleRenderer.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasDrawPass.hpp"

using namespace engine;

TEST(UIParticleRenderer, DrawsLiveParticlesWhereTheCanvasPutsThem) {
    test::Harness h;
    Screen::SetSize(200, 200);
    ParticleSystem* system = nullptr;
    h.BuildScene([&] {
        GameObject* canvas = test::MakeCanvas("Canvas");
        GameObject* fx = CreateUIObject("Burst", canvas, {10, 10});
        system = fx->AddComponent<ParticleSystem>();
        // Without speed the particle stays where it was emitted, so the sampled pixel is
        // predictable.
        system->main.startSpeed = MinMaxFloat(0);
        system->main.startSize = MinMaxFloat(40);
        system->main.startLifetime = MinMaxFloat(5);
        system->main.startColor = MinMaxGradient(Color::Hex(0xFF0000));
        // Leaves the single Emit below to supply the particle.
        system->main.playOnAwake = false;
        fx->AddComponent<UIParticleRenderer>();
    });
    h.Step();
    system->Emit(1);
    h.Step();
    ASSERT_TRUE(CanvasDrawPass::SaveScreenshot(h.dataDir() + "/burst.png"));
    Texture2D frame = CanvasDrawPass::renderer()->ReadPixels();
    Color middle = frame.GetPixel(100, 100);
    EXPECT_GT(middle.r, 0.9f);
    EXPECT_LT(middle.g, 0.1f);
    // A particle of size 40 around the middle of a 200 px screen doesn't reach this far out.
    Color corner = frame.GetPixel(5, 5);
    EXPECT_LT(corner.r, 0.9f);
}

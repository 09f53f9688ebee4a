// Test helper for the tween tests: a clean TweenManager around every test, the log captured,
// and short ways to make a linear float tween and to step frames.
#pragma once
#include <gtest/gtest.h>

#include "engine/testing/LogCapture.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine::test {

inline TweenPtr FloatTo(float& value, float end, float duration, Ease ease = Ease::Linear) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        ->SetEase(ease);
}

class TweenFixture : public ::testing::Test {
  protected:
    void SetUp() override { TweenManager::Reset(); }
    void TearDown() override { TweenManager::Reset(); }

    // Frames of `delta` seconds on both clocks.
    static void Frames(int count, float delta) {
        for (int i = 0; i < count; ++i) TweenManager::Update(delta, delta);
    }

    LogCapture log;
};

}  // namespace engine::test

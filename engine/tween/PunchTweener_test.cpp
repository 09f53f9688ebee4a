/*
 * Runs punches through the tween manager in small fixed steps and examines the recorded path: its
 * peaks, its turns and its return to the start. A shared helper records float punches, while the
 * vector test checks direction.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/tween/TweenFixture.hpp"

namespace engine {
namespace {

using PunchTest = test::TweenFixture;

// Every value a punch along x takes, frame by frame, from a start of 2.
std::vector<float> PunchPath(float elasticity, int vibrato = 10) {
    float x = 2;
    Tween::Punch<float>([&] { return x; }, [&](float v) { x = v; }, 3.0f, 1, vibrato, elasticity);
    std::vector<float> path;
    // The tween holds references to the local x, so the loop runs until the manager has no tween
    // left. The size limit ends the loop if one never finishes.
    while (TweenManager::TotalCount() > 0 && path.size() < 1000) {
        TweenManager::Update(0.005f, 0.005f);
        path.push_back(x);
    }
    return path;
}

TEST_F(PunchTest, SwingsOutToThePunchAndEndsExactlyAtTheStart) {
    auto path = PunchPath(1);
    EXPECT_EQ(path.back(), 2);
    EXPECT_NEAR(*std::max_element(path.begin(), path.end()), 5, 0.05f);  // start + punch
    // With vibrato 10 there are 20 half-waves, and the second has strength 0.95, so it reaches 2 -
    // 2.85 = -0.85.
    EXPECT_LT(*std::min_element(path.begin(), path.end()), 0);           // swings back past the start
    EXPECT_NEAR(static_cast<float>(path.size()), 200, 1);
}

TEST_F(PunchTest, ElasticityZeroNeverSwingsPastTheStart) {
    auto path = PunchPath(0);
    EXPECT_GE(*std::min_element(path.begin(), path.end()), 2 - 1e-5f);
    EXPECT_EQ(path.back(), 2);
}

TEST_F(PunchTest, StrengthDecaysAndVibratoSetsTheSwings) {
    auto path = PunchPath(1, 4);
    auto peakIn = [&](int from, int to) { return *std::max_element(path.begin() + from, path.begin() + to); };
    // Eight half-waves over 200 frames take 25 frames each. The first window peaks at full
    // strength, near 5, and the later one starts with the fifth half-wave at strength 0.5, near
    // 3.5.
    EXPECT_GT(peakIn(0, 50), peakIn(100, 150));
    auto countTurns = [](const std::vector<float>& p) {
        int turns = 0;
        float lastStep = 0;
        for (std::size_t i = 1; i < p.size(); ++i) {
            float step = p[i] - p[i - 1];
            if (step == 0) continue;  // a peak may span two equal samples
            if (step * lastStep < 0) ++turns;
            lastStep = step;
        }
        return turns;
    };
    EXPECT_EQ(countTurns(path), 8);  // 4 oscillations a second for a second: 8 half-waves, one peak each
    EXPECT_GT(countTurns(PunchPath(1, 10)), countTurns(path));
}

TEST_F(PunchTest, PunchesVectorsAlongTheirDirection) {
    Vec3 scale{1, 1, 1};
    Tween::Punch<Vec3>([&] { return scale; }, [&](Vec3 v) { scale = v; }, Vec3(0.5f, 0.25f, 0), 0.5f);
    TweenManager::Update(0.02f, 0.02f);
    EXPECT_GT(scale.x, 1);
    // One factor scales all components, so the offsets keep the 0.5 to 0.25 ratio of the punch.
    EXPECT_NEAR((scale.x - 1) / (scale.y - 1), 2, 1e-3);
    EXPECT_EQ(scale.z, 1);
    TweenManager::Update(1, 1);
    EXPECT_EQ(scale, Vec3(1, 1, 1));
}

}  // namespace
}  // namespace engine

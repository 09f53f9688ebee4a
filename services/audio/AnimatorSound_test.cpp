// Animation events play library sounds through the audio service, and do nothing without one.
#include "services/audio/AnimatorSound.hpp"

#include <gtest/gtest.h>

#include "services/testing/AudioRig.hpp"

namespace Quenzibo {
namespace {

TEST(AnimatorSound, PlaysTheNamedLibrarySoundOrWarnsWithoutAService) {
    engine::test::Harness h;
    test::AudioRig rig;
    AnimatorSound* sound = nullptr;
    // This scene has no audio service, so the call must stop at the warning.
    h.BuildScene([&] { sound = engine::GameObject::Create("Dancer")->AddComponent<AnimatorSound>(); });
    sound->PlaySound("pop");
    EXPECT_TRUE(h.log.Contains("[AnimatorSound.PlaySound] There is no audio service; \"pop\" plays nothing"));

    AudioManager* audio = nullptr;
    h.BuildScene([&] {
        // The pitch range {1, 1} sends the sound to the plain source, and the level heard is clip
        // 0.5 × asset volume 0.5 × scale 1 = 0.25.
        audio = rig.Build({AudioAsset("pop", test::LevelClip("pop", 0.5f, 1.0), AudioOptions(0.5f, {1, 1}))});
        sound = engine::GameObject::Create("Dancer")->AddComponent<AnimatorSound>();
    });
    sound->PlaySound("pop");
    EXPECT_TRUE(audio->_sfxJuke->isPlaying());
    EXPECT_NEAR(test::Heard(), 0.25f, 1e-4f);
}

}  // namespace
}  // namespace Quenzibo

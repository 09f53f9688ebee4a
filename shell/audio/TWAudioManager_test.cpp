/*
 * Voice lines run here against real clips looked up by key, with each wait computed from the
 * clip's own length so that the tests hold whatever the recordings last. IsPlayingVoiceSound is
 * checked next to playing, because the flag follows the line's time and playing follows the
 * source, and the two part when effects are off. SetUp steps once and confirms that the app's own
 * service is the current instance.
 */
#include "shell/audio/TWAudioManager.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.hpp"
#include "shell/testing/AudioScene.hpp"

using namespace Tumblewick;

namespace {
struct VoiceLineTest : ::testing::Test {
    engine::test::Harness h;
    test::ContentRoots roots;
    TWAudioManager* audio = nullptr;
    void SetUp() override {
        h.BuildScene([this] { audio = test::BuildAudioServices(); });
        h.Step();
        ASSERT_EQ(TWAudioManager::Instance(), audio);
    }
    std::string playing() const {
        auto& clip = audio->_voiceJuke->clip();
        // Empty covers both a stopped source and one without a clip.
        return audio->_voiceJuke->isPlaying() && clip ? clip->name() : "";
    }
    float lengthOf(const std::string& key) const {
        return Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key)->length();
    }
};
}  // namespace

TEST_F(VoiceLineTest, ALineThatIsNotCrucialIsDroppedWhileAnotherPlays) {
    audio->PlayVoiceSound("WellDone", false);
    EXPECT_TRUE(audio->IsPlayingVoiceSound());
    EXPECT_EQ(playing(), "WellDone");
    h.StepSeconds(0.2f);
    audio->PlayVoiceSound("Amazing", false);
    EXPECT_EQ(playing(), "WellDone");
    // With the 0.2 seconds already passed this ends 0.1 after the first clip's end, so a dropped
    // line that had extended the flag would show.
    h.StepSeconds(lengthOf("WellDone") - 0.1f);
    EXPECT_FALSE(audio->IsPlayingVoiceSound()) << "the line is over at the first clip's end";
    EXPECT_EQ(playing(), "");
    audio->PlayVoiceSound("Amazing", false);
    EXPECT_EQ(playing(), "Amazing");
}

TEST_F(VoiceLineTest, ACrucialLineCutsThePlayingOneOffAndHoldsTheFlagToItsOwnEnd) {
    for (bool firstCrucial : {false, true}) {
        SCOPED_TRACE(firstCrucial ? "over a crucial line" : "over a line that is not crucial");
        audio->PlayVoiceSound("YouAreDoingGreat", firstCrucial);
        h.StepSeconds(0.3f);
        audio->PlayVoiceSound("Wow", true);
        EXPECT_EQ(playing(), "Wow");
        float wow = lengthOf("Wow");
        // Stops 0.1 before the end of "Wow", and the next step goes 0.1 past it. A first routine
        // left running could clear the flag too early.
        h.StepSeconds(wow - 0.1f);
        EXPECT_TRUE(audio->IsPlayingVoiceSound());
        h.StepSeconds(0.2f);
        EXPECT_FALSE(audio->IsPlayingVoiceSound());
        EXPECT_EQ(playing(), "");
    }
}

TEST_F(VoiceLineTest, AKeyWithoutAClipPlaysNothingAndLeavesTheLineIdle) {
    audio->PlayVoiceSound("NoSuchVoiceKey", false);
    EXPECT_FALSE(audio->IsPlayingVoiceSound());
    EXPECT_TRUE(h.log.Contains("\"NoSuchVoiceKey\" not found"));

    // A crucial missing line still cuts off the one that plays.
    audio->PlayVoiceSound("Superb", false);
    // "Superb" is stopped before the new key is looked up, so the failed lookup leaves silence.
    audio->PlayVoiceSound("NoSuchVoiceKey", true);
    EXPECT_FALSE(audio->IsPlayingVoiceSound());
    EXPECT_EQ(playing(), "");
    h.StepSeconds(2);
    EXPECT_FALSE(audio->IsPlayingVoiceSound());
}

TEST_F(VoiceLineTest, AListPicksOneKeyAndAnEmptyListDoesNothing) {
    audio->PlayVoiceSound(std::vector<std::string>{}, true);
    EXPECT_FALSE(audio->IsPlayingVoiceSound());
    audio->PlayVoiceSound("Superb", false);
    audio->PlayVoiceSound(std::vector<std::string>{}, true);
    EXPECT_EQ(playing(), "Superb") << "an empty list cuts nothing off";

    // A fixed seed makes the draws repeatable. Thirty even draws from three keys miss a given key
    // with a chance of about five in a million.
    engine::Random::Seed(5);
    std::set<std::string> heard;
    const std::vector<std::string> praise{"Amazing", "WellDone", "GreatJob"};
    for (int i = 0; i < 30; ++i) {
        // Crucial, so that each draw replaces the line before it instead of being dropped.
        audio->PlayVoiceSound(praise, true);
        heard.insert(playing());
    }
    EXPECT_EQ(heard, std::set<std::string>(praise.begin(), praise.end()));
}

TEST_F(VoiceLineTest, WithEffectsOffALineTakesItsTimeUnheard) {
    audio->SetSFX(false);
    EXPECT_FALSE(audio->_voiceJuke->enabled());
    // The disabled source makes no sound, yet the routine still waits out the clip's length.
    audio->PlayVoiceSound("Wow", false);
    EXPECT_TRUE(audio->IsPlayingVoiceSound());
    EXPECT_EQ(playing(), "");
    h.StepSeconds(lengthOf("Wow") + 0.1f);
    EXPECT_FALSE(audio->IsPlayingVoiceSound());
    audio->SetSFX(true);
    EXPECT_TRUE(audio->_voiceJuke->enabled());
}

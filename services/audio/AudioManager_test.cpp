// The audio service in a headless scene: which source each effect takes and at what pitch and volume,
// the pitched sources' rotation, the three switches with their events and stored values, the music
// sources' rotation, cross-fades, and newer music changes winning over older fades.
#include "services/audio/AudioManager.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "services/testing/AudioRig.hpp"

namespace Quenzibo {
namespace {

using engine::AudioSource;
using engine::Prefs;
using test::Heard;
using test::LevelClip;

// Holds a headless scene with the service built by the audio rig. The tests reach sources through
// the manager's scene lists, not its queues, so index i means the same source even after the
// queues have turned.
struct AudioManagerTest : ::testing::Test {
    engine::test::Harness h;
    test::AudioRig rig;
    AudioManager* audio = nullptr;

    // flat has a single pitch and wobbly a range, which sends them to different kinds of source;
    // silent has no clip.
    static std::vector<AudioAsset> Library() {
        return {AudioAsset("flat", LevelClip("flat", 0.5f, 1.0), AudioOptions(0.8f, {1, 1})),
                AudioAsset("wobbly", LevelClip("wobbly", 0.5f, 1.0), AudioOptions(0.6f, {0.9f, 1.1f})),
                AudioAsset("silent", nullptr)};
    }
    // May be called again within a test: the new scene brings a new service and audio points to
    // it, while the stored switches stay.
    void Build(int musicSources = 2) {
        h.BuildScene([&] { audio = rig.Build(Library(), musicSources); });
    }
    AudioSource* Pitched(int i) const { return audio->_sfxPitchedJukes[static_cast<std::size_t>(i)].get(); }
    AudioSource* Plain() const { return audio->_sfxJuke.get(); }
    AudioSource* Music(int i) const { return audio->_musicJukes[static_cast<std::size_t>(i)].get(); }
    std::vector<AudioSource*> Playing() const {
        std::vector<AudioSource*> out;
        if (Plain()->isPlaying()) out.push_back(Plain());
        for (int i = 0; i < 4; ++i)
            if (Pitched(i)->isPlaying()) out.push_back(Pitched(i));
        return out;
    }
};

// Each row plays one sound and states the kind of source, the pitch bounds and the level to
// expect. The level is clip × asset volume × scale: flat at scale 0.5 gives 0.5 × 0.8 × 0.5 = 0.2,
// and wobbly 0.5 × 0.6 × 0.5 = 0.15. PlayPitchedSound at scale 2 turns the range 0.9 to 1.1 into
// 1.8 to 2.2.
TEST_F(AudioManagerTest, EachEffectTakesItsSourcePitchAndVolume) {
    Build();
    const auto clip = LevelClip("clip", 0.5f, 1.0);
    const struct {
        const char* what;
        std::function<void()> play;
        bool onPlain;
        float pitchLow, pitchHigh;
        float heard;  // 0.5 × the sound's volume
    } cases[] = {
        {"library sound without a pitch range", [&] { audio->PlaySound("flat", 0.5f); }, true, 1, 1, 0.2f},
        {"library sound with a pitch range", [&] { audio->PlaySound("wobbly", 0.5f); }, false, 0.9f, 1.1f,
         0.15f},
        {"library sound at a given pitch", [&] { audio->PlaySound("flat", 1.5f, 1.0f); }, false, 1.5f, 1.5f,
         0.4f},
        {"library sound pitched by a scale", [&] { audio->PlayPitchedSound("wobbly", 2.0f); }, false, 1.8f,
         2.2f, 0.3f},
        {"clip at pitch and volume", [&] { audio->PlaySound(clip, 0.7f, 0.5f); }, false, 0.7f, 0.7f, 0.25f},
        {"clip at a volume scale", [&] { audio->PlaySound(clip, 0.4f); }, false, 1, 1, 0.2f},
        {"one clip of a list", [&] { audio->PlaySound(std::vector{clip}, 1.0f); }, false, 1, 1, 0.5f},
        {"one name of a list", [&] { audio->PlaySound(std::vector<std::string>{"flat"}, 1.0f); }, true, 1, 1,
         0.4f},
    };
    for (const auto& c : cases) {
        // Voices of the row before would otherwise add to the playing list and to the level heard.
        engine::Mixer::Main().StopAll();
        Plain()->setPitch(1.25f);  // the plain source's pitch is never touched
        c.play();
        const auto playing = Playing();
        ASSERT_EQ(playing.size(), 1u) << c.what;
        EXPECT_EQ(playing[0] == Plain(), c.onPlain) << c.what;
        if (c.onPlain) {
            EXPECT_EQ(Plain()->pitch(), 1.25f) << c.what;
        } else {
            EXPECT_GE(playing[0]->pitch(), c.pitchLow) << c.what;
            EXPECT_LE(playing[0]->pitch(), c.pitchHigh) << c.what;
        }
        EXPECT_NEAR(Heard(), c.heard, 1e-4f) << c.what;
    }
}

TEST_F(AudioManagerTest, PitchedSourcesTakeTurnsAndTheFifthSoundOverlapsTheFirst) {
    Build();
    const auto clip = LevelClip("clip", 0.1f, 1.0);
    // Five sounds on four sources: the fifth returns to source 0 and overwrites its pitch 1.1 with
    // 1.5, while the first one-shot keeps sounding. Five voices at 0.1 give 0.5.
    for (float pitch : {1.1f, 1.2f, 1.3f, 1.4f, 1.5f}) audio->PlaySound(clip, pitch, 1.0f);
    EXPECT_FLOAT_EQ(Pitched(0)->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(Pitched(1)->pitch(), 1.2f);
    EXPECT_FLOAT_EQ(Pitched(2)->pitch(), 1.3f);
    EXPECT_FLOAT_EQ(Pitched(3)->pitch(), 1.4f);
    EXPECT_EQ(engine::Mixer::Main().VoiceCount(), 5);  // one-shots overlap on a busy source
    EXPECT_NEAR(Heard(), 0.5f, 1e-4f);
    audio->StopAllSounds();
    EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioManagerTest, UnknownAndClipLessNamesPlayNothingWithAWarning) {
    Build();
    audio->PlaySound("nope", 1.0f);
    audio->PlaySound("silent", 1.0f);
    audio->PlayMusic("nope", 1.0f);
    EXPECT_EQ(engine::Mixer::Main().VoiceCount(), 0);
    // One warning comes from the effect call and one from the music call, since both look the name
    // up in the same library.
    EXPECT_EQ(h.log.Count("Audio asset \"nope\" doesn't exist."), 2);
    EXPECT_TRUE(h.log.Contains("Audio asset \"silent\" clip is null."));
}

TEST_F(AudioManagerTest, SwitchesRaiseTheirEventsInOrderAndStoreTheirValues) {
    Build();
    std::vector<std::string> events;
    audio->OnSetSFX.Add([&](bool v) { events.push_back(std::string("sfx ") + (v ? "on" : "off")); });
    audio->OnSetMusic.Add([&](bool v) { events.push_back(std::string("music ") + (v ? "on" : "off")); });
    audio->OnSetAudio.Add([&](bool v) { events.push_back(std::string("audio ") + (v ? "on" : "off")); });

    // SetAudio runs the other two switches before raising its own event, which gives the order
    // expected below.
    audio->SetAudio(false);
    EXPECT_EQ(events, (std::vector<std::string>{"sfx off", "music off", "audio off"}));
    for (const char* key : {"Audio", "Sfx", "Music"}) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
    EXPECT_FALSE(AudioManager::IsAudioEnabled() || AudioManager::IsSfxEnabled() ||
                 AudioManager::IsMusicEnabled());

    events.clear();
    audio->SetAudio(false);  // acts again, but the other two switches are unchanged
    EXPECT_EQ(events, std::vector<std::string>{"audio off"});

    events.clear();
    // Music comes on alone while the audio switch stays off: SetMusic and SetSFX do not write back
    // to it.
    EXPECT_TRUE(audio->ToggleMusic());
    audio->SetMusic(true);  // already on: nothing
    EXPECT_EQ(events, std::vector<std::string>{"music on"});
    EXPECT_EQ(Prefs::GetInt("Music", -1), 1);
    EXPECT_FALSE(audio->sfxEnabled());
    EXPECT_TRUE(audio->ToggleSFX());
    // Audio goes from off to on here; effects and music are on already, so their setters return
    // early.
    EXPECT_TRUE(audio->ToggleAudio());
    EXPECT_TRUE(audio->audioEnabled() && audio->sfxEnabled() && audio->musicEnabled());
}

TEST_F(AudioManagerTest, EffectsOffSilencesEffectsAndAStoredSwitchHoldsInTheNextRun) {
    EXPECT_TRUE(AudioManager::IsSfxEnabled());  // missing counts as on, before any service exists
    Build();
    audio->SetSFX(false);
    audio->PlaySound("flat", 1.0f);
    audio->PlaySound("wobbly", 1.0f);
    EXPECT_EQ(engine::Mixer::Main().VoiceCount(), 0);
    EXPECT_FALSE(Plain()->enabled());
    audio->SetMusic(false);

    // SetSFX and SetMusic stored 0 under their own keys only, so the new service reads effects and
    // music as off and audio as on. Its Awake disables the music sources too, where SetMusic had
    // only muted them.
    Build();  // the next scene's (or run's) service reads the store
    EXPECT_FALSE(audio->sfxEnabled());
    EXPECT_FALSE(audio->musicEnabled());
    EXPECT_TRUE(audio->audioEnabled());
    EXPECT_FALSE(Pitched(2)->enabled());
    EXPECT_FALSE(Music(0)->enabled());
    EXPECT_TRUE(audio->_sfxJuke && !audio->_sfxJuke->enabled());
}

TEST_F(AudioManagerTest, MusicSourcesTakeTurnsAndStopMusicGivesTheSourceBack) {
    Build();
    audio->StopMusic();  // nothing playing: nothing happens
    const auto song = LevelClip("song", 0.1f, 5.0);
    audio->PlayMusic(song, 0.5f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(0));
    EXPECT_TRUE(Music(0)->isPlaying());
    EXPECT_FLOAT_EQ(Music(0)->volume(), 0.5f);
    // Source 0 is active and out of the queue, so source 1 is taken; retiring 0 puts it back for
    // the change after this one.
    audio->PlayMusic(song, 1.0f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(1));
    EXPECT_FALSE(Music(0)->isPlaying());
    EXPECT_FALSE(Music(0)->enabled());
    audio->PlayMusic(song, 1.0f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(0));
    // The queue held source 1; stopping adds 0 behind it, so the next music takes 1.
    audio->StopMusic();
    EXPECT_EQ(audio->activeMusicJuke(), nullptr);
    EXPECT_FALSE(Music(0)->isPlaying() || Music(1)->isPlaying());
    audio->PlayMusic(song, 1.0f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(1));
}

TEST_F(AudioManagerTest, MusicStartedWhileOffStaysDisabledUntilTheNextChange) {
    // Stored before Build so that Awake already reads the switch as off.
    Prefs::SetInt("Music", 0);
    Build();
    const auto song = LevelClip("song", 0.1f, 5.0);
    audio->PlayMusic(song, 1.0f);
    EXPECT_FALSE(Music(0)->enabled());
    EXPECT_FALSE(Music(0)->isPlaying());
    audio->SetMusic(true);
    EXPECT_FALSE(Music(0)->isPlaying());  // switching on only unmutes
    audio->PlayMusic(song, 1.0f);
    EXPECT_TRUE(Music(1)->isPlaying());
    audio->SetMusic(false);
    EXPECT_TRUE(Music(1)->mute());
    EXPECT_NEAR(Heard(), 0.0f, 1e-6f);
}

TEST_F(AudioManagerTest, CrossFadeFadesTheOldMusicOutAndTheNewInFromHalfTheFade) {
    Build();
    const auto first = LevelClip("first", 0.1f, 10.0), second = LevelClip("second", 0.1f, 10.0);
    audio->PlayMusic(first, 1.0f);
    // With a 1 s fade the old music reaches 0 at 1 s; the new one starts at 0.5 s and is full at
    // 1.5 s. The steps below look at 0.25, 0.6, 1.1 and 1.6 s, one in each stage.
    audio->PlayMusic(second, 0.8f, 1.0f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(1));  // at once, not at the end of the fades
    h.StepSeconds(0.25f);
    EXPECT_LT(Music(0)->volume(), 1.0f);
    EXPECT_TRUE(Music(0)->isPlaying());
    EXPECT_FALSE(Music(1)->isPlaying());
    h.StepSeconds(0.35f);
    EXPECT_TRUE(Music(1)->isPlaying());
    EXPECT_GT(Music(1)->volume(), 0.0f);
    h.StepSeconds(0.5f);
    EXPECT_FALSE(Music(0)->isPlaying());
    EXPECT_FALSE(Music(0)->enabled());
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Music(1)->volume(), 0.8f);
    EXPECT_EQ(Music(1)->clip(), second);
}

// Each change comes 0.3 s into a 1 s cross-fade, while a is fading out on source 0 and b still
// waits on source 1. The change takes source 0, so both the fade-out that would stop it and the
// fade-in that would start b must be gone.
TEST_F(AudioManagerTest, ANewerMusicChangeWinsOverTheFadesOfEarlierOnes) {
    const auto a = LevelClip("a", 0.1f, 10.0), b = LevelClip("b", 0.1f, 10.0), c = LevelClip("c", 0.1f, 10.0);
    const struct {
        const char* what;
        std::function<void(AudioManager&)> change;  // inside the fades started below
        const std::shared_ptr<engine::AudioClip>& heard;
    } cases[] = {
        // The second fade's end would stop the source the third change took from the queue.
        {"a third cross-fade", [&](AudioManager& m) { m.PlayMusic(c, 1.0f, 1.0f); }, c},
        {"a change without fade", [&](AudioManager& m) { m.PlayMusic(c, 1.0f); }, c},
        {"a stop then music again",
         [&](AudioManager& m) {
             // This stop's fade runs on source 1; the cross-fade that follows kills it, or its end
             // would retire the new music.
             m.StopMusic(1.0f);
             m.PlayMusic(c, 1.0f, 0.5f);
         },
         c},
    };
    for (const auto& kase : cases) {
        Build();
        audio->PlayMusic(a, 1.0f);
        audio->PlayMusic(b, 1.0f, 1.0f);
        h.StepSeconds(0.3f);
        kase.change(*audio);
        // Three seconds outlast the longest fade here, which ends 1.5 s after its start, so a fade
        // left alive would have shown its effect by now.
        h.StepSeconds(3.0f);
        AudioSource* active = audio->activeMusicJuke();
        ASSERT_NE(active, nullptr) << kase.what;
        EXPECT_EQ(active->clip(), kase.heard) << kase.what;
        EXPECT_TRUE(active->isPlaying() && active->enabled()) << kase.what;
        EXPECT_FLOAT_EQ(active->volume(), 1.0f) << kase.what;
        int playing = 0;
        for (int i = 0; i < 2; ++i) playing += Music(i)->isPlaying();
        EXPECT_EQ(playing, 1) << kase.what;
    }
}

TEST_F(AudioManagerTest, AFadedStopEndsTheMusicAtItsEnd) {
    Build();
    audio->PlayMusic(LevelClip("song", 0.1f, 10.0), 1.0f);
    // At 0.25 s the source is still the active one; at 0.6 s the end of the fade has stopped it
    // and given it back.
    audio->StopMusic(0.5f);
    h.StepSeconds(0.25f);
    EXPECT_LT(Music(0)->volume(), 1.0f);
    EXPECT_EQ(audio->activeMusicJuke(), Music(0));
    h.StepSeconds(0.35f);
    EXPECT_EQ(audio->activeMusicJuke(), nullptr);
    EXPECT_FALSE(Music(0)->isPlaying());
}

TEST_F(AudioManagerTest, ChangingMusicWithOneSourceIsLoggedAndKeepsTheMusic) {
    // The only source is already active when the second change looks for an idle one. That change
    // returns before it touches the active source, so the first clip plays on.
    Build(1);
    const auto first = LevelClip("first", 0.1f, 10.0);
    audio->PlayMusic(first, 1.0f);
    audio->PlayMusic(LevelClip("second", 0.1f, 10.0), 1.0f, 1.0f);
    EXPECT_TRUE(h.log.Contains("No idle music source"));
    EXPECT_EQ(audio->activeMusicJuke()->clip(), first);
    EXPECT_TRUE(audio->activeMusicJuke()->isPlaying());
}

TEST_F(AudioManagerTest, ManualSourcesAndOneShotMusic) {
    Build();
    const auto clip = LevelClip("loop", 0.25f, 1.0);
    AudioSource* manual = audio->PlayManualSound(clip, true);
    EXPECT_EQ(manual->gameObject(), audio->gameObject());
    EXPECT_TRUE(manual->loop());
    EXPECT_FALSE(manual->isPlaying());
    manual->Play();
    h.Step();
    EXPECT_TRUE(manual->isPlaying());
    // The handle can tell whether the source still exists after the delete; the raw pointer
    // cannot.
    engine::Handle<AudioSource> handle(manual);
    audio->DeleteManualAudioSource(manual);
    h.Step();
    EXPECT_FALSE(handle);

    audio->PlayMusicOneShot(clip, 0.5f);
    // The clip's level 0.25 times the volume 0.5. StopAll then clears the mixer, so a voice
    // counted below could only come from the call made with music off.
    EXPECT_NEAR(Heard(), 0.125f, 1e-4f);
    engine::Mixer::Main().StopAll();
    audio->SetMusic(false);
    audio->PlayMusicOneShot(clip, 0.5f);
    EXPECT_EQ(engine::Mixer::Main().VoiceCount(), 0);
}

TEST_F(AudioManagerTest, DestroyingTheServiceStopsItsFades) {
    Build();
    audio->PlayMusic(LevelClip("a", 0.1f, 10.0), 1.0f);
    audio->PlayMusic(LevelClip("b", 0.1f, 10.0), 1.0f, 1.0f);
    // Fetched before the destroy, since Music() reads through audio, which must not be used
    // afterwards.
    AudioSource* incoming = Music(1);
    engine::Object::Destroy(audio);
    // Two seconds go well past the 0.5 s mark where the fade-in would have started source 1.
    h.StepSeconds(2.0f);
    EXPECT_FALSE(incoming->isPlaying());  // the fade-in never started it
    EXPECT_EQ(incoming->volume(), 0.0f);
}

}  // namespace
}  // namespace Quenzibo

// The channel switch buttons and the click sounds: a switch changes only when tapped (a scene visit just
// shows the stored state), each tap raises its state's event list after the switch's own events, and
// the stored value survives the next scene; click sounds play on their button's tap.
#include "services/audio/ToggleAudioChannelButton.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/testing/UiObjects.hpp"
#include "services/audio/OnClickAudioClip.hpp"
#include "services/audio/OnClickSound.hpp"
#include "services/testing/AudioRig.hpp"

namespace Quenzibo {
namespace {

using Channel = ToggleAudioChannelButton::AudioChannelType;
using engine::Prefs;

// Keeps one shared list in which the service's events and the button's land together, so a test
// can compare their order as well as their content. The audio pointer belongs to the latest scene
// and is replaced by each Visit.
struct ChannelButtonTest : ::testing::Test {
    engine::test::Harness h;
    test::AudioRig rig;
    AudioManager* audio = nullptr;
    std::vector<std::string> events;

    void SetUp() override { engine::Screen::SetSize(800, 600); }

    // A scene with the audio service and one button of `channel`; the button's events and the
    // service's are written down in order.
    void Visit(Channel channel, const std::function<void(engine::GameObject* canvas)>& more = {}) {
        h.BuildScene([&] {
            audio = rig.Build({AudioAsset("click", test::LevelClip("click", 0.5f, 1.0))});
            auto* canvas = engine::test::MakeCanvas();
            auto* go = engine::test::MakeRect("Toggle", canvas, {100, 100, 100, 100});
            auto* toggle = go->AddComponent<ToggleAudioChannelButton>();
            // Button and channel are set before the first frame, because Start subscribes to the
            // one and reads the other.
            toggle->_button = go->AddComponent<engine::Button>();
            toggle->_channelType = channel;
            toggle->toggleON.Add([this] { events.push_back("ON"); });
            toggle->toggleOFF.Add([this] { events.push_back("OFF"); });
            if (more) more(canvas);
        });
        // Added after the build but before the first frame, so a setter called while the button
        // starts would show up in the list.
        audio->OnSetAudio.Add(
            [this](bool v) { events.push_back(std::string("audio ") + (v ? "on" : "off")); });
        audio->OnSetSFX.Add([this](bool v) { events.push_back(std::string("sfx ") + (v ? "on" : "off")); });
        audio->OnSetMusic.Add(
            [this](bool v) { events.push_back(std::string("music ") + (v ? "on" : "off")); });
        h.Step();
    }
};

TEST_F(ChannelButtonTest, AStoredSwitchDoesNotFlipWhenItsSceneIsVisited) {
    const struct {
        Channel channel;
        const char* key;
    } cases[] = {{Channel::general, "Audio"}, {Channel::SFX, "Sfx"}, {Channel::music, "Music"}};
    for (const auto& c : cases) {
        Prefs::DeleteAll();
        Prefs::SetInt(c.key, 0);
        // Repeated because a start that flipped the switch would store 1 on the first visit and 0
        // again on the second, so a check after two visits alone could miss it.
        for (int visit = 0; visit < 3; ++visit) {
            events.clear();
            Visit(c.channel);
            // The default of -1 tells a missing key apart from a stored 0.
            EXPECT_EQ(Prefs::GetInt(c.key, -1), 0) << c.key << " visit " << visit;
            EXPECT_EQ(events, std::vector<std::string>{"OFF"}) << c.key << " visit " << visit;
        }
    }
}

TEST_F(ChannelButtonTest, TapsFlipTheSwitchAfterItsOwnEventsAndTheValueIsKept) {
    // The expected lists hold the service's events first and the button's last. Switching the
    // general channel also reports effects and music, hence four entries against two for a single
    // channel.
    const struct {
        Channel channel;
        std::vector<std::string> firstTap, secondTap;
        const char* key;
    } cases[] = {
        {Channel::general,
         {"sfx off", "music off", "audio off", "OFF"},
         {"sfx on", "music on", "audio on", "ON"},
         "Audio"},
        {Channel::SFX, {"sfx off", "OFF"}, {"sfx on", "ON"}, "Sfx"},
        {Channel::music, {"music off", "OFF"}, {"music on", "ON"}, "Music"},
    };
    for (const auto& c : cases) {
        // With nothing stored the switch starts on, which is why the first tap is expected to turn
        // it off.
        Prefs::DeleteAll();
        Visit(c.channel);
        // Drops the event raised at start, leaving only those of the tap.
        events.clear();
        ASSERT_TRUE(h.Tap("Toggle"));
        EXPECT_EQ(events, c.firstTap) << c.key;
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 0) << c.key;

        events.clear();
        Visit(c.channel);  // the next scene shows what was stored
        EXPECT_EQ(events, std::vector<std::string>{"OFF"}) << c.key;
        events.clear();
        h.Tap("Toggle");
        EXPECT_EQ(events, c.secondTap) << c.key;
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 1) << c.key;
    }
}

TEST_F(ChannelButtonTest, ClickSoundsPlayOnTheirButtonsTap) {
    const auto clip = test::LevelClip("clap", 0.5f, 1.0);
    Visit(Channel::music, [&](engine::GameObject* canvas) {
        auto* named = engine::test::MakeRect("Named", canvas, {300, 100, 100, 100});
        named->AddComponent<engine::Button>();
        named->AddComponent<OnClickSound>()->audioName = "click";
        auto* clipped = engine::test::MakeRect("Clipped", canvas, {500, 100, 100, 100});
        clipped->AddComponent<engine::Button>();
        clipped->AddComponent<OnClickAudioClip>()->clip = clip;
        // A click sound on an object without a button, for the message checked below.
        engine::test::MakeRect("NoButton", canvas, {500, 300, 100, 100})->AddComponent<OnClickSound>();
    });
    EXPECT_TRUE(h.log.Contains("[OnClickSound.Awake] 'NoButton' has no button to listen to"));
    h.Tap("Named");
    // The named sound plays on the plain effects source, while the clip tapped next takes a
    // pitched one.
    EXPECT_TRUE(audio->_sfxJuke->isPlaying());
    // Silences the named sound so the level measured at the end comes from the clip alone: 0.5 at
    // full volume stays 0.5.
    engine::Mixer::Main().StopAll();
    h.Tap("Clipped");
    EXPECT_TRUE(audio->_sfxPitchedJukes[0]->isPlaying());
    EXPECT_EQ(audio->_sfxPitchedJukes[0]->pitch(), 1.0f);
    EXPECT_NEAR(test::Heard(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Quenzibo

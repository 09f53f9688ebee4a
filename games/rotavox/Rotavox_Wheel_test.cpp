// The animal wheel's rules and its scene played by a finger: the snap, the direction of each drag step
// (across 0°/360° and at a drag's first step), the pictures running through the list both ways, the
// lever's spin threshold and hold, the music mode, the quiz (a right answer, wrong ones, leaving it
// mid-reminder), the mode button's corner, and the guards for a wheel without animals or an empty window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "games/musicallearning/MusicalLearning_SongModeCharacter.hpp"
#include "games/rotavox/RotavoxScene.hpp"
#include "games/rotavox/Rotavox_ChangeGameModeButton.hpp"
#include "games/rotavox/Rotavox_GameSounds.hpp"
#include "games/rotavox/Rotavox_Handle.hpp"
#include "games/rotavox/Rotavox_Manager.hpp"
#include "games/rotavox/Rotavox_Wheel.hpp"
#include "games/rotavox/Rotavox_WheelCenterSectionTrigger.hpp"
#include "games/rotavox/Rotavox_WheelSection.hpp"
#include "sdk/Attribution.hpp"
#include "sdk/Platform.hpp"
#include "sdk/testing/TestProfile.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/analytics/FirebaseManager.hpp"
#include "services/localization/LocalizedAssets.hpp"
#include "services/testing/AnalyticsScene.hpp"
#include "shell/catalog/EventsLauncher.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::Rotavox {
namespace {

using engine::GameObject;

// Checks the wheel's angle rules as plain arithmetic, then plays the built scene with simulated
// drags and taps. The fixture builds the services and the scene, waits until the game takes input
// and keeps pointers to the objects that the tests drive, so Build comes first in each scene test.
// Its helpers make a gesture and then step the scene until the effect has settled. Outcomes are
// read from the item in the window, the voice clip being played, the game's state and the recorded
// analytics events.
TEST(RotavoxRules, ASnapRoundsHalvesToTheEvenSection) {
    struct Case {
        float angle, snapped;
    };
    for (Case c : std::vector<Case>{{22.5f, 0},
                                    {67.5f, 90},
                                    {112.5f, 90},
                                    {157.5f, 180},
                                    {337.5f, 360},
                                    {22.4f, 0},
                                    {22.6f, 45},
                                    {44, 45},
                                    {0, 0}})
        EXPECT_FLOAT_EQ(Rotavox_Wheel::SnapAngle(c.angle, 45), c.snapped) << c.angle;
    EXPECT_FLOAT_EQ(Angle360(Rotavox_Wheel::SnapAngle(337.5f, 45)), 0) << "360 is 0";
}

TEST(RotavoxRules, AStepTurnsTheShorterWayAcrossZero) {
    struct Case {
        float last, now;
        int direction;
    };
    // From 359 to 1 is 2 degrees forwards but 358 backwards, so the step counts as +1, although
    // the number itself fell. From 5 to 350 is 15 degrees backwards, hence −1.
    for (Case c : std::vector<Case>{
             {10, 20, 1}, {20, 10, -1}, {359, 1, 1}, {1, 359, -1}, {350, 5, 1}, {5, 350, -1}, {180, 181, 1}})
        EXPECT_EQ(Rotavox_Wheel::StepDirection(c.last, c.now), c.direction) << c.last << " -> " << c.now;
}

// The lower end belongs to the range and the upper does not, so 180 reads as −180. Full turns are
// added or taken off: −200 + 360 = 160, and −405 + 360 = −45.
TEST(RotavoxRules, LeverAnglesAreReadBetweenMinus180And180) {
    EXPECT_FLOAT_EQ(Rotavox_Handle::Normalize(-15), -15);
    EXPECT_FLOAT_EQ(Rotavox_Handle::Normalize(345), -15);
    EXPECT_FLOAT_EQ(Rotavox_Handle::Normalize(180), -180);
    EXPECT_FLOAT_EQ(Rotavox_Handle::Normalize(-200), 160);
    EXPECT_FLOAT_EQ(Rotavox_Handle::Normalize(-405), -45);
}

// The pointers are null until Build fills them. The content roots are declared before the harness,
// so they are set up first and outlive it.
struct RotavoxTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    Rotavox_Manager* game = nullptr;
    Rotavox_Wheel* wheel = nullptr;
    Rotavox_Handle* lever = nullptr;
    Rotavox_ChangeGameModeButton* button = nullptr;
    Rotavox_GameSounds* sounds = nullptr;
    TWAudioManager* audio = nullptr;

    void Build(bool firstPlay = false, engine::Vec2 screen = {1280, 720}) {
        engine::Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        sdk::Platform::Start(sdk::test::TestProfile(Quenzibo::test::AnalyticsScene::kQuickProfile));
        // With the tutorial marked as completed the game opens in free play. The first-play test
        // leaves this out to get the tutorial.
        if (!firstPlay) engine::Prefs::SetInt("ROTAVOX_TUTORIAL_COMPLETED", 1);
        // The services are created ahead of the wheel's scene, so they already exist when its
        // objects are built.
        h.BuildScene([&] {
            GameObject::Create("FirebaseManager")->AddComponent<Quenzibo::FirebaseManager>();
            GameObject::Create("EventManager")->AddComponent<Quenzibo::EventManager>();
            GameObject::Create("EventsLauncher")->AddComponent<EventsLauncher>();
            audio = Tumblewick::test::BuildAudioServices();
            BuildRotavoxScene();
        });
        game = GameObject::Find("Rotavox_Manager")->GetComponent<Rotavox_Manager>();
        wheel = h.Find("Wheel")->GetComponent<Rotavox_Wheel>();
        lever = h.Find("Lever")->GetComponent<Rotavox_Handle>();
        button = h.Find("QuizButton")->GetComponent<Rotavox_ChangeGameModeButton>();
        sounds = h.Find("GameSounds")->GetComponent<Rotavox_GameSounds>();
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 5)) << "the game starts";
        h.Step(2);
    }

    static int Events(const std::string& name, const std::string& button = "") {
        int count = 0;
        // Each match adds 1. The parameters are read only for an event of the right name and only
        // when a button is asked for, so other events need not carry them.
        for (auto& event : sdk::test::Recorded(sdk::Attribution::kEventsFile))
            count += event.value("name", "") == name &&
                     (button.empty() || event["parameters"].value("button_name", "") == button);
        return count;
    }
    Rotavox_WheelSection* Centre() const { return wheel->_wheelCenterSectionTrigger->CenterSection(); }
    // Null when the window is empty, so a test that reads the item's fields needs a section at
    // rest there.
    Rotavox_WheelItemPtr CentredItem() const { return Centre() ? Centre()->WheelItem : nullptr; }
    int ListPlace(const Rotavox_WheelItemPtr& item) const {
        auto found = std::find(wheel->_wheelItems.begin(), wheel->_wheelItems.end(), item);
        // −1 means that the item is not in the list, which is how the tests see that the quiz has
        // taken the music item out.
        return found == wheel->_wheelItems.end() ? -1 : static_cast<int>(found - wheel->_wheelItems.begin());
    }
    // The point at `degrees` about the wheel's centre, `radius` out, on the screen.
    engine::Vec2 Around(float degrees, float radius = 420) const {
        engine::Vec2 c = h.ScreenRect("Wheel")->center();
        float r = degrees * 3.14159265f / 180;
        // 0° lies to the right of the centre and the angle grows upwards, so 90° is straight above
        // it.
        return {c.x + radius * std::cos(r), c.y + radius * std::sin(r)};
    }
    // A finger sweeping the wheel by `degrees`, then the snap and the centred section's start.
    void Turn(float degrees) {
        // Forward sweeps start at 60° and backward ones at 120°, which keeps the finger above the
        // centre: +45 ends at 105°, −45 at 75° and +90 at 150°. No sweep used here crosses 0°.
        float from = degrees > 0 ? 60 : 120;
        engine::Vec2 a = Around(from), b = Around(from + degrees);
        h.Drag(a.x, a.y, b.x, b.y, 0.4f);
        ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating; }, 3));
        h.Step(2);
    }
    bool Speaking(const std::string& key) const {
        auto clip = Quenzibo::LocalizedAssets::Get<engine::AudioClip>(key);
        // The key's clip must exist, or a missing one could match a player that holds no clip. The
        // player must also be running, since holding the clip does not prove that it is heard.
        return clip && audio->_voiceJuke->isPlaying() && audio->_voiceJuke->clip() == clip;
    }
    void PressQuizButton() {
        ASSERT_TRUE(h.Tap("QuizButton"));
        h.Step();
    }
    // Presses the mode button and waits for the quiz's instructions to end.
    void StartQuiz() {
        PressQuizButton();
        ASSERT_TRUE(game->IsInQuizMode);
        // Both conditions matter: the finger must be able to turn the wheel again, and a section
        // that comes to rest must be allowed to play, or the next turn would not count as an
        // answer.
        ASSERT_TRUE(h.StepUntil(
            [&] { return game->InputEnabled() && game->CanSectionsBeActivatedWhenCentered; }, 15));
    }
    static engine::PointerEventData At(engine::Vec2 position) {
        engine::PointerEventData data;
        data.position = position;
        return data;
    }
};

TEST_F(RotavoxTest, TurningForwardsAndBackwardsRunsThroughTheWholeListInOrder) {
    Build();
    int n = static_cast<int>(wheel->_wheelItems.size());
    // With no more items than sections, each section could keep its picture, and the changer area
    // would not be put to the test.
    ASSERT_GT(n, static_cast<int>(wheel->_wheelSections.size()));
    int place = ListPlace(CentredItem());
    EXPECT_EQ(place, 0);
    // Two steps more than the list is long, so the run passes the wrap. In a list of 10, step 12
    // from place 0 expects place 2.
    for (int step = 1; step <= n + 2; ++step) {
        Turn(45);
        EXPECT_EQ(wheel->direction(), 1);
        EXPECT_EQ(ListPlace(CentredItem()), (place + step) % n) << "forwards, step " << step;
    }
    place = ListPlace(CentredItem());
    for (int step = 1; step <= n + 2; ++step) {
        Turn(-45);
        EXPECT_EQ(wheel->direction(), -1);
        // The remainder of a negative number is negative in C++, so n is added before the second
        // remainder. From place 2 in a list of 10, step 3 gives −1, then 9, the last place.
        EXPECT_EQ(ListPlace(CentredItem()), ((place - step) % n + n) % n) << "backwards, step " << step;
    }
}

TEST_F(RotavoxTest, AStepAcrossZeroAndTheFirstStepOfADragTakeTheWayTheFingerWent) {
    Build();
    // Across 0°/360°: the finger goes from just above the right of the centre to just below it.
    auto begin = At(Around(2));
    wheel->OnBeginDrag(begin);
    // As angles from 0 to 360 this step goes from 2 to 358, which looks like a large step
    // forwards. Taken the shorter way it is 4 degrees backwards.
    auto down = At(Around(-2));
    wheel->OnDrag(down);
    EXPECT_EQ(wheel->direction(), -1);
    auto up = At(Around(3));
    wheel->OnDrag(up);
    EXPECT_EQ(wheel->direction(), 1);
    auto end = At(Around(30));
    wheel->OnDrag(end);
    wheel->OnEndDrag(end);
    ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating; }, 3));

    // The next drag starts far from where the last one ended and goes backwards at once.
    auto again = At(Around(100));
    wheel->OnBeginDrag(again);
    auto back = At(Around(95));
    // The last drag ended at 30°. Measured from there, 95° would be a step forwards; measured from
    // this drag's own start at 100° it is 5 degrees backwards.
    wheel->OnDrag(back);
    EXPECT_EQ(wheel->direction(), -1) << "measured from this drag's start, not the last drag's end";
    wheel->OnEndDrag(back);
    ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating; }, 3));
    EXPECT_FLOAT_EQ(std::fmod(wheel->Angle(), 45.0f), 0) << "at rest on a section";
}

TEST_F(RotavoxTest, TheWheelSnapsHalfwayAnglesToTheEvenSection) {
    Build();
    // 337.5 is halfway between 315 and 360 and goes to 360, the eighth section step. Angle() gives
    // that as 0, so 0 is expected here where SnapAngle alone gives 360.
    for (auto [angle, snapped] :
         std::vector<std::pair<float, float>>{{22.5f, 0}, {67.5f, 90}, {112.5f, 90}, {337.5f, 0}}) {
        wheel->_rotatingObject->setLocalEulerZ(angle);
        // Called directly after setting the angle, because a drag could not be relied on to stop
        // at an exact half.
        wheel->MoveToCurrentCentralSection();
        h.StepSeconds(0.7f);
        EXPECT_NEAR(wheel->Angle(), snapped, 0.01f) << angle;
    }
}

TEST_F(RotavoxTest, TheLeverSpinsFromMinus15AndHoldsAtMinus30) {
    Build();
    engine::Transform* arm = lever->_rotatingHandleTransform.get();
    // −14.9 lies just short of the threshold and −15 exactly on it, which shows that the threshold
    // itself already spins the wheel.
    for (auto [released, spins] :
         std::vector<std::pair<float, bool>>{{-14.9f, false}, {-15, true}, {-30, true}}) {
        auto data = At({0, 0});
        lever->OnBeginDrag(data);
        // Set between the drag's start and its end, so the release is judged by exactly this angle
        // and not by one worked out from a finger's position.
        arm->setLocalEulerZ(released);
        lever->OnEndDrag(data);
        h.Step(2);
        EXPECT_EQ(wheel->IsRotating, spins) << released;
        EXPECT_TRUE(lever->animating()) << "the arm springs back";
        // Both must be at rest before the next case, or a wheel still turning from the −15 case
        // would pass for the spin of the −30 case.
        ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating && !lever->animating(); }, 5));
        EXPECT_NEAR(arm->localEulerZ(), 0, 0.01f);
    }
    // Pulled past its lowest angle the arm stays there; from behind the lever it does not move.
    engine::Vec3 pivot = arm->position();
    auto begin = At({pivot.x, pivot.y});
    lever->OnBeginDrag(begin);
    auto low = At({pivot.x + 200 * std::cos(-0.35f), pivot.y + 200 * std::sin(-0.35f)});  // -20°
    lever->OnDrag(low);
    EXPECT_NEAR(arm->localEulerZ(), -30, 0.01f);
    auto behind = At({pivot.x + 200 * std::cos(-1.2f), pivot.y + 200 * std::sin(-1.2f)});  // -69°
    lever->OnDrag(behind);
    EXPECT_NEAR(arm->localEulerZ(), -30, 0.01f);
    // The arm is still at −30 when let go, past the −15 threshold, so the wheel spins although the
    // finger ended behind the lever.
    lever->OnEndDrag(behind);
    h.Step(2);
    EXPECT_TRUE(wheel->IsRotating);
    // A tap spins too, but not while the wheel turns.
    ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating && !lever->animating(); }, 5));
    ASSERT_TRUE(h.Tap("Lever"));
    h.StepSeconds(0.5f);
    EXPECT_TRUE(wheel->IsRotating);
    // Waits for the arm alone, so that the second tap comes while the wheel is still turning. With
    // the arm at rest first, any later movement would have to come from that tap.
    ASSERT_TRUE(h.StepUntil([&] { return !lever->animating(); }, 2));
    ASSERT_TRUE(wheel->IsRotating);
    ASSERT_TRUE(h.Tap("Lever"));
    h.Step(3);
    EXPECT_FALSE(lever->animating()) << "refused while the wheel turns";
}

TEST_F(RotavoxTest, TheMusicItemPlaysWhileCentredAndStopsWhenItLeaves) {
    Build();
    while (CentredItem()->Type != Rotavox_WheelItemType::Music) Turn(45);
    EXPECT_TRUE(game->IsInMusicMode);
    EXPECT_TRUE(Centre()->dancing());
    EXPECT_TRUE(sounds->_audioSource->isPlaying());
    // Kept because after the next turn Centre() gives another section, while the checks are about
    // the one that left.
    Rotavox_WheelSection* music = Centre();
    h.StepSeconds(1.2f);
    EXPECT_TRUE(h.Find("DancerFrog"));
    Turn(45);
    EXPECT_FALSE(game->IsInMusicMode);
    EXPECT_FALSE(music->dancing());
    // The turn can end the pulse at any point of its swing, so this shows that the icon is put
    // back to full size and not left swollen.
    EXPECT_NEAR(music->_iconImage->transform()->localScale().x, 1, 1e-4f);
    h.StepSeconds(1.2f);
    EXPECT_FALSE(h.Find("MusicModeLayer")) << "faded out";
}

TEST_F(RotavoxTest, TheRightAnimalEndsTheRoundAndTheGameReturnsToFreePlay) {
    Build();
    // With a single key to choose from, the test can recognise the encouragement by its clip.
    game->_incorrectInputVoiceKeys = {"TryAgain"};
    game->_incorrectInputsToRemindTutorial = -1;
    StartQuiz();
    EXPECT_EQ(Events("button_tap", "quiz_mode_button"), 1);
    EXPECT_EQ(ListPlace(wheel->_songWheelItem), -1) << "the music item is out of the quiz";
    Rotavox_WheelItemPtr hidden = game->quizModeAnimalItem();
    ASSERT_TRUE(hidden);
    EXPECT_EQ(hidden->Type, Rotavox_WheelItemType::Animal);
    bool triedAgain = false;
    // Wrong animals first, each cut short by the next, the last one's encouragement still waiting when
    // the right one comes (the animal in the window when the quiz began was not asked about).
    int n = static_cast<int>(wheel->_wheelItems.size());
    // n was counted after the quiz took the music item out, so the wrap fits the shorter list:
    // from the last place, n − 1, the next is n % n = 0.
    auto next = [&] {
        return wheel->_wheelItems[static_cast<std::size_t>((ListPlace(CentredItem()) + 1) % n)];
    };
    // The hidden animal is one step ahead, so a wrong one is visited first by going back. From
    // place p the wheel goes to p − 1, then 90 degrees, two sections, on to p + 1.
    if (next() == hidden) {
        Turn(-45);
        h.StepSeconds(0.6f);
        Turn(90);
    } else {
        // Stops with the hidden animal one section ahead, so that the turn after the loop brings
        // it in. The limit makes the test fail instead of turning for ever if the animal does not
        // come up.
        for (int steps = 0; next() != hidden; ++steps) {
            ASSERT_LT(steps, 30);
            Turn(45);
            h.StepSeconds(0.6f);
        }
        Turn(45);
    }
    ASSERT_EQ(CentredItem(), hidden);
    EXPECT_TRUE(Speaking(hidden->AnimalNameKey));
    auto celebrating = [&] { return InGameUIManager::Instance()->CelebrationManager->IsPlayingAnimation(); };
    // The encouragement is looked for at each step of the wait, because it could start and end
    // before the celebration begins and a single check afterwards would miss it.
    ASSERT_TRUE(h.StepUntil(
        [&] {
            triedAgain = triedAgain || Speaking("TryAgain");
            return celebrating();
        },
        20));
    EXPECT_FALSE(triedAgain) << "no encouragement around the praise of a right answer";
    EXPECT_EQ(Events("end_round"), 1);
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInQuizMode; }, 40));
    EXPECT_FALSE(button->onQuizGameMode());
    EXPECT_EQ(Events("button_tap", "normal_mode_button"), 1) << "sent although the button was not pressed";
    // The built scene has the music item at index 4 of the list, and the quiz has to put it back
    // exactly there to keep the order of the pictures.
    EXPECT_EQ(ListPlace(wheel->_songWheelItem), 4) << "the music item is back in its place";
}

TEST_F(RotavoxTest, AWrongAnimalIsFollowedByEncouragementAndTheThirdByTheReminder) {
    Build();
    game->_incorrectInputVoiceKeys = {"TryAgain"};
    StartQuiz();
    Rotavox_WheelItemPtr hidden = game->quizModeAnimalItem();
    // One turn on to a wrong animal: two sections when the next one is the hidden animal.
    auto wrongStep = [&] {
        int n = static_cast<int>(wheel->_wheelItems.size());
        // Turning two sections carries the hidden animal through the window without resting there,
        // so it is not taken as the answer. Only the section at rest when the wheel stops is
        // judged.
        Turn(wheel->_wheelItems[static_cast<std::size_t>((ListPlace(CentredItem()) + 1) % n)] == hidden ? 90
                                                                                                        : 45);
        ASSERT_NE(CentredItem(), hidden);
    };
    wrongStep();
    EXPECT_TRUE(Speaking(CentredItem()->AnimalNameKey));
    EXPECT_TRUE(h.StepUntil([&] { return Speaking("TryAgain"); }, 8))
        << "after the name, the sound and the name";
    // Lets the encouragement finish before the next answer. The result is not checked, so running
    // out of time here does not fail the test by itself.
    h.StepUntil([&] { return !audio->IsPlayingVoiceSound(); }, 4);
    wrongStep();
    // Waits for the animal's sounds as well as the voice, so that silence after the third answer
    // can be put down to the reminder and not to leftovers of the second.
    h.StepUntil([&] { return !sounds->IsPlayingAudio && !audio->IsPlayingVoiceSound(); }, 10);
    wrongStep();
    h.Step(2);
    EXPECT_FALSE(sounds->IsPlayingAudio) << "the reminder cut the animal short";
    EXPECT_FALSE(game->CanSectionsBeActivatedWhenCentered);
    EXPECT_TRUE(h.StepUntil([&] { return Speaking("Rotavox_FindTheAnimal"); }, 3));
    EXPECT_TRUE(InGameUIManager::Instance()->TutorialHand->IsShowing());
}

TEST_F(RotavoxTest, LeavingTheQuizDuringAReminderTakesTheHandAwayAndSectionsPlayAgain) {
    Build();
    StartQuiz();
    // Called directly, so the test needs neither three wrong answers nor an idle wait to reach the
    // reminder.
    game->RemindTutorial();
    TutorialHand* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_TRUE(h.StepUntil([&] { return hand->IsShowing(); }, 2));
    EXPECT_FALSE(game->CanSectionsBeActivatedWhenCentered);
    h.StepSeconds(0.9f);  // past the button's cooldown
    PressQuizButton();
    EXPECT_FALSE(button->onQuizGameMode());
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInQuizMode && !wheel->IsRotating; }, 5));
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_TRUE(game->CanSectionsBeActivatedWhenCentered);
    EXPECT_EQ(Events("end_round"), 0) << "leaving by the button skips the round's end";
    // Turns at least once, so a section is newly centred after the quiz, and goes on past the
    // music item, which is back in the list and would not play an animal's sounds.
    do Turn(45);
    while (CentredItem()->Type != Rotavox_WheelItemType::Animal);
    EXPECT_TRUE(sounds->IsPlayingAudio) << "a centred animal plays again";
}

TEST_F(RotavoxTest, AWheelWithoutAnimalsHasNoQuizAndAnEmptyWindowPlaysNothing) {
    Build();
    // The music item alone is left, so the list is not empty but still has no animal to hide.
    wheel->_wheelItems = {wheel->_songWheelItem};
    EXPECT_EQ(wheel->GetRandomAnimalWheelItem(), nullptr);
    PressQuizButton();
    EXPECT_FALSE(game->IsInQuizMode);
    EXPECT_FALSE(button->onQuizGameMode());
    EXPECT_EQ(Events("button_tap", "quiz_mode_button"), 0);

    // The new window has had no section enter it, so its centre section is null.
    wheel->_wheelCenterSectionTrigger =
        GameObject::Create("EmptyWindow")->AddComponent<Rotavox_WheelCenterSectionTrigger>();
    // The callback is asked for, so the wheel's arrival really meets the empty window instead of
    // skipping the step under test.
    wheel->Rotate(45, true);
    ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating; }, 4));
    EXPECT_FALSE(sounds->IsPlayingAudio);
}

TEST_F(RotavoxTest, OnANarrowScreenTheModeButtonMovesToTheTopRightCorner) {
    Build();
    auto* rect = engine::RectTransform::Of(button->gameObject());
    // The default 1280 by 720 screen, about 1.78 wide to 1 high, already counts as narrow.
    // Anchored at the top right, the button needs both offsets negative to lie inside the screen.
    EXPECT_EQ(rect->anchorMin(), (engine::Vec2{1, 1}));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{-110, -110}));
}

TEST_F(RotavoxTest, OnAWideScreenTheModeButtonStaysInTheBottomCorner) {
    // 2880 by 1000 is 2.88 wide to 1 high. The anchor is now the bottom right corner, so the
    // vertical offset turns positive to keep the button on the screen.
    Build(false, {2880, 1000});
    auto* rect = engine::RectTransform::Of(button->gameObject());
    EXPECT_EQ(rect->anchorMin(), (engine::Vec2{1, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (engine::Vec2{-110, 110}));
}

TEST_F(RotavoxTest, TheFirstPlayShowsTheWheelTheLeverAndTheButtonAndAnIdleReminderReplaysIt) {
    Build(/*firstPlay=*/true);
    TutorialHand* hand = InGameUIManager::Instance()->TutorialHand.get();
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->currentVisual(), TutorialHand::TutorialHandVisual::MoveHorizontal);
    // The tutorial moves on when the child does what the hand shows, so the test performs each
    // gesture before it waits for the next picture of the hand.
    Turn(45);
    ASSERT_TRUE(h.StepUntil(
        [&] {
            return hand->IsShowing() &&
                   hand->currentVisual() == TutorialHand::TutorialHandVisual::MoveVertical;
        },
        12))
        << "then the lever";
    ASSERT_TRUE(h.Tap("Lever"));
    ASSERT_TRUE(h.StepUntil(
        [&] { return hand->IsShowing() && hand->currentVisual() == TutorialHand::TutorialHandVisual::Scale; },
        5))
        << "then the mode button";
    // The lever's spin is left to end before the button is pressed, so that the quiz starts from a
    // wheel at rest.
    ASSERT_TRUE(h.StepUntil([&] { return !wheel->IsRotating; }, 5));
    PressQuizButton();
    EXPECT_TRUE(game->IsInQuizMode);
    ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 15)) << "after the instructions";
    EXPECT_TRUE(hand->IsShowing()) << "over the window, until the wheel turns";
    PressQuizButton();  // leaves the quiz: the tutorial's end
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInTutorialRoutine; }, 5));

    // Idle in free play: the whole tutorial again.
    game->_timeWithoutInteractionToRemindTutorial = 3;
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine; }, 10));
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->currentVisual(), TutorialHand::TutorialHandVisual::MoveHorizontal);
}

}  // namespace
}  // namespace Tumblewick::Games::Rotavox

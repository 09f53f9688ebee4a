// The airplane game played in its scene: the first-play demonstration, the menu of later visits, the
// points of a round and its end after the bar has filled, the change of category mid-round and after
// the target was reached, the spawner's patterns, the colours of pictures on balloons, the spoken
// description of a wrong balloon interrupted and restarted, and the delayed calls that die with
// their owners.
#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/airplane/AirplaneScene.hpp"
#include "games/airplane/Airplane_Airplane.hpp"
#include "games/airplane/Airplane_BalloonGestor.hpp"
#include "games/airplane/Airplane_Locutions.hpp"
#include "games/airplane/Airplane_Manager.hpp"
#include "games/airplane/Airplane_ObjectiveFrame.hpp"
#include "shell/audio/TWAudioManager.hpp"
#include "shell/game/InGameUIManager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::Airplane {
namespace {

using engine::GameObject;

struct AirplaneGameTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    Airplane_Manager* game = nullptr;

    void Build(bool firstPlay) {
        engine::Random::Seed(7);
        engine::Screen::SetSize(1280, 720);
        if (!firstPlay) engine::Prefs::SetInt("AIRPLANE_TUTORIAL_COMPLETED", 1);
        h.BuildScene([] {
            Tumblewick::test::BuildAudioServices();
            BuildAirplaneScene();
        });
        game = GameObject::Find("Airplane_Manager")->GetComponent<Airplane_Manager>();
    }
    Airplane_BalloonGestor& gestor() const { return *game->BalloonGestor; }
    Airplane_ObjectiveFrame& frame() const { return *game->_objectiveFrame; }
    Airplane_Locutions& locutions() const { return *game->Locutions; }
    bool Celebrating() const {
        auto* ui = InGameUIManager::Instance();
        return ui && ui->CelebrationManager && ui->CelebrationManager->IsPlayingAnimation();
    }
    // The voice clip being spoken, or empty.
    static std::string Saying() {
        auto* audio = TWAudioManager::Instance();
        if (!audio || !audio->IsPlayingVoiceSound() || !audio->_voiceJuke || !audio->_voiceJuke->clip())
            return "";
        return audio->_voiceJuke->clip()->name();
    }
    // Later visits: the menu opens; `category` is picked once it takes touches.
    void PickCategory(const std::string& category) {
        ASSERT_TRUE(h.StepUntil([&] { return h.Find("Category_" + category) != nullptr; }, 30)) << category;
        h.StepSeconds(0.6f);
        ASSERT_TRUE(h.Tap("Category_" + category));
        h.Step();
        ASSERT_FALSE(game->SelectingCategory());
    }
    // The round's objective has been shown, the plane has flown in and the first balloon is out; the
    // child's first touch (at the top of the sky, above the balloons) lets the plane follow.
    void WaitForRound() {
        ASSERT_TRUE(h.StepUntil([&] { return gestor().Spawning; }, 15));
        h.StepSeconds(0.4f);
        h.Tap(640, 700);
        h.Step();
        ASSERT_TRUE(game->InputEnabled());
    }
    Airplane_Balloon* FreshBalloon() {
        Airplane_Balloon* balloon = gestor().GetBalloonFromPool();
        balloon->gameObject()->SetActive(true);
        return balloon;
    }
};

TEST_F(AirplaneGameTest, FirstPlayIsTheDemonstrationWithItsCategoryAndThenTheMenuOpens) {
    Build(true);
    auto* hand = InGameUIManager::Instance()->TutorialHand.get();
    ASSERT_TRUE(h.StepUntil([&] { return game->IsInTutorialRoutine && hand->IsShowing(); }, 15));
    EXPECT_EQ(game->CurrentCategory(), game->_firstTutorialCategory);
    EXPECT_EQ(h.Find("CategoryMenu"), nullptr) << "no menu before the demonstration";
    EXPECT_EQ(h.Find("ChangeCategoryButton"), nullptr) << "no change of category in the demonstration";

    // A touch anywhere; three seconds to steer; then one right balloon drifts in and halts.
    h.Tap(200, 360);
    ASSERT_TRUE(h.StepUntil([&] { return gestor().ActiveBalloons().size() == 1 && !gestor().Moving(); }, 10));
    Airplane_Balloon* balloon = gestor().ActiveBalloons().front().get();
    EXPECT_TRUE(balloon->IsCorrectObjective());
    auto* balloonRect = engine::RectTransform::Of(balloon->gameObject());
    engine::Vec2 frozen = balloonRect->anchoredPosition();
    h.StepSeconds(2);
    EXPECT_EQ(balloonRect->anchoredPosition(), frozen) << "the balloon waits to be caught";
    EXPECT_TRUE(hand->gameObject()->activeInHierarchy()) << "the hand shows the way to it";
    EXPECT_TRUE(game->IsInTutorialRoutine);

    auto plane = h.ScreenRect("Airplane"), target = h.ScreenRect(balloon->gameObject()->name());
    ASSERT_TRUE(plane && target);
    h.Drag(plane->center().x, plane->center().y, target->center().x, target->center().y, 0.3f);
    ASSERT_TRUE(h.StepUntil([&] { return !game->IsInTutorialRoutine; }, 10));
    EXPECT_EQ(frame().PointsCount(), 1);
    EXPECT_TRUE(gestor().Spawning);

    // The round goes on from the next touch.
    h.Tap(640, 700);
    h.Step();
    EXPECT_TRUE(game->InputEnabled());
    game->AddCorrectInput();
    game->AddCorrectInput();
    ASSERT_TRUE(h.StepUntil([&] { return h.Find("CategoryMenu") != nullptr; }, 40))
        << "the menu after the round";
    EXPECT_EQ(engine::Prefs::GetInt("AIRPLANE_TUTORIAL_COMPLETED", 0), 1);
    EXPECT_TRUE(game->SelectingCategory());
    EXPECT_TRUE(gestor().ActiveBalloons().empty() || gestor().ActiveBalloons().front()->Popped());
}

TEST_F(AirplaneGameTest, LaterVisitsStartWithTheMenuAndTheFirstRoundIsPlayedToItsTarget) {
    Build(false);
    h.StepSeconds(3);
    EXPECT_TRUE(game->SelectingCategory());
    EXPECT_TRUE(gestor().ActiveBalloons().empty());
    EXPECT_FALSE(game->InputEnabled());
    PickCategory("Numbers");
    WaitForRound();
    EXPECT_FALSE(game->RoundCompleted());
    EXPECT_NE(h.Find("ObjectiveText"), nullptr);
    const std::string number = frame()._objectiveText->text;
    EXPECT_NE(std::string("12345").find(number), std::string::npos) << number;
    EXPECT_EQ(game->GetCorrectString(), number);

    // Balloons come once the child touches; nothing ends the round by itself.
    h.StepSeconds(6);
    EXPECT_TRUE(game->InputEnabled());
    EXPECT_FALSE(gestor().ActiveBalloons().empty());
    EXPECT_FALSE(Celebrating());
    EXPECT_EQ(frame()._objectiveText->text, number);
}

// Right, wrong, right, right, right: 1, 0, 1, 2, 3 points; a wrong one at 0 keeps 0; the target
// switches collisions off at once and the round ends only once the bar has filled.
TEST_F(AirplaneGameTest, PointsOfARoundAndItsEndAfterTheFill) {
    Build(false);
    PickCategory("Letters");
    WaitForRound();
    game->AddIncorrectInput();
    EXPECT_EQ(frame().PointsCount(), 0);
    struct Step {
        bool right;
        int points;
    } steps[] = {{true, 1}, {false, 0}, {true, 1}, {true, 2}};
    for (const Step& s : steps) {
        s.right ? game->AddCorrectInput() : game->AddIncorrectInput();
        EXPECT_EQ(frame().PointsCount(), s.points);
        EXPECT_TRUE(game->CollisionEnabled);
    }
    h.StepSeconds(frame()._fillTweenDuration + 0.1f);
    EXPECT_NEAR(frame()._pointsProgressImage->fillAmount, 2.0f / 3.0f, 1e-4f);
    game->AddCorrectInput();
    EXPECT_EQ(frame().PointsCount(), 3);
    EXPECT_FALSE(game->CollisionEnabled) << "no balloon counts once the target is reached";
    h.StepSeconds(frame()._fillTweenDuration - 0.15f);
    EXPECT_FALSE(game->RoundCompleted()) << "the bar is still filling";
    EXPECT_FALSE(Celebrating());
    h.StepSeconds(0.3f);
    EXPECT_TRUE(game->RoundCompleted());
    EXPECT_FLOAT_EQ(frame()._pointsProgressImage->fillAmount, 1);
    ASSERT_TRUE(h.StepUntil([&] { return Celebrating(); }, 10));
    game->AddCorrectInput();
    EXPECT_EQ(frame().PointsCount(), 3) << "points stay within the target";
}

TEST_F(AirplaneGameTest, AChangeOfCategoryMidRoundStartsANewRoundWithoutACelebration) {
    Build(false);
    PickCategory("Letters");
    WaitForRound();
    h.StepSeconds(4);
    game->AddCorrectInput();
    ASSERT_TRUE(h.Tap("ChangeCategoryButton"));
    h.StepSeconds(0.2f);
    EXPECT_TRUE(game->SelectingCategory());
    EXPECT_FALSE(gestor().Spawning);
    for (auto& balloon : gestor().ActiveBalloons()) EXPECT_TRUE(balloon->Popped()) << "fading away";
    PickCategory("Colors");
    WaitForRound();
    EXPECT_EQ(game->CurrentCategory()->Name, "Colors");
    EXPECT_EQ(frame().PointsCount(), 0);
    EXPECT_FALSE(game->RoundCompleted());
    EXPECT_NE(h.Find("ObjectiveBalloon"), nullptr);
    EXPECT_FALSE(Celebrating());
    EXPECT_EQ(engine::Prefs::GetInt("AIRPLANE_TUTORIAL_COMPLETED", 0), 1);
}

// A colour round names its colour under the objective; a letter round after it shows no name, not
// the colour's.
TEST_F(AirplaneGameTest, ALetterRoundAfterAColourRoundShowsNoColourName) {
    Build(false);
    PickCategory("Colors");
    WaitForRound();
    EXPECT_FALSE(frame()._nameText->text.empty());
    ASSERT_TRUE(h.Tap("ChangeCategoryButton"));
    h.StepSeconds(0.2f);
    PickCategory("Letters");
    WaitForRound();
    EXPECT_EQ(frame()._nameText->text, "");
}

// The change-category button pressed between the target and the end of the fill: the round ends as
// usual and the next one waits for the child's choice instead of reading a missing category.
TEST_F(AirplaneGameTest, AChangeOfCategoryAfterTheTargetWaitsForTheChoice) {
    Build(false);
    PickCategory("Letters");
    WaitForRound();
    for (int i = 0; i < 3; ++i) game->AddCorrectInput();
    ASSERT_TRUE(h.Tap("ChangeCategoryButton"));
    h.Step();
    EXPECT_TRUE(game->SelectingCategory());
    ASSERT_TRUE(h.StepUntil([&] { return Celebrating(); }, 10)) << "the round still ends";
    ASSERT_TRUE(h.StepUntil([&] { return !Celebrating(); }, 40));
    h.StepSeconds(3);
    EXPECT_TRUE(game->SelectingCategory());
    EXPECT_TRUE(gestor().ActiveBalloons().empty());
    EXPECT_FALSE(h.log.Contains("no category is chosen"));
    PickCategory("Animals");
    WaitForRound();
    EXPECT_EQ(game->CurrentCategory()->Name, "Animals");
    EXPECT_NE(h.Find("ObjectiveImage"), nullptr);
    EXPECT_EQ(frame()._objectiveImage->color, engine::Color::White()) << "pictures keep their own colours";
}

TEST_F(AirplaneGameTest, TheSpawnerKeepsWrongBalloonsFromComingTooOftenInARow) {
    Build(false);
    PickCategory("Letters");
    WaitForRound();
    Airplane_Balloon* balloon = FreshBalloon();
    struct Case {
        float probability;
        const char* pattern;
    } cases[] = {{0, "WWWRWWWRWWWR"}, {100, "RRRRRRRRRRRR"}};
    for (const Case& c : cases) {
        gestor()._probabilityOfCorrectBalloonPercentage = c.probability;
        gestor().InitializeBalloon(balloon, true);  // a right one starts the count
        std::string seen;
        for (int i = 0; i < 12; ++i) {
            gestor().InitializeBalloon(balloon, false);
            seen += balloon->IsCorrectObjective() ? 'R' : 'W';
            EXPECT_EQ(balloon->IsCorrectObjective(),
                      balloon->ObjectiveAudioKey() == game->GetCorrectString());
        }
        EXPECT_EQ(seen, c.pattern) << "probability " << c.probability;
    }
    // The demonstration's balloon is always right and starts the count again.
    gestor()._probabilityOfCorrectBalloonPercentage = 0;
    gestor().InitializeBalloon(balloon, false);
    gestor().InitializeBalloon(balloon, false);
    ASSERT_EQ(gestor().IncorrectBalloonsCount(), 2);
    Airplane_Balloon* tutorial = gestor().Tutorial_SpawnCorrectBalloon();
    EXPECT_TRUE(tutorial->IsCorrectObjective());
    EXPECT_EQ(gestor().IncorrectBalloonsCount(), 0);
    EXPECT_TRUE(gestor().Tutorial_IsBalloonActive(tutorial));
    // A marker tells a script what each balloon is.
    EXPECT_EQ(tutorial->gameObject()->FindChild("RightBalloon") != nullptr, true);
    EXPECT_NE(tutorial->gameObject()->FindChild("Objective_" + game->GetCorrectString()), nullptr);
}

TEST_F(AirplaneGameTest, NoPictureWearsItsOwnBalloonsColour) {
    Build(false);
    PickCategory("Shapes");
    WaitForRound();
    ASSERT_TRUE(game->CurrentCategory()->RandomizedSpriteColor);
    Airplane_Balloon* balloon = FreshBalloon();
    int right = 0;
    for (int i = 0; i < 200; ++i) {
        gestor().InitializeBalloon(balloon, false);
        EXPECT_FALSE(Airplane_Color::Same(balloon->Color(), balloon->ObjectiveImageColor())) << i;
        if (balloon->IsCorrectObjective()) {
            ++right;
            EXPECT_EQ(balloon->ObjectiveImageColor(), game->GetCorrectSpriteColor().Color);
        }
    }
    EXPECT_GT(right, 0);
    EXPECT_LT(right, 200);
}

TEST_F(AirplaneGameTest, AWrongBalloonIsDescribedAndARightOneStopsTheDescription) {
    Build(false);
    PickCategory("Colors");
    WaitForRound();
    h.StepSeconds(4);                 // the objective has been said
    gestor().StopSpawningBalloons();  // only the balloons of the test
    gestor()._probabilityOfCorrectBalloonPercentage = 0;
    Airplane_Balloon* first = FreshBalloon();
    Airplane_Balloon* second = FreshBalloon();
    gestor().InitializeBalloon(first, true);  // a right one starts the count of wrong ones again
    gestor().InitializeBalloon(first, false);
    gestor().InitializeBalloon(second, false);
    ASSERT_FALSE(first->IsCorrectObjective() || second->IsCorrectObjective());
    ASSERT_NE(first->ObjectiveAudioKey(), game->GetCorrectColor().LocalizationKey);

    first->Pop();
    EXPECT_TRUE(locutions().PlayingWrongBalloonVoiceSound);
    EXPECT_TRUE(locutions().PlayingBalloonHasAVoiceSound);
    EXPECT_EQ(Saying(), "Airplane_ThisBalloonIs");
    ASSERT_TRUE(h.StepUntil([&] { return Saying() == first->ObjectiveAudioKey(); }, 5));

    // A second wrong balloon straight after starts the description again, with its own colour.
    second->Pop();
    EXPECT_EQ(Saying(), "Airplane_ThisBalloonIs");
    EXPECT_TRUE(locutions().PlayingWrongBalloonVoiceSound);
    ASSERT_TRUE(h.StepUntil([&] { return Saying() == second->ObjectiveAudioKey(); }, 5));
    ASSERT_TRUE(h.StepUntil([&] { return Saying() == "Airplane_OnlyCatchThe"; }, 5));
    EXPECT_FALSE(locutions().PlayingBalloonHasAVoiceSound);
    ASSERT_TRUE(h.StepUntil([&] { return Saying() == game->GetCorrectColor().LocalizationKey; }, 5));
    ASSERT_TRUE(h.StepUntil([&] { return Saying() == "Airplane_Balloon"; }, 5));
    ASSERT_TRUE(h.StepUntil([&] { return !locutions().PlayingWrongBalloonVoiceSound; }, 5));

    // A right balloon caught during a description cuts it off and names the objective.
    Airplane_Balloon* third = FreshBalloon();
    gestor().InitializeBalloon(third, true);
    gestor().InitializeBalloon(third, false);
    third->Pop();
    h.StepSeconds(0.3f);
    ASSERT_TRUE(locutions().PlayingBalloonHasAVoiceSound);
    Airplane_Balloon* caught = gestor().Tutorial_SpawnCorrectBalloon();
    caught->Pop();
    EXPECT_FALSE(locutions().PlayingWrongBalloonVoiceSound);
    EXPECT_FALSE(locutions().PlayingBalloonHasAVoiceSound) << "a reminder would not wait for it";
    EXPECT_EQ(Saying(), game->GetCorrectColor().LocalizationKey);
    h.StepSeconds(3);
    EXPECT_FALSE(locutions().PlayingWrongBalloonVoiceSound);
}

// A line whose clip is missing in the language is silent and holds nothing: the description goes
// straight on to the balloon's own name.
TEST_F(AirplaneGameTest, AMissingClipHoldsNothing) {
    Build(false);
    PickCategory("Letters");
    WaitForRound();
    h.StepSeconds(4);
    locutions()._thisBalloonHasAVoiceKey = "Airplane_NoSuchClip";
    gestor()._probabilityOfCorrectBalloonPercentage = 0;
    Airplane_Balloon* wrong = FreshBalloon();
    gestor().InitializeBalloon(wrong, true);
    gestor().InitializeBalloon(wrong, false);
    ASSERT_FALSE(wrong->IsCorrectObjective());
    wrong->Pop();
    EXPECT_EQ(Saying(), wrong->ObjectiveAudioKey()) << "no silent wait before the balloon's letter";
    ASSERT_TRUE(h.StepUntil([&] { return !locutions().PlayingWrongBalloonVoiceSound; }, 10));
}

// The delayed despawn of a faded balloon and the delayed colour line of a picture die with their
// owners, and a faded balloon taken again from the pool keeps nothing of its earlier life.
TEST_F(AirplaneGameTest, DelayedCallsDieWithTheirOwners) {
    Build(false);
    PickCategory("Shapes");
    WaitForRound();
    Airplane_Balloon* reused = FreshBalloon();
    gestor().InitializeBalloon(reused, false);
    reused->FadeAndDespawn();
    EXPECT_TRUE(reused->IsInvoking(Airplane_Balloon::kDespawnInvokeName));
    gestor().DespawnBalloon(reused);
    EXPECT_FALSE(reused->gameObject()->activeSelf());
    // Taken again from the pool before the delay is over.
    std::erase_if(gestor()._balloonPool, [reused](const auto& b) { return b.get() == reused; });
    Airplane_Balloon* again = reused;
    again->gameObject()->SetActive(true);
    gestor().InitializeBalloon(again, false);
    EXPECT_FALSE(again->IsInvoking(Airplane_Balloon::kDespawnInvokeName));
    h.StepSeconds(Airplane_Balloon::kFadeAndDespawnDelay + 0.5f);
    EXPECT_TRUE(again->gameObject()->activeSelf()) << "its old despawn is gone";

    Airplane_Balloon* doomed = FreshBalloon();
    gestor().InitializeBalloon(doomed, false);
    doomed->FadeAndDespawn();
    engine::Object::Destroy(doomed->gameObject());
    h.StepSeconds(Airplane_Balloon::kFadeAndDespawnDelay + 0.5f);

    game->PlayCurrentObjectiveSound();
    EXPECT_TRUE(game->IsInvoking(Airplane_Manager::kSayColorInvokeName));
    engine::Object::Destroy(game->gameObject());
    h.StepSeconds(game->_timeToSayColorWhenNeeded + 3);
    EXPECT_EQ(Saying(), "") << "no colour line from a manager that is gone";
}

}  // namespace
}  // namespace Tumblewick::Games::Airplane

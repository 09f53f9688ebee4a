/*
 * Drives a real celebration overlay through a test harness, frame by frame, and checks what a
 * player would see and hear. A shared fixture builds a fresh scene for a test, records the start,
 * finishing and end events in order, and hands over the overlay's manager. Most tests mark the tap
 * hint as seen, call StartCelebration, move time forward and then look at balloons, text,
 * background and events. A round passes through two states that the tests keep apart: it is
 * finishing once no balloon is active, and it has ended when IsPlayingAnimation turns false.
 */
#include "shell/game/CelebrationManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/Application.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "services/localization/Localization.hpp"
#include "shell/game/Balloon.hpp"
#include "shell/game/CelebrationOverlay.hpp"
#include "shell/testing/AudioScene.hpp"

using engine::Vec2;
using namespace Tumblewick;
using namespace Tumblewick::Games;
using Strings = std::vector<std::string>;

namespace {
struct Celebration : ::testing::Test {
    engine::test::Harness h;
    test::ContentRoots roots;
    CelebrationManager* celebration = nullptr;
    Strings events;

    // The screen has the canvas's reference size of 1920 by 1080, so one canvas unit is one pixel
    // and positions can be checked without scaling. The fixed seed gives each run the same random
    // numbers.
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine::Random::Seed(21);
        h.BuildScene([this] {
            test::BuildAudioServices();
            celebration = BuildCelebrationOverlay();
        });
        // One frame lets the overlay hide itself before a test looks at it; the listeners go on
        // afterwards, with the manager as the key that TearDown removes them by.
        h.Step();
        CelebrationManager::OnStartCelebration.Add(celebration, [this] { events.push_back("start"); });
        CelebrationManager::OnFinishingCelebration.Add(celebration,
                                                       [this] { events.push_back("finishing"); });
        CelebrationManager::OnEndCelebration.Add(celebration, [this] { events.push_back("end"); });
    }
    // The three events are static and outlive the fixture, while their listeners hold `this`. Left
    // registered, they would write into the `events` of a finished test when the next one
    // celebrates.
    void TearDown() override {
        for (auto* e : {&CelebrationManager::OnStartCelebration, &CelebrationManager::OnFinishingCelebration,
                        &CelebrationManager::OnEndCelebration})
            e->RemoveAll(celebration);
    }
    // The hint is for the first celebration only; most tests want it out of the way.
    void HintSeen() { engine::Prefs::SetInt(celebration->_pp_TutorialCompletedKey(), 1); }
    // Copies the list, so a loop can pop or move balloons while the manager changes its own. The
    // pointers stay usable after a despawn because balloons go back to the pool.
    std::vector<Balloon*> Active() const {
        std::vector<Balloon*> out;
        for (auto& b : celebration->activeBalloons()) out.push_back(b.get());
        return out;
    }
    // Counts the holder's children, flying or pooled, so an unchanged number after a second round
    // shows that no new balloon was built.
    int BalloonsMade() const { return celebration->_balloonsHolder->childCount(); }
    bool Ended() const { return !celebration->IsPlayingAnimation(); }
};
}  // namespace

TEST_F(Celebration, TheOverlayHidesItselfUntilACelebrationStarts) {
    EXPECT_FALSE(celebration->gameObject()->activeSelf());
    EXPECT_FALSE(celebration->_bgBlocker->gameObject()->activeSelf());
    EXPECT_EQ(celebration->_bgBlocker->color.a, 0);
    EXPECT_EQ(celebration->_pp_TutorialCompletedKey(), "CELEBRATION_TUTORIAL_COMPLETEDBALLOON");
}

TEST_F(Celebration, BalloonsFillOneScreenHeightBelowTheScreenInAJitteredGrid) {
    HintSeen();
    celebration->_balloonsGridSize = {3, 2};
    celebration->StartCelebration();
    EXPECT_TRUE(celebration->IsPlayingAnimation());
    EXPECT_FALSE(celebration->IsFinishingAnimation());
    auto balloons = Active();
    ASSERT_EQ(balloons.size(), 6u);
    // W = 1152, w = 384, h = 540: vertical jitter up to 0.4 w, sideways up to 0.4 h.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            // Positions count from the screen's centre, so the bottom edge is at -540 and the grid
            // runs from -1620 up to there. For i = 0, j = 0 the cell's centre is x = -576 + 192 =
            // -384 and y = -1620 + 270 = -1350; for i = 1 it is y = -810. Balloons are listed row
            // by row from the lowest, hence i * 3 + j.
            Vec2 cell{-576 + 384 * (j + 0.5f), -1620 + 540 * (i + 0.5f)};
            Vec2 at = balloons[i * 3 + j]->rectTransform()->anchoredPosition();
            // The sideways limit is 0.4 * 540 = 216 and the vertical one 0.4 * 384 = 153.6, each
            // with 0.001 added for float rounding.
            EXPECT_LE(std::abs(at.x - cell.x), 216.001f) << i << "," << j;
            EXPECT_LE(std::abs(at.y - cell.y), 153.601f) << i << "," << j;
            Balloon* b = balloons[i * 3 + j];
            EXPECT_GE(b->VerticalSpeed, 260);
            EXPECT_LE(b->VerticalSpeed, 360);
            EXPECT_LE(std::abs(b->HorizontalSpeed), 45);
            EXPECT_EQ(b->_coloredImages[0]->color, b->color());
        }
    EXPECT_NEAR(balloons[0]->rectTransform()->anchoredPosition().x, -384, 216.001f);
    EXPECT_EQ(events, Strings{"start"});
}

TEST_F(Celebration, BalloonsThatLeaveTheScreenGoBackToThePoolAndAreReused) {
    HintSeen();
    celebration->StartCelebration();
    const int made = BalloonsMade();
    EXPECT_EQ(made, 12);
    h.StepSeconds(4);
    int visible = 0;
    for (Balloon* b : Active()) {
        auto r = engine::RectTransformUtility::ScreenRectOf(b->_coloredImages[0]->gameObject());
        visible += r && r->Overlaps({0, 0, 1920, 1080});
    }
    EXPECT_GT(visible, 0) << "they rise into view";
    ASSERT_TRUE(h.StepUntil([&] { return celebration->IsFinishingAnimation(); }, 20));
    EXPECT_TRUE(celebration->activeBalloons().empty());
    EXPECT_EQ(celebration->_balloonPool.size(), 12u);
    for (auto& b : celebration->_balloonPool) EXPECT_FALSE(b->gameObject()->activeSelf());
    ASSERT_TRUE(h.StepUntil([&] { return Ended(); }, 10));
    EXPECT_FALSE(celebration->gameObject()->activeSelf());
    EXPECT_EQ(events, (Strings{"start", "finishing", "end"}));

    celebration->StartCelebration();
    EXPECT_EQ(BalloonsMade(), made) << "a later round reuses the pooled balloons";
    EXPECT_EQ(Active().size(), 12u);
    EXPECT_TRUE(celebration->_balloonPool.empty());
}

TEST_F(Celebration, PoppingEveryBalloonEndsTheCelebrationAfterTheLastPop) {
    HintSeen();
    celebration->StartCelebration();
    h.StepSeconds(0.5f);
    for (Balloon* b : Active()) b->Pop();
    // Popped balloons remain in the active list for a while, which is why the last one can still
    // be fetched after the loop.
    Balloon* last = Active().back();
    EXPECT_TRUE(last->popped());
    h.StepSeconds(0.3f);
    EXPECT_EQ(last->_coloredImages[0]->color.a, 0) << "popped pictures fade away";
    EXPECT_NEAR(last->_coloredImages[0]->transform()->localScale().x, 1.3f, 1e-4);
    EXPECT_FALSE(last->_coloredImages[0]->raycastTarget);
    EXPECT_TRUE(last->_coloredParticles->isPlaying());
    // 0.3 + 1.1 = 1.4 s after the pop is just short of the 1.5 s stay, and the 0.15 s further down
    // brings it to 1.55 s, just past it.
    h.StepSeconds(1.1f);
    EXPECT_FALSE(celebration->IsFinishingAnimation()) << "popped balloons stay until 1.5 s after the pop";
    h.StepSeconds(0.15f);
    EXPECT_TRUE(celebration->IsFinishingAnimation());
    EXPECT_TRUE(celebration->IsPlayingAnimation()) << "the background fades and the confetti settles first";
    EXPECT_FALSE(celebration->_confettiParticles->isEmitting());
    ASSERT_TRUE(h.StepUntil([&] { return Ended(); }, 10));
    EXPECT_EQ(celebration->_confettiParticles->particleCount(), 0);
    EXPECT_FALSE(celebration->_bgBlocker->gameObject()->activeSelf());
    EXPECT_TRUE(h.log.Contains("[CelebrationManager.EndCelebration] no AdsManager"));
    EXPECT_EQ(events, (Strings{"start", "finishing", "end"}));
}

TEST_F(Celebration, TappingARisingBalloonPopsIt) {
    HintSeen();
    celebration->StartCelebration();
    Balloon* target = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            for (Balloon* b : Active()) {
                auto r = engine::RectTransformUtility::ScreenRectOf(b->_coloredImages[0]->gameObject());
                if (r && r->center().y > 300 && r->center().y < 800 && r->center().x > 100 &&
                    r->center().x < 1820) {
                    target = b;
                    return true;
                }
            }
            return false;
        },
        10));
    Vec2 centre =
        engine::RectTransformUtility::ScreenRectOf(target->_coloredImages[0]->gameObject())->center();
    h.Tap(centre.x, centre.y);
    EXPECT_TRUE(target->popped());
}

TEST_F(Celebration, AnEmptyGridEndsTheCelebrationAtOnce) {
    HintSeen();
    // Either side at zero gives no cells, so no balloon would ever leave the screen to finish the
    // round. The finishing event therefore has to come within StartCelebration itself, and no step
    // is taken before it is checked.
    for (CelebrationManager::Vector2Int grid : {CelebrationManager::Vector2Int{0, 3}, {4, 0}}) {
        events.clear();
        celebration->_balloonsGridSize = grid;
        celebration->StartCelebration();
        EXPECT_TRUE(Active().empty());
        EXPECT_TRUE(celebration->IsFinishingAnimation());
        EXPECT_EQ(events, (Strings{"start", "finishing"}));
        ASSERT_TRUE(h.StepUntil([&] { return Ended(); }, 10));
        EXPECT_EQ(events.back(), "end");
    }
}

TEST_F(Celebration, APoppedBalloonCarriedOffTheScreenComesBackWhole) {
    HintSeen();
    celebration->StartCelebration();
    h.StepSeconds(0.2f);
    Balloon* balloon = Active().front();
    balloon->Pop();
    // 0.3 s is past the fade but well inside the 1.5 s stay, so the marker takes the balloon
    // before its own timer does.
    h.StepSeconds(0.3f);
    balloon->rectTransform()->setAnchoredPosition({0, 2000});  // past the top marker while popping
    h.Step();
    ASSERT_FALSE(balloon->gameObject()->activeSelf());
    EXPECT_FALSE(balloon->popped());
    // The pop fades pictures to alpha 0 and grows them to 1.3, so both lists must be reset or a
    // reused balloon would fly unseen.
    for (auto* list : {&balloon->_coloredImages, &balloon->_nonColoredImages})
        for (auto& image : *list) {
            EXPECT_EQ(image->color.a, 1) << image->name();
            EXPECT_EQ(image->transform()->localScale().x, 1) << image->name();
        }
    EXPECT_TRUE(balloon->_coloredImages[0]->raycastTarget);
    EXPECT_EQ(balloon->_coloredParticles->particleCount(), 0);

    // End this round, start the next: the balloon is reused and no late despawn takes it away.
    for (Balloon* b : Active()) b->rectTransform()->setAnchoredPosition({0, 2000});
    ASSERT_TRUE(h.StepUntil([&] { return Ended(); }, 10));
    celebration->StartCelebration();
    ASSERT_TRUE(balloon->gameObject()->activeSelf());
    // Two seconds outlast the 1.5 s stay, so a timer left from the first round's pop would have
    // fired by now.
    h.StepSeconds(2);
    EXPECT_TRUE(balloon->gameObject()->activeSelf());
    EXPECT_FALSE(balloon->popped());
}

TEST_F(Celebration, TheCheeringTextAndTheDimmedBackground) {
    HintSeen();
    celebration->StartCelebration();
    auto* text = celebration->_celebrationTextCanvasGroup->gameObject();
    EXPECT_TRUE(text->activeSelf());
    h.Step();
    std::string shown = text->GetComponent<engine::Text>()->text;
    bool known = false;
    for (auto& key : celebration->_celebrationTextKeys)
        known |= shown == Quenzibo::Localization::Instance()->GetText(key);
    EXPECT_TRUE(known) << shown;
    h.StepSeconds(0.6f);
    EXPECT_TRUE(celebration->_bgBlocker->gameObject()->activeSelf());
    EXPECT_NEAR(celebration->_bgBlocker->color.a, 0.35f, 1e-4);
    EXPECT_TRUE(celebration->_bgBlocker->raycastTarget) << "the game underneath takes no touches";
    EXPECT_NEAR(text->transform()->localScale().x, 1, 1e-3) << "the text has bounced in";
    // With the 0.6 s before, 2.2 s have passed, which covers the entrance and the 1.6 s of
    // _celebrationTextTimeOnScreen even if they run one after the other.
    h.StepSeconds(1.6f);
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(Celebration, TheFirstCelebrationWithATemplateShowsATapHintOnce) {
    TutorialHand* hand = celebration->_tutorialHand.get();
    // A scale unlike the hint's 0.8 shows later that the hand gets back what it had rather than a
    // fixed value.
    hand->SetScale(0.5f);
    celebration->_startPartyAudioClips.clear();  // so that the only effect playing is the hint's voice
    celebration->_winJingleAudioClips.clear();
    celebration->StartCelebration();
    // Checks at 1.9 s and 2.1 s place the hint's arrival about 2 s into the round.
    h.StepSeconds(1.9f);
    EXPECT_FALSE(hand->IsShowing());
    h.StepSeconds(0.2f);
    EXPECT_TRUE(hand->IsShowing());
    EXPECT_EQ(hand->currentVisual(), TutorialHand::TutorialHandVisual::Scale);
    EXPECT_NEAR(hand->transform()->localScale().x, 0.8f, 1e-5) << "shown at its default scale";
    EXPECT_EQ(Vec2(hand->transform()->position()), Vec2(celebration->_canvas->transform()->position()));
    // Stored on disk at once: an interrupted celebration never shows it again.
    engine::Prefs::Open(engine::Files::Join(h.dataDir(), "prefs.json"));
    EXPECT_EQ(engine::Prefs::GetInt(celebration->_pp_TutorialCompletedKey()), 1);
    auto* audio = TWAudioManager::Instance();
    bool heard = false;
    for (auto& juke : audio->_sfxPitchedJukes) heard |= juke->isPlaying();
    EXPECT_TRUE(heard) << "the hint's voice plays as an effect";
    EXPECT_FALSE(audio->IsPlayingVoiceSound()) << "not through the voice line";

    h.Tap(30, 30);  // anywhere, not only on a balloon
    h.StepSeconds(0.6f);
    EXPECT_FALSE(hand->IsShowing());
    EXPECT_NEAR(hand->transform()->localScale().x, 0.5f, 1e-5) << "back to the scale it had";

    for (Balloon* b : Active()) b->rectTransform()->setAnchoredPosition({0, 2000});
    ASSERT_TRUE(h.StepUntil([&] { return Ended(); }, 10));
    celebration->StartCelebration();
    h.StepSeconds(3);
    EXPECT_FALSE(hand->IsShowing()) << "only the first celebration shows it";
}

TEST_F(Celebration, EveryCheeringTextAndTheHintsVoiceExistInEveryLanguage) {
    using L = engine::SystemLanguage;
    auto* texts = Quenzibo::Localization::Instance();
    for (L language : {L::English, L::Spanish, L::French, L::Italian, L::Portuguese, L::German, L::Russian,
                       L::Indonesian}) {
        texts->SetLanguage(language);
        SCOPED_TRACE(engine::SystemLanguageName(language));
        for (const std::string& key : celebration->_celebrationTextKeys) {
            std::string text = texts->GetText(key);
            EXPECT_FALSE(text.empty());
            // A text containing NOT FOUND counts as missing, so a check for empty text alone would
            // not be enough.
            EXPECT_EQ(text.find("NOT FOUND"), std::string::npos) << key;
        }
        EXPECT_NE(Quenzibo::LocalizedAssets::Get<engine::AudioClip>(celebration->_tapForMoreFunVoiceKey),
                  nullptr);
    }
    // Clips drops a path that fails to load, so a count of 2 shows that both sounds are there.
    EXPECT_EQ(celebration->_startPartyAudioClips.size(), 2u);
    EXPECT_EQ(celebration->_winJingleAudioClips.size(), 2u);
}

// The market played by a finger: what the guide says for each count, the first-play ticket, the drops
// that send a good back, the basket's layout, a bag with fewer slots than goods, one guide at a time,
// and goods sized to the screen's shape.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Application.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/input/Input.hpp"
#include "engine/testing/Harness.hpp"
#include "engine/testing/UiObjects.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "games/market/MarketScene.hpp"
#include "games/market/Market_Manager.hpp"
#include "shell/testing/AudioScene.hpp"

namespace Tumblewick::Games::Market {
namespace {

using engine::GameObject;

// Checks the number rule over counts and both kinds of good; no scene is needed, since the keys
// depend on the good, the count and one manager field.
TEST(MarketVoiceTest, TheAnnouncementSaysTheNumberOnlyWhereItHelps) {
    Market_Manager game;
    game._weWantVoiceKey = "WeWant";
    // The two goods differ in the last flag, which makes the apple countable and the grapes not.
    Market_Fruit apple{Market_FruitType::RedApple, "", "Apple", "Apples", false, true};
    Market_Fruit grapes{Market_FruitType::Grapes, "", "Grapes", "GrapesPlural", false, false};
    struct Case {
        const Market_Fruit* fruit;
        int count;
        std::vector<std::string> said;
    } cases[] = {
        {&apple, 1, {"WeWant", "1", "Apple"}},         {&apple, 2, {"WeWant", "2", "Apples"}},
        {&apple, 3, {"WeWant", "3", "Apples"}},        {&grapes, 1, {"WeWant", "Grapes"}},
        {&grapes, 2, {"WeWant", "2", "GrapesPlural"}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, for example "Apple x2".
        SCOPED_TRACE(c.fruit->VoiceKey + " x" + std::to_string(c.count));
        EXPECT_EQ(game.WeWantVoiceKeys(*c.fruit, c.count), c.said);
    }
    // A completed line names its total the same way.
    EXPECT_EQ(Market_Manager::CompletedLineVoiceKeys(apple, 2), (std::vector<std::string>{"2", "Apples"}));
    EXPECT_EQ(Market_Manager::CompletedLineVoiceKeys(apple, 1), (std::vector<std::string>{"1", "Apple"}));
    // An uncountable good with a total of one is named without a number.
    EXPECT_EQ(Market_Manager::CompletedLineVoiceKeys(grapes, 1), (std::vector<std::string>{"Grapes"}));
}

// Builds the whole scene under the harness and plays it through the screen, as a finger would.
struct MarketRoundTest : ::testing::Test {
    Tumblewick::test::ContentRoots roots;
    engine::test::Harness h;
    Market_Manager* game = nullptr;

    void Build(bool firstPlay, int width = 1280, int height = 720) {
        // The size must be set before the scene is built, because the manager works out its
        // multipliers once, in Awake.
        engine::Screen::SetSize(width, height);
        // The stored mark of a finished tutorial is what makes a round a later play; with
        // firstPlay nothing is written.
        if (!firstPlay) engine::Prefs::SetInt("MARKET_TUTORIAL_COMPLETED", 1);
        h.BuildScene([] {
            Tumblewick::test::BuildAudioServices();
            BuildMarketScene();
        });
        game = GameObject::Find("Market_Manager")->GetComponent<Market_Manager>();
    }

    void WaitForPlay() {
        // Input is enabled only after the goods, ticket and bag have been shown, hence the
        // generous limit.
        ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 20));
    }

    // Baskets are numbered from 1, unlike the ticket lines.
    Market_FruitBasket* Basket(int n) {
        return h.Find("Basket_" + std::to_string(n))->GetComponent<Market_FruitBasket>();
    }

    // Compares addresses, so pass a pointer taken from the ticket or the stand, not a copy of the
    // good. Gives nullptr when no basket holds it.
    Market_FruitBasket* BasketOf(const Market_Fruit* fruit) {
        for (int n = 1; n <= 4; ++n)
            if (Basket(n)->Fruit() == fruit) return Basket(n);
        return nullptr;
    }

    // Presses at the middle of the basket and releases at the middle of the named object; the
    // extra step gives the game a frame before the counts are read.
    void DragTo(Market_FruitBasket* basket, const std::string& target) {
        auto from = h.ScreenRect(basket->gameObject()->name()), to = h.ScreenRect(target);
        ASSERT_TRUE(from && to);
        h.Drag(from->center().x, from->center().y, to->center().x, to->center().y, 0.4f);
        h.Step();
    }

    // Lines count from 0, in the same order as FruitsInTicket.
    Market_TicketElement* Line(int i) {
        return game->_ticketOrder->_ticketElements[static_cast<size_t>(i)].get();
    }
};

TEST_F(MarketRoundTest, FirstPlayAsksForOneTwoThreeAndTheHandGuidesEachGoodToTheEnd) {
    Build(true);
    WaitForPlay();
    const auto& ticket = game->_ticketOrder->FruitsInTicket;
    const auto& stand = game->_marketStand->FruitsInUse;
    // The loops below index three lines and four baskets, so other sizes must end the test here.
    ASSERT_EQ(ticket.size(), 3u);
    ASSERT_EQ(stand.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        // The first ticket is fixed in its amounts: 1, 2 and 3 goods from top to bottom.
        EXPECT_EQ(Line(i)->TotalFruitQuantity(), i + 1);
        EXPECT_NE(std::find(stand.begin(), stand.end(), ticket[i]), stand.end()) << "only goods on the stand";
        EXPECT_EQ(std::count(ticket.begin(), ticket.end(), ticket[i]), 1) << "never a good twice";
    }
    for (int n = 1; n <= 4; ++n) {
        Market_FruitBasket* basket = Basket(n);
        // Each basket holds one of the goods in use, which appears there once.
        EXPECT_EQ(std::count(stand.begin(), stand.end(), basket->Fruit()), 1);
        EXPECT_NE(
            basket->gameObject()->FindChild("Good_" + std::string(FruitTypeName(basket->Fruit()->Type))),
            nullptr);
    }
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_EQ(game->TutorialFruitToGet, ticket[0]);

    // A basket the guide does not ask for refuses the finger.
    Market_FruitBasket* other = nullptr;
    for (int n = 1; n <= 4; ++n)
        if (Basket(n)->Fruit() != ticket[0]) other = Basket(n);
    DragTo(other, "ShoppingBag");
    // Still full and nothing in the bag: the drag had no effect on either count.
    EXPECT_EQ(other->FruitCount(), 3);
    EXPECT_EQ(game->_shoppingBag->FruitCount(), 0);

    for (int i = 0; i < 3; ++i)
        for (int k = 0; k <= i; ++k) {
            SCOPED_TRACE("line " + std::to_string(i) + " good " + std::to_string(k));
            // After a drop the guide first lets the voice finish, for up to ten seconds, before it
            // asks for the next good; a basket pressed earlier could refuse.
            ASSERT_TRUE(h.StepUntil(
                [&] { return game->TutorialFruitToGet == ticket[i] && !game->GrabbingFruit; }, 30));
            EXPECT_TRUE(game->IsInTutorialRoutine) << "the hand guides every good";
            DragTo(BasketOf(ticket[i]), "ShoppingBag");
            // Earlier lines brought i * (i + 1) / 2 goods. For the second good of the last line, i
            // = 2 and k = 1, that is 3 + 1 + 1 = 5.
            EXPECT_EQ(game->_shoppingBag->FruitCount(), i * (i + 1) / 2 + k + 1);
        }
    // The sixth good, 1 + 2 + 3, completes the last line and with it the round.
    EXPECT_TRUE(game->IsRoundCompleted());
    // The counter rises only after the last words and EndRound, so it lags behind the completed
    // flag.
    EXPECT_TRUE(h.StepUntil([&] { return game->RoundsPlayed() == 1; }, 60));
    // Build(true) does not write this mark, so playing the round must have done it.
    EXPECT_EQ(engine::Prefs::GetInt("MARKET_TUTORIAL_COMPLETED"), 1);
    // The next round has no hand and a fresh bag.
    ASSERT_TRUE(h.StepUntil([&] { return game->InputEnabled(); }, 20));
    EXPECT_FALSE(game->IsInTutorialRoutine);
    EXPECT_EQ(game->_shoppingBag->FruitCount(), 0);
}

TEST_F(MarketRoundTest, WrongDropsSendTheGoodBackToItsBasket) {
    Build(false);
    WaitForPlay();
    const auto& ticket = game->_ticketOrder->FruitsInTicket;
    Market_FruitBasket* notWanted = nullptr;
    // Looks for the basket whose good is not on the ticket; the assertion below stops the test if
    // there is none.
    for (int n = 1; n <= 4; ++n)
        if (std::find(ticket.begin(), ticket.end(), Basket(n)->Fruit()) == ticket.end())
            notWanted = Basket(n);
    ASSERT_NE(notWanted, nullptr);

    // Not on the ticket: taken out while held, back in its basket once let go over the bag.
    auto from = h.ScreenRect(notWanted->gameObject()->name()), bag = h.ScreenRect("ShoppingBag");
    ASSERT_TRUE(from && bag);
    // The drag is done in pieces here, so that the state can be checked while the good is held.
    engine::Input::InjectPointerDown(engine::Input::kScripted, from->center());
    h.Step();
    EXPECT_TRUE(game->GrabbingFruit);
    // The press alone takes one of the three goods out.
    EXPECT_EQ(notWanted->FruitCount(), 2);
    engine::Input::InjectPointerMove(engine::Input::kScripted, bag->center());
    // The finger rests over the bag for a moment, so that the bag can notice it before the
    // release.
    h.StepSeconds(0.2f);
    EXPECT_TRUE(game->PointerOnBag());
    engine::Input::InjectPointerUp(engine::Input::kScripted, bag->center());
    h.Step();
    EXPECT_FALSE(game->GrabbingFruit);
    EXPECT_EQ(notWanted->FruitCount(), 3);
    EXPECT_EQ(game->_shoppingBag->FruitCount(), 0);

    // Released outside the bag.
    Market_FruitBasket* wanted = BasketOf(ticket[0]);
    // The good is wanted but the finger is not on the bag, so the drop must fail on the place
    // alone.
    DragTo(wanted, "Ticket");
    EXPECT_EQ(wanted->FruitCount(), 3);
    EXPECT_EQ(Line(0)->FruitsLeftToComplete(), Line(0)->TotalFruitQuantity());

    // A completed line takes no more.
    int total = Line(0)->TotalFruitQuantity();
    // Brings exactly what the line asks for, between one and three goods out of a basket of three.
    for (int k = 0; k < total; ++k) DragTo(wanted, "ShoppingBag");
    EXPECT_TRUE(Line(0)->IsCompleted());
    EXPECT_EQ(wanted->FruitCount(), 3 - total);
    EXPECT_FALSE(wanted->IsPulsing()) << "its basket stops swelling";
    // With a total of 3 the basket is empty, and there is no further good to try.
    if (wanted->FruitCount() > 0) {
        DragTo(wanted, "ShoppingBag");
        EXPECT_EQ(wanted->FruitCount(), 3 - total);
        EXPECT_EQ(game->_shoppingBag->FruitCount(), total);
    }
    // Only one line is filled, so the round stays open.
    EXPECT_FALSE(game->IsRoundCompleted());
}

TEST_F(MarketRoundTest, TakingAGoodLaysTheOtherTwoOutAsTwo) {
    Build(false);
    WaitForPlay();
    Market_FruitBasket* basket = Basket(1);
    // Layouts are indexed by the number of goods less one: index 1 is for two goods, index 2 for
    // three.
    const Market_FruitLayout& two = basket->FruitLayouts[1];
    // Long goods have positions of their own in each layout.
    const auto& positions = basket->Fruit()->IsLong ? two.LongFruitPositions : two.Positions;
    const Market_FruitLayout& three = basket->FruitLayouts[2];
    const auto& threePositions = basket->Fruit()->IsLong ? three.LongFruitPositions : three.Positions;
    auto position = [&](int i) {
        return engine::RectTransform::Of(basket->_fruitImages[static_cast<size_t>(i)]->gameObject())
            ->anchoredPosition();
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(position(i), threePositions[static_cast<size_t>(i)]);
    // Called on the basket directly, so there is no held good and the manager takes no part.
    basket->RemoveFruit();
    // The third image goes at once, before any time has passed; the other two still have to move.
    EXPECT_FALSE(basket->_fruitImages[2]->gameObject()->activeSelf());
    // Time for the two remaining goods to glide to their new places, which are then compared with
    // a small tolerance.
    h.StepSeconds(0.4f);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(position(i).x, positions[static_cast<size_t>(i)].x, 0.01f);
        EXPECT_NEAR(position(i).y, positions[static_cast<size_t>(i)].y, 0.01f);
    }
    // An empty basket ignores the finger.
    basket->RemoveFruit();
    // Together with the two removals before it, this brings the basket from three goods to none.
    basket->RemoveFruit();
    DragTo(basket, "ShoppingBag");
    EXPECT_FALSE(game->GrabbingFruit);
    EXPECT_EQ(basket->FruitCount(), 0);
}

TEST_F(MarketRoundTest, AGoodBeyondTheBagsLastSlotStillCountsOnTheTicket) {
    Build(false);
    WaitForPlay();
    // A bag of one slot for an order of at least two goods.
    game->_shoppingBag->_fruitImages.resize(1);
    const auto& ticket = game->_ticketOrder->FruitsInTicket;
    int lineIndex = 0;
    // Picks the last line that wants two or more; if there is none, the index stays at 0.
    for (int i = 0; i < 3; ++i)
        if (Line(i)->TotalFruitQuantity() >= 2) lineIndex = i;
    Market_TicketElement* line = Line(lineIndex);
    // Amounts may all be one, so the line is then set up again with the same good and a total of
    // 2.
    if (line->TotalFruitQuantity() < 2) line->Initialize(ticket[static_cast<size_t>(lineIndex)], 2);
    Market_FruitBasket* basket = BasketOf(ticket[static_cast<size_t>(lineIndex)]);
    DragTo(basket, "ShoppingBag");
    DragTo(basket, "ShoppingBag");
    // The bag counts both goods although it has an image for only one.
    EXPECT_EQ(game->_shoppingBag->FruitCount(), 2);
    // A total of 3 leaves 1 and an open line; a total of 2 leaves 0 and a completed one.
    EXPECT_EQ(line->FruitsLeftToComplete(), line->TotalFruitQuantity() - 2);
    EXPECT_EQ(line->TotalFruitQuantity() == 2, line->IsCompleted());
}

TEST_F(MarketRoundTest, ReminderBeforeTheRoundIsUnderWayStartsOneHandGuide) {
    Build(false);
    // During the lay-out, before the guide starts.
    ASSERT_TRUE(h.StepUntil([&] { return game->_marketStand->FruitsInUse.size() == 4; }, 20));
    // Four goods in use with input still off means that the round is set up and the lay-out is
    // running.
    ASSERT_FALSE(game->InputEnabled());
    game->RemindTutorial();
    // The reminder has only set the wish for the hand; starting a guide now would give two once
    // the loop starts its own.
    EXPECT_EQ(game->GuidesRunning(), 0);
    WaitForPlay();
    h.Step();
    EXPECT_EQ(game->GuidesRunning(), 1);
    EXPECT_TRUE(game->IsInTutorialRoutine) << "the hand guides from the start";
    // A reminder in the middle of the round replaces the guide; it does not add one.
    game->RemindTutorial();
    // Long enough for a guide that was not stopped to show up in the count.
    h.StepSeconds(1);
    EXPECT_EQ(game->GuidesRunning(), 1);
    EXPECT_TRUE(game->IsInTutorialRoutine);
}

TEST_F(MarketRoundTest, AReminderMidRoundSwitchesTheGuideToTheHand) {
    Build(false);
    WaitForPlay();
    h.Step();
    EXPECT_FALSE(game->IsInTutorialRoutine);
    // Without the hand a guide still runs: it speaks, but points at nothing.
    EXPECT_EQ(game->GuidesRunning(), 1);
    game->RemindTutorial();
    h.Step();
    EXPECT_TRUE(game->IsInTutorialRoutine);
    EXPECT_EQ(game->GuidesRunning(), 1);
}

TEST_F(MarketRoundTest, GoodsShrinkOnATwoByOneScreen) {
    Build(false, 1440, 720);
    // The screen's shape is 2 against 16/9, so the sizes shrink by 1.125: 0.6 becomes about 0.533
    // and 0.4 about 0.356.
    EXPECT_NEAR(game->FruitSizeMultiplierWorld, 0.6f * (16.0f / 9) / 2, 1e-3f);
    EXPECT_NEAR(game->FruitSizeMultiplierUI, 0.4f * (16.0f / 9) / 2, 1e-3f);
}

TEST_F(MarketRoundTest, GoodsKeepTheirSizeOnAFourByThreeScreen) {
    Build(false, 960, 720);
    // The narrower shape would enlarge 0.6 to 0.8 and 0.4 to 0.533; the maximum holds both where
    // they were.
    EXPECT_NEAR(game->FruitSizeMultiplierWorld, 0.6f, 1e-5f);
    EXPECT_NEAR(game->FruitSizeMultiplierUI, 0.4f, 1e-5f);
}

TEST_F(MarketRoundTest, TheClothAndTheTicketFitTheScreen) {
    // The first width is the 16:9 shape, the second is wider at the same height.
    for (int width : {1280, 1600}) {
        SCOPED_TRACE(width);
        Build(false, width, 720);
        WaitForPlay();  // the ticket has grown in
        auto* cloth = h.Find("Stand")->GetComponent<engine::Image>();
        float clothWidth = cloth->rectTransform()->rect().width;
        // The cloth grows in step with the screen: 1060 at 1280 wide, 1325 at 1600.
        EXPECT_NEAR(clothWidth, 1060.0f * width / 1280, 1);
        // The scalloped edge widens with the cloth instead of keeping its pixel size.
        EXPECT_NEAR(cloth->pixelsPerUnitMultiplier, 1060 / clothWidth, 1e-3f);
        // Three lines, top to bottom, inside the paper, each at most the height it was drawn for.
        auto ticket = h.ScreenRect("Ticket");
        ASSERT_TRUE(ticket);
        // Starts above anything on the screen, so the first line passes the comparison.
        float lastY = 1e9f;  // screen y grows upwards
        for (int i = 0; i < 3; ++i) {
            auto line = h.ScreenRect("Line_" + std::to_string(i));
            ASSERT_TRUE(line);
            EXPECT_LT(line->center().y, lastY) << "line " << i << " is below the one before";
            lastY = line->center().y;
            EXPECT_GE(line->y, ticket->y);
            EXPECT_LE(line->yMax(), ticket->yMax());
            EXPECT_GT(line->height, 60);
            EXPECT_LE(line->height, 90.5f);
        }
        EXPECT_FALSE(game->_ticketOrder->_aspectRatioFitter->enabled())
            << "the ticket is not taller than drawn";
    }
}

TEST(MarketTicketTest, ATallTicketKeepsItsShape) {
    engine::test::Harness h;
    // One height exactly at the limit and one above it: at 310 the fitter must stay off, at 500 it
    // must come on.
    for (float height : {310.0f, 500.0f}) {
        GameObject* paper = engine::test::MakeRect("Ticket", engine::test::MakeCanvas(), {0, 0, 400, height});
        auto* ticket = paper->AddComponent<Market_TicketOrder>();
        ticket->_aspectRatioFitter = paper->AddComponent<engine::AspectRatioFitter>();
        // Off to begin with, so an enabled fitter can only be the ticket's doing.
        ticket->_aspectRatioFitter->setEnabled(false);
        ticket->_fitAtHeight = 310;
        h.Step();
        EXPECT_EQ(ticket->_aspectRatioFitter->enabled(), height > 310) << height;
    }
}

}  // namespace
}  // namespace Tumblewick::Games::Market

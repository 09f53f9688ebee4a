/*
 * Checks the promoted-games loader by feeding it JSON through FillFromJson and reading back the
 * list, links, names and counts, or by letting a simulated remote configuration deliver the value
 * over harness time. The fixture builds a loader inside a scene and hands back a borrowed pointer.
 * Tests that need several loaders destroy the old one and step the harness before building the
 * next, because a loader that is still alive keeps its place as the instance. The last two tests
 * cover that single-instance rule and the screen orientation on the way to the store.
 */
#include "crosspromo/CrossPromoInfoLoader.hpp"

#include <gtest/gtest.h>

#include "crosspromo/testing/CrossPromoRig.hpp"
#include "engine/core/Application.hpp"

namespace Quenzibo::CrossPromo {
namespace {

using test::Game;
using test::Offer;

struct LoaderTest : ::testing::Test {
    // The component is created inside the scene-building callback, so the pointer is captured by
    // reference and filled before BuildScene returns. The engine owns the object: end it with
    // Object::Destroy on its game object, not with delete.
    CrossPromoInfoLoader* Loader() {
        CrossPromoInfoLoader* loader = nullptr;
        h.BuildScene(
            [&] { loader = engine::GameObject::Create("Loader")->AddComponent<CrossPromoInfoLoader>(); });
        return loader;
    }
    engine::test::Harness h;
};

// Reduces the list to its bundle names, so that one comparison checks both the order and which
// games were left out.
std::vector<std::string> Bundles(const CrossPromoInfoLoader& loader) {
    std::vector<std::string> out;
    for (const auto& g : loader.m_gameInfoList) out.push_back(g.m_bundle);
    return out;
}

TEST_F(LoaderTest, StripGamesComeFirstByPositionThenStoreGamesInListOrderAndNegativesAreLeftOut) {
    auto* loader = Loader();
    // Positions 3 and 1 sort to pos1, pos3; the two zeros follow in input order; -1 drops out. The
    // list is therefore four long, with indexes 0 to 3.
    loader->FillFromJson(Offer({Game("pos3", 3, true), Game("zeroA", 0), Game("pos1", 1), Game("hidden", -1),
                                Game("zeroB", 0, true)}));
    ASSERT_TRUE(loader->IsRawDataRetrieved());
    EXPECT_EQ(Bundles(*loader), (std::vector<std::string>{"pos1", "pos3", "zeroA", "zeroB"}));
    EXPECT_EQ(loader->BarGamesAmount(), 2);
    // The total still counts the hidden game: five were offered although four are listed.
    EXPECT_EQ(loader->TotalGamesAmount(), 5);
    ASSERT_TRUE(loader->FeaturedGamesIndexes());
    // These indexes point into the sorted list, not the input: pos3 came in at 0 and is now at 1,
    // zeroB came in at 4 and is now at 3.
    EXPECT_EQ(*loader->FeaturedGamesIndexes(), (std::vector<int>{1, 3}));
    // zeroA was at 1 in the input, so 2 is its place after sorting. The retrieved info is
    // reordered too, as its first entry being pos1 shows below.
    EXPECT_EQ(loader->m_gameInfoList[2].m_indexInRetrievedList, 2);
    EXPECT_TRUE(loader->m_gameInfoList[2].m_hasIcon);
    EXPECT_EQ(loader->RetrievedInfo().GameInfoList[0].Android_Bundle, "pos1");
}

TEST_F(LoaderTest, WithoutAnyFeaturedGameTheFeaturedListIsAbsentNotEmpty) {
    auto* loader = Loader();
    loader->FillFromJson(Offer({Game("a", 1), Game("b", 0)}));
    // CrossPromoStoreManager::Grid tests has_value() and then takes front(), so an empty vector
    // here would make it read an element that does not exist.
    EXPECT_FALSE(loader->FeaturedGamesIndexes());
}

TEST_F(LoaderTest, StoreLinksCarryTheCampaignParametersOrFallBackToTheStoreRoot) {
    auto* loader = Loader();
    engine::Json withQuery = Game("q", 1);
    // The address already carries a pcn value, which must be replaced and not added a second time,
    // while a=1 stays.
    withQuery["Android_URL"] = "https://play.example/details?a=1&pcn=old";
    engine::Json noUrl = Game("plain.bundle", 0);
    noUrl["Android_URL"] = "";
    engine::Json badUrl = Game("bad.bundle", 0);
    badUrl["Android_URL"] = "market://details?id=bad.bundle";
    badUrl["Color"] = "not a colour";
    loader->FillFromJson(Offer({withQuery, noUrl, badUrl}));
    const auto& games = loader->m_gameInfoList;
    // Link 0 is the one for visitors from the strip, link 1 the one for the store; they differ in
    // the pcn value.
    EXPECT_EQ(games[0].m_links[0], "https://play.example/details?a=1&pcn=CP_BNR.Tumblewick");
    EXPECT_EQ(games[0].m_links[1], "https://play.example/details?a=1&pcn=CP_STR.Tumblewick");
    // An empty address and one that is not http or https both end as the link root plus the bundle
    // name, with no campaign parameter, in both slots.
    for (int i : {1, 2}) {
        std::string root = std::string(Utilities::_AndroidLinkRoot) + games[i].m_bundle;
        EXPECT_EQ(games[i].m_links[0], root);
        EXPECT_EQ(games[i].m_links[1], root);
    }
    EXPECT_EQ(games[0].m_color.a, 1.0f);
    // Alpha tells the two cases apart: a colour that can't be read leaves it at 0, so the tile's
    // background is clear.
    EXPECT_EQ(games[2].m_color.a, 0.0f);
}

TEST_F(LoaderTest, NamesAndFeaturedPicturesFollowTheLanguageThenEnglishThenTheFirstPair) {
    auto* loader = Loader();
    engine::Json game = Game("g", 1);
    // ES finds its own pair. FR has none and takes EN, "C", although XX stands first; the
    // lower-case "en" pair must not win over it.
    game["Titles"] = engine::Json::array({{"XX", "A"}, {"ES", "B"}, {"EN", "C"}, {"en", "lower"}});
    game["Featured"] = engine::Json::array({{"XX", "https://img.example/a.png"}});
    engine::Json single = Game("s", 2);
    single["Titles"] = engine::Json::array({{"XX", "A"}});
    engine::Json none = Game("n", 0);
    none.erase("Titles");
    engine::Json empty = Game("e", 0);
    empty["Titles"] = engine::Json::array();
    loader->FillFromJson(Offer({game, single, none, empty}));
    EXPECT_EQ(loader->GetGameName(0, LanguageCode::ES), "B");
    EXPECT_EQ(loader->GetGameName(0, LanguageCode::FR), "C");
    // With neither a RU nor an EN pair, the first one, "A", is used.
    EXPECT_EQ(loader->GetGameName(1, LanguageCode::RU), "A");
    EXPECT_EQ(loader->GetFeaturedURL(0, LanguageCode::DE), "https://img.example/a.png");
    // Missing lists and indices give nothing, never a read past an end.
    EXPECT_EQ(loader->GetGameName(2, LanguageCode::EN), "");
    EXPECT_EQ(loader->GetGameName(3, LanguageCode::EN), "");
    EXPECT_EQ(loader->GetFeaturedURL(1, LanguageCode::EN), "");
    EXPECT_EQ(loader->GetGameName(9, LanguageCode::EN), "");
    EXPECT_EQ(loader->GetGameName(-1, LanguageCode::EN), "");
}

TEST_F(LoaderTest, AnEmptyOrUnreadableValueLeavesTheListNeverReady) {
    // Three ways to fail: no text, text that is not JSON, and valid JSON whose top level is an
    // array.
    for (const char* text : {"", "{not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        auto* loader = Loader();
        int raised = 0;
        CrossPromoInfoLoader::OnRawDataRetrieved.Add(loader, [&] { ++raised; });
        loader->FillFromJson(text);
        EXPECT_FALSE(loader->IsRawDataRetrieved());
        EXPECT_EQ(raised, 0);
        // The loader has to be gone before the next round, or the new one would find an instance
        // already in place.
        engine::Object::Destroy(loader->gameObject());
        h.Step();
    }
    EXPECT_TRUE(h.log.Contains("[QNZ - CrossPromo] Retrieved Info is NULL"));
}

TEST(CrossPromoInfoLoaderWait, TheValueIsReadOnceWithinTenSecondsSoAPassAtTwelveSecondsIsNotSeen) {
    struct Case {
        float fetchSeconds;
        bool ready;
        // The time limit for StepUntil; the case that never gets ready takes the other branch and
        // leaves it at 0.
        float readyBy;
    };
    for (Case c : {Case{1, true, 1.6f}, Case{12, false, 0}}) {
        SCOPED_TRACE(c.fetchSeconds);
        // Each case gets its own harness, so neither the clock nor the log carries over from the
        // one before.
        engine::test::Harness fresh;
        Quenzibo::test::AnalyticsScene scene(fresh, test::ProfileWith(Offer({Game("a", 1)}), c.fetchSeconds));
        fresh.Step();
        auto* loader = CrossPromoInfoLoader::FindOrCreate();
        ASSERT_TRUE(loader);
        if (c.ready) {
            EXPECT_TRUE(fresh.StepUntil([&] { return loader->IsRawDataRetrieved(); }, c.readyBy));
            continue;
        }
        // Stops just short of the ten-second mark; the three seconds that follow bring the clock
        // to about 12.8, past the fetch at 12.
        fresh.StepSeconds(9.8f);
        EXPECT_FALSE(loader->IsRawDataRetrieved());
        fresh.StepSeconds(3);  // remote configuration has passed by now, after the one read
        // Shows that the service did come up, so the list staying unready is due to the single
        // read and not to a value that never arrived.
        EXPECT_TRUE(scene.firebase->IsInitialized());
        EXPECT_FALSE(loader->IsRawDataRetrieved());
        EXPECT_TRUE(fresh.log.Contains("[QNZ - CrossPromo] Retrieved Info is NULL"));
    }
}

TEST_F(LoaderTest, ASecondLoaderDestroysItselfAndTheFirstOneSurvivesSceneLoads) {
    auto* first = Loader();
    CrossPromoInfoLoader* second = nullptr;
    engine::GameObject* secondObject = nullptr;
    h.BuildScene([&] {
        secondObject = engine::GameObject::Create("Again");
        second = secondObject->AddComponent<CrossPromoInfoLoader>();
    });
    h.Step();
    EXPECT_EQ(CrossPromoInfoLoader::Instance(), first);
    // The second loader may be destroyed by now, so its address is compared but the pointer is not
    // followed.
    EXPECT_NE(CrossPromoInfoLoader::Instance(), second);
}

TEST_F(LoaderTest, GoingToTheStoreForcesPortraitOnlyFromALandscapeStart) {
    for (auto start : {engine::ScreenOrientation::Portrait, engine::ScreenOrientation::LandscapeLeft}) {
        // Set before the loader is built, so that each round begins from its own orientation.
        engine::Screen::SetOrientation(start);
        auto* loader = Loader();
        loader->GoToStoreScene(2, "com.example.strip");
        bool landscape = start != engine::ScreenOrientation::Portrait;
        EXPECT_EQ(loader->OrientationChanged(), landscape);
        EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
        EXPECT_EQ(loader->StoreThrough(), StoreThrough::BannerGame);
        EXPECT_EQ(loader->m_featuredIndex, 2);
        // The same arguments the store button passes. They must overwrite the strip visit just
        // made, including the remembered bundle name.
        loader->GoToStoreScene(-1, "");
        EXPECT_EQ(loader->StoreThrough(), StoreThrough::StoreButton);
        EXPECT_EQ(loader->ClickedBannerGame(), "");
        engine::Object::Destroy(loader->gameObject());
        h.Step();
    }
}

}  // namespace
}  // namespace Quenzibo::CrossPromo

#include "ads/reporting/OnPaidAdFirebaseEventSender.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/reporting/OnPaidAdSingularEventSender.hpp"
#include "ads/testing/ScriptedAdsNetwork.hpp"
#include "engine/core/Files.hpp"
#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "services/analytics/FirebaseManager.hpp"

using namespace Quenzibo;
using namespace Quenzibo::Monetization;

namespace {
// The two senders beside the ads service, and the analytics service ready to log.
struct Senders {
    // Declared before the scene, which keeps a reference to it, so that it is destroyed after the
    // scene.
    engine::test::Harness h;
    std::optional<test::AdsScene> scene;
    OnPaidAdFirebaseEventSender* analytics = nullptr;

    explicit Senders(std::vector<std::string> ignored = {}) {
        scene.emplace(h, nullptr, R"({"analytics": {"dependencySeconds": 0, "fetchSeconds": 0}})");
        auto* go = scene->ads->gameObject();
        engine::GameObject::Create("Firebase")->AddComponent<FirebaseManager>();
        analytics = go->AddComponent<OnPaidAdFirebaseEventSender>();
        analytics->ignoredPlatforms = std::move(ignored);
        go->AddComponent<OnPaidAdSingularEventSender>();
        // Gives the senders their Start and the analytics service, whose delays are set to zero,
        // time to become ready.
        h.StepSeconds(0.5f);
    }
    // A paid impression as the mobile-ads adapter reports one.
    void Paid() {
        AdRevenueData data;
        data.platform = "Admob";
        data.currency = "EUR";
        data.revenue = 0.012345;
        data.networkName = "StandInNetworkAdapter";
        data.unitId = "resp-7";
        data.type = "INTERSTITIAL";
        scene->ads->AdOnPaidEvent({"ADMOB", "resp-7", ""}, data);
    }
};

// The parameter names of the last analytics event, in the order they were sent.
std::vector<std::string> LastParameterNames() {
    auto text = engine::Files::ReadText(
        engine::Files::Join(engine::Files::persistentDataPath(), sdk::Analytics::kEventsFile));
    // Takes the last line of a text that ends in a newline. For "a\nb\n" the search starts at
    // index 2, finds the newline at 1 and yields "b\n". With a single line nothing is found, and
    // npos + 1 wraps to 0, which takes the whole text.
    std::string last = text ? text->substr(text->rfind('\n', text->size() - 2) + 1) : "{}";
    // The ordered type keeps the keys as written; the plain json type would sort them and hide the
    // sending order.
    auto event = nlohmann::ordered_json::parse(last);
    std::vector<std::string> names;
    for (auto& [key, value] : event["parameters"].items()) names.push_back(key);
    return names;
}
}  // namespace

TEST(OnPaidAdEventSenders, AnImpressionIsAnAnalyticsEventWithItsFilledFieldsAndAnAttributionRecord) {
    Senders s;
    s.Paid();
    auto events = sdk::test::Recorded(sdk::Analytics::kEventsFile);
    ASSERT_FALSE(events.empty());
    auto& event = events.back();
    EXPECT_EQ(event["name"], "ad_impression");
    // The unit name, impression id, placement and precision were left empty by Paid, so their
    // parameters are missing altogether.
    EXPECT_EQ(LastParameterNames(), (std::vector<std::string>{"ad_platform", "currency", "value", "ad_source",
                                                              "ad_unit_id", "ad_type"}));
    EXPECT_EQ(event["parameters"]["ad_platform"], "Admob");
    EXPECT_DOUBLE_EQ(event["parameters"]["value"].get<double>(), 0.012345);
    EXPECT_EQ(event["parameters"]["ad_type"], "INTERSTITIAL");

    auto revenue = sdk::test::Recorded(sdk::Attribution::kEventsFile);
    ASSERT_EQ(revenue.size(), 1u);
    auto& record = revenue[0]["revenue"];
    EXPECT_EQ(record["platform"], "Admob");
    EXPECT_EQ(record["currency"], "EUR");
    EXPECT_EQ(record["network_name"], "StandInNetworkAdapter");
    EXPECT_EQ(record["type"], "INTERSTITIAL");
    EXPECT_FALSE(record.contains("unit_name"));
}

TEST(OnPaidAdEventSenders, AnIgnoredPlatformReachesOnlyTheAttributionSdk) {
    Senders s({"Admob"});
    s.Paid();
    auto names = sdk::test::RecordedNames(sdk::Analytics::kEventsFile);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ad_impression"), 0);
    EXPECT_EQ(sdk::test::Recorded(sdk::Attribution::kEventsFile).size(), 1u);
}

TEST(OnPaidAdEventSenders, SendersLeaveTheAdsServiceWhenTheyAreDestroyed) {
    Senders s;
    EXPECT_EQ(s.scene->ads->OnPaidEvent.count(), 2u);
    engine::Object::Destroy(s.analytics);
    // Destruction is carried out by the step, and only then does OnDestroy remove the listener.
    s.h.Step();
    EXPECT_EQ(s.scene->ads->OnPaidEvent.count(), 1u);
}

/*
 * Sends events through a scene and reads back what each SDK recorded, so the checks cover what
 * reached the sinks. The tests step two frames before sending, because FirebaseManager queues
 * events until the dependency check has answered. They cover the switches, the kinds of parameter
 * value, events without parameters and a scene that has no FirebaseManager.
 */
#include "services/analytics/EventManager.hpp"

#include <gtest/gtest.h>

#include "sdk/Analytics.hpp"
#include "sdk/Attribution.hpp"
#include "services/analytics/NetworkDisconnectionEventSender.hpp"
#include "services/testing/AnalyticsScene.hpp"

using namespace Quenzibo;
using Quenzibo::test::AnalyticsScene;
using sdk::test::Recorded;
using sdk::test::RecordedNames;

namespace {
// The analytics record also holds a session_start entry, which no test here sends. Removing it
// lets the expected lists name only the tests' own events.
std::vector<std::string> WithoutSession(std::vector<std::string> names) {
    std::erase(names, "session_start");
    return names;
}
std::vector<std::string> AnalyticsNames() {
    return WithoutSession(RecordedNames(sdk::Analytics::kEventsFile));
}
std::vector<std::string> AttributionNames() {
    return RecordedNames(sdk::Attribution::kEventsFile);
}
}  // namespace

// The sender calls FirebaseManager directly, past both switches. In the third case, with
// sendFirebase off, analytics therefore still gets no_internet_connection but not button_tap, and
// attribution gets button_tap alone.
TEST(EventManager, EachSwitchDecidesItsSinkAndLostConnectionGoesToAnalyticsOnly) {
    struct Case {
        bool firebase, singular;
        std::vector<std::string> analytics, attribution;
    };
    const Case cases[] = {
        {true, true, {"button_tap", "no_internet_connection"}, {"button_tap"}},
        {true, false, {"button_tap", "no_internet_connection"}, {}},
        {false, true, {"no_internet_connection"}, {"button_tap"}},
        {false, false, {"no_internet_connection"}, {}},
    };
    // A new harness and scene per case: the lists are compared whole, so events left from an
    // earlier case would fail the next one.
    for (const auto& c : cases) {
        engine::test::Harness h;
        AnalyticsScene scene(h);
        scene.events->sendFirebase = c.firebase;
        scene.events->sendSingular = c.singular;
        auto* sender = scene.events->gameObject()->AddComponent<NetworkDisconnectionEventSender>();
        h.Step(2);  // the dependency check has answered: events are logged at once
        scene.events->Send("button_tap", {{"button_name", "Market_button"}, {"button_screen_name", "menu"}});
        sender->OnConnectionLost();
        SCOPED_TRACE(std::string("sendFirebase ") + (c.firebase ? "on" : "off") + ", sendSingular " +
                     (c.singular ? "on" : "off"));
        EXPECT_EQ(AnalyticsNames(), c.analytics);
        EXPECT_EQ(AttributionNames(), c.attribution);
        EXPECT_TRUE(h.log.Contains("[NetworkDisconnectionEventSender] Event sent: 'no_internet_connection'"));
    }
}

TEST(EventManager, ParametersKeepTheirKindInBothSinks) {
    engine::test::Harness h;
    AnalyticsScene scene(h);
    h.Step(2);
    // Each literal picks its constructor: the text becomes a string, 12.5 a double, and the int 3
    // goes through the integral template and is widened to 64 bits.
    scene.events->Send("end_round", {{"game_name", "Market"}, {"time_played", 12.5}, {"round", 3}});
    auto analytics = Recorded(sdk::Analytics::kEventsFile).back();
    auto attribution = Recorded(sdk::Attribution::kEventsFile).back();
    for (auto* line : {&analytics, &attribution}) {
        auto& p = (*line)["parameters"];
        EXPECT_EQ(p["game_name"], "Market");
        EXPECT_TRUE(p["time_played"].is_number_float());
        EXPECT_DOUBLE_EQ(p["time_played"].get<double>(), 12.5);
        EXPECT_TRUE(p["round"].is_number_integer());
        EXPECT_EQ(p["round"], 3);
    }
    using Type = EventManager::Parameter::Type;
    // type() casts the variant's index, so these checks also tie the order of Type to the order of
    // the alternatives in ParameterValue.
    EXPECT_EQ(EventManager::Parameter("a", "x").type(), Type::Text);
    EXPECT_EQ(EventManager::Parameter("a", 1.5).type(), Type::Double);
    EXPECT_EQ(EventManager::Parameter("a", 7).type(), Type::Long);
    auto converted = static_cast<sdk::AnalyticsParameter>(EventManager::Parameter("count", std::int64_t{9}));
    EXPECT_EQ(converted.name, "count");
    EXPECT_EQ(std::get<std::int64_t>(converted.value), 9);
}

TEST(EventManager, EventsWithoutParametersReachBothSinks) {
    engine::test::Harness h;
    AnalyticsScene scene(h);
    h.Step(2);
    scene.events->Send("popup_rate_shown");
    // The empty braces select the vector overload, so this event takes the parameter path with
    // nothing in it, unlike the one before.
    scene.events->Send("empty", {});
    EXPECT_EQ(AnalyticsNames(), (std::vector<std::string>{"popup_rate_shown", "empty"}));
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"popup_rate_shown", "empty"}));
    EXPECT_TRUE(Recorded(sdk::Attribution::kEventsFile).back()["parameters"].empty());
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
TEST(EventManager, TheDeprecatedFormSendsOneTextParameter) {
    engine::test::Harness h;
    AnalyticsScene scene(h);
    h.Step(2);
    scene.events->Send("remote_popup_shown", "id", "rate");
    auto line = Recorded(sdk::Analytics::kEventsFile).back();
    EXPECT_EQ(line["name"], "remote_popup_shown");
    EXPECT_EQ(line["parameters"], engine::Json({{"id", "rate"}}));
}
#pragma GCC diagnostic pop

TEST(EventManager, WithoutAFirebaseManagerItLogsAndStillReachesAttribution) {
    engine::test::Harness h;
    // The last argument leaves FirebaseManager out of the scene, as the logged errors below
    // confirm.
    AnalyticsScene scene(h, AnalyticsScene::kQuickProfile, false);
    auto* sender = scene.events->gameObject()->AddComponent<NetworkDisconnectionEventSender>();
    h.Step(2);
    scene.events->Send("button_tap", {{"button_name", "home"}});
    scene.events->Send("popup_rate_shown");
    sender->OnConnectionLost();
    EXPECT_TRUE(h.log.Contains("[EventManager.Send] No FirebaseManager: 'button_tap' not sent to analytics"));
    EXPECT_TRUE(
        h.log.Contains("[EventManager.Send] No FirebaseManager: 'popup_rate_shown' not sent to analytics"));
    EXPECT_TRUE(h.log.Contains("[NetworkDisconnectionEventSender.OnConnectionLost] No FirebaseManager"));
    EXPECT_TRUE(AnalyticsNames().empty());
    // no_internet_connection has no second sink: without a FirebaseManager it is logged as unsent
    // and must not appear here.
    EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"button_tap", "popup_rate_shown"}));
}

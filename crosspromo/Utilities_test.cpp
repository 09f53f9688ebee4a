/*
 * Checks the link, language and colour helpers of Utilities through their public functions. The
 * link and colour tests run tables of inputs with expected results, while the others call the
 * helpers directly. The language test changes the engine's system language, which is shared by the
 * whole process, and sets it to English when it ends.
 */
#include "crosspromo/Utilities.hpp"

#include <gtest/gtest.h>

namespace Quenzibo::CrossPromo {
namespace {

// Compares whole addresses, so the order of the parameters, the escaping and the place of the
// fragment are all checked at once. A new rule for AddParamsToURL needs just one more row.
TEST(CrossPromoUtilities, AddParamsToUrlKeepsTheAddressAsGivenAndSetsEachParameterInItsPlace) {
    struct Case {
        const char* url;
        URLParams params;
        const char* expected;
    };
    const Case cases[] = {
        {"https://s.example/app", {{"pcn", "CP_BNR.Tumble"}}, "https://s.example/app?pcn=CP_BNR.Tumble"},
        // An existing key keeps its place; others stay first.
        {"https://s.example/app?a=1&pcn=old",
         {{"pcn", "CP_BNR.T"}},
         "https://s.example/app?a=1&pcn=CP_BNR.T"},
        // Text escaped once is not escaped again.
        {"https://s.example/d?id=x&ref=a%20b",
         {{"pscn", "StoreButton"}},
         "https://s.example/d?id=x&ref=a%20b&pscn=StoreButton"},
        // A value keeps everything after its first "=".
        {"https://s.example/d?token=ab==&x=1", {{"pcn", "P"}}, "https://s.example/d?token=ab==&x=1&pcn=P"},
        // Text after a second "?" belongs to the query; the fragment stays at the end.
        {"https://s.example/d?next=/p?q=1#top", {{"pcn", "P"}}, "https://s.example/d?next=/p?q=1&pcn=P#top"},
        {"https://s.example/d#frag", {{"pcn", "P"}}, "https://s.example/d?pcn=P#frag"},
        // A piece without "=" is written back as it was.
        {"https://s.example/d?flag&b=2", {{"pcn", "P"}}, "https://s.example/d?flag&b=2&pcn=P"},
        // New text with characters a query may not hold is escaped once.
        {"https://s.example/d",
         {{"pcn", "CP_STR.Tiny Toes&Co"}},
         "https://s.example/d?pcn=CP_STR.Tiny%20Toes%26Co"},
        {"https://s.example/d", {{"pcn", "100%"}}, "https://s.example/d?pcn=100%25"},
    };
    for (const Case& c : cases) {
        // Names the row's address in a failure message, since every row fails at the same line.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Utilities::AddParamsToURL(c.url, c.params), c.expected);
    }
}

TEST(CrossPromoUtilities, QueryHelpersSplitAtTheFirstQuestionMarkAndEqualsSign) {
    // The second "?" is part of the query, so the cut comes at the first one.
    EXPECT_EQ(Utilities::GetNonParamsURL("https://s.example/a?b=1?c=2"), "https://s.example/a");
    EXPECT_EQ(Utilities::GetNonParamsURL("https://s.example/a#f"), "https://s.example/a");
    EXPECT_TRUE(Utilities::GetURLParams("https://s.example/a").empty());
    URLParams params = Utilities::GetURLParams("https://s.example/a?k=v=w&solo&z=?y");
    // ASSERT rather than EXPECT: with fewer pieces the indexing below would read past the end.
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0], (std::pair<std::string, std::optional<std::string>>{"k", "v=w"}));
    EXPECT_EQ(params[1].first, "solo");
    // "solo" has no "=", so its value is absent, which differs from an empty one.
    EXPECT_FALSE(params[1].second);
    EXPECT_EQ(params[2].second, "?y");
}

TEST(CrossPromoUtilities, OnlyAbsoluteWebAddressesAreValid) {
    // The upper-case scheme shows that case is ignored there.
    for (const char* good : {"https://play.example/store?id=a", "HTTP://x.example"})
        EXPECT_TRUE(Utilities::CheckValidURL(good)) << good;
    for (const char* bad : {"", "market://details?id=a", "javascript:alert(1)", "https://", "https:///path",
                            "www.example.com", "https://a.example/b c", "file:///etc/hosts"})
        EXPECT_FALSE(Utilities::CheckValidURL(bad)) << bad;
}

TEST(CrossPromoUtilities, LanguageCodesAreExactUpperCaseNamesAndTheLabelFallsBackToEnglish) {
    EXPECT_EQ(Utilities::ParseLanguageCode("ES"), LanguageCode::ES);
    EXPECT_FALSE(Utilities::ParseLanguageCode("es"));
    EXPECT_FALSE(Utilities::ParseLanguageCode("XX"));
    engine::Application::SetSystemLanguage(engine::SystemLanguage::German);
    EXPECT_EQ(Utilities::GetSystemLanguage(), LanguageCode::DE);
    // An unknown text takes the system language, set to German above, rather than plain EN.
    EXPECT_EQ(Utilities::GetLanguageCodeFromString("nope"), LanguageCode::DE);
    // Japanese has no code among the eight, so this reaches the EN fallback.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::Japanese);
    EXPECT_EQ(Utilities::GetSystemLanguage(), LanguageCode::EN);
    EXPECT_EQ(Utilities::MoreGamesLabel(LanguageCode::ES), "Más Juegos");
    EXPECT_EQ(Utilities::MoreGamesLabel(LanguageCode::EN), "More Games");
    // 42 lies outside the enum and so has no table entry, which gives the EN label.
    EXPECT_EQ(Utilities::MoreGamesLabel(static_cast<LanguageCode>(42)), "More Games");
    // Later tests in this process would otherwise start with Japanese.
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
}

TEST(CrossPromoUtilities, HtmlColoursReadOrGiveTransparentBlack) {
    struct Case {
        const char* text;
        engine::Color expected;
    };
    // "#FF8000" and "#f80" differ in green: 0x80 is 128, while the doubled 8 is 0x88, 136. The
    // refused rows have five digits, no "#", a letter beyond F, or no text.
    const Case cases[] = {{"#FF8000", {1, 128 / 255.0f, 0, 1}},   {"#f80", {1, 136 / 255.0f, 0, 1}},
                          {"#00FF0080", {0, 1, 0, 128 / 255.0f}}, {"teal", engine::Color::Hex(0x008080)},
                          {"#12345", engine::Color::Clear()},     {"FF0000", engine::Color::Clear()},
                          {"#GG0000", engine::Color::Clear()},    {"", engine::Color::Clear()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Color got = Utilities::ParseHtmlColor(c.text);
        // Channels are floats made by division, so they are compared with a tolerance much smaller
        // than one step of 1/255.
        EXPECT_NEAR(got.r, c.expected.r, 1e-4);
        EXPECT_NEAR(got.g, c.expected.g, 1e-4);
        EXPECT_NEAR(got.b, c.expected.b, 1e-4);
        EXPECT_NEAR(got.a, c.expected.a, 1e-4);
    }
}

}  // namespace
}  // namespace Quenzibo::CrossPromo

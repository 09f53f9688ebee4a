/*
 * Turns the "mobileAds" JSON section and a country code into a MobileAdsProfile. Read handles the
 * top level and its nested objects, each with a reader that carries the full path for its
 * messages, and hands "consent" to ReadConsent. There the country list decides the region if the
 * section does not name one.
 */
#include "sdk/MobileAdsProfile.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "sdk/ProfileFieldReader.hpp"

namespace sdk {
namespace {
std::string ReadConsent(const engine::Json& section, const std::string& country,
                        MobileAdsProfile::Consent& c) {
    FieldReader r(section, "mobileAds.consent");
    // Empty stands for "not given", and the country then decides. A given value wins over the
    // country: "US" with "EEA" is under the rules, "FR" with "NotEEA" is not. A value that is
    // refused leaves the flag as it was.
    std::string geography;
    r.Text("geography", geography);
    if (r.Require(geography.empty() || geography == "EEA" || geography == "NotEEA", "geography",
                  "must be EEA or NotEEA"))
        c.underDataProtection = geography.empty() ? UnderDataProtection(country) : geography == "EEA";
    r.Seconds("updateSeconds", c.updateSeconds);
    r.Whole("updateFailures", c.updateFailures, -1);
    r.Whole("updateErrorCode", c.updateErrorCode, 0);
    r.Seconds("formLoadSeconds", c.formLoadSeconds);
    r.Whole("formLoadFailures", c.formLoadFailures, -1);
    // Starts as "none", so a missing key sets Answer::None whatever `c` held before, unlike the
    // number fields, which keep their value.
    std::string answer = "none";
    r.Text("answer", answer);
    if (r.Require(answer == "none" || answer == "accept" || answer == "decline", "answer",
                  "must be none, accept or decline"))
        c.answer = answer == "accept"    ? MobileAdsProfile::Consent::Answer::Accept
                   : answer == "decline" ? MobileAdsProfile::Consent::Answer::Decline
                                         : MobileAdsProfile::Consent::Answer::None;
    r.Seconds("answerSeconds", c.answerSeconds);
    return r.error();
}
}  // namespace

std::string MobileAdsProfile::Read(const engine::Json& section, const std::string& country,
                                   MobileAdsProfile& out) {
    // A null section passes as an absent one and keeps the defaults; an array or a plain value is
    // refused before any field is read.
    if (!section.is_null() && !section.is_object()) return "\"mobileAds\" must be an object";
    FieldReader r(section, "mobileAds");
    r.Seconds("initSeconds", out.initSeconds);
    r.Seconds("loadSeconds", out.loadSeconds);
    r.Share("fillRate", out.fillRate);
    r.Whole("loadFailures", out.loadFailures, -1);
    r.Whole("showFailures", out.showFailures, -1);
    r.Seconds("closeButtonSeconds", out.closeButtonSeconds);
    r.Seconds("adSeconds", out.adSeconds);
    r.Seconds("rewardSeconds", out.rewardSeconds);
    const auto& reward = r.Object("reward");
    FieldReader rr(reward, "mobileAds.reward");
    rr.Text("type", out.rewardType);
    rr.Number("amount", out.rewardAmount);
    // The nested reader collects its own error, which would be lost if it were not handed to `r`.
    r.Keep(rr.error());
    const auto& paid = r.Object("paid");
    FieldReader pr(paid, "mobileAds.paid");
    pr.Whole("micros", out.paidMicros, 0);
    pr.Text("currency", out.paidCurrency);
    r.Keep(pr.error());
    r.Whole("seed", out.seed, 0);
    r.Keep(ReadConsent(r.Object("consent"), country, out.consent));
    return r.error();
}

bool UnderDataProtection(const std::string& countryCode) {
    // The array size must match the number of entries: spare slots would be empty views, and an
    // empty country code would then match. The comparison is exact, so "DE" is found and "de" is
    // not.
    static constexpr std::array<std::string_view, 32> kCountries = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
    return std::find(kCountries.begin(), kCountries.end(), countryCode) != kCountries.end();
}

}  // namespace sdk

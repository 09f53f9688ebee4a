#include "sdk/MobileAdsProfile.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace sdk {
namespace {
// Reads typed fields of one section and keeps the first problem, naming the field.
class FieldReader {
  public:
    FieldReader(const engine::Json& section, std::string prefix) : s_(section), prefix_(std::move(prefix)) {}
    const std::string& error() const { return error_; }

    void Seconds(const char* key, float& out) {
        auto* v = Find(key);
        auto seconds = v ? engine::JsonNumber<float>(*v) : std::nullopt;
        if (v && Require(seconds && *seconds >= 0, key, "must be a number that is not negative"))
            out = *seconds;
    }
    void Share(const char* key, float& out) {
        auto* v = Find(key);
        auto share = v ? engine::JsonNumber<float>(*v) : std::nullopt;
        if (v && Require(share && *share >= 0 && *share <= 1, key, "must be a number from 0 to 1"))
            out = *share;
    }
    template <class Integer>
    void Whole(const char* key, Integer& out, long long least) {
        auto* v = Find(key);
        auto whole = v && v->is_number_integer() ? engine::JsonNumber<long long>(*v) : std::nullopt;
        if (v && Require(whole && *whole >= least, key,
                         "must be a whole number of at least " + std::to_string(least)))
            out = *engine::JsonNumber<Integer>(*v);
    }
    void Number(const char* key, double& out) {
        auto* v = Find(key);
        auto number = v ? engine::JsonNumber<double>(*v) : std::nullopt;
        if (v && Require(number.has_value(), key, "must be a number")) out = *number;
    }
    void Text(const char* key, std::string& out) {
        if (auto* v = Find(key); v && Require(v->is_string(), key, "must be a string"))
            out = v->get<std::string>();
    }
    // The named object inside this section; an empty object when absent.
    const engine::Json& Object(const char* key) {
        static const engine::Json empty = engine::Json::object();
        auto* v = Find(key);
        if (!v) return empty;
        return Require(v->is_object(), key, "must be an object") ? *v : empty;
    }
    bool Require(bool condition, const char* key, const std::string& what) {
        if (!condition && error_.empty()) error_ = "\"" + prefix_ + "." + key + "\" " + what;
        return condition;
    }
    void Keep(const std::string& inner) {
        if (error_.empty()) error_ = inner;
    }

  private:
    const engine::Json* Find(const char* key) const {
        if (!s_.is_object()) return nullptr;
        auto it = s_.find(key);
        return it == s_.end() ? nullptr : &*it;
    }
    const engine::Json& s_;
    std::string prefix_;
    std::string error_;
};

std::string ReadConsent(const engine::Json& section, const std::string& country,
                        MobileAdsProfile::Consent& c) {
    FieldReader r(section, "mobileAds.consent");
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
    static constexpr std::array<std::string_view, 32> kCountries = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
    return std::find(kCountries.begin(), kCountries.end(), countryCode) != kCountries.end();
}

}  // namespace sdk

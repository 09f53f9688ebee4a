// What the app hands the mobile-ads SDK with every load (the request and its network extras), and the
// small records the SDK answers with: errors, paid values, response information and rewards.
#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace sdk {

struct AdRequest {
    // Network extras by name ("npa", "collapsible").
    std::map<std::string, std::string> extras;
};

struct AdError {
    int code = 0;
    std::string message;
};

// The value of one paid impression, in millionths of the currency's unit.
struct AdValue {
    enum class Precision { Unknown, Estimated, PublisherProvided, Precise };
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    Precision precision = Precision::Estimated;
};

struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// The load errors the stand-in answers with.
inline constexpr int kErrorInvalidRequest = 1;
inline constexpr int kErrorNetwork = 2;
inline constexpr int kErrorNoFill = 3;
// The show errors.
inline constexpr int kErrorAdReused = 1;
inline constexpr int kErrorNotReady = 2;
inline constexpr int kErrorAppNotForeground = 3;
inline constexpr int kErrorAnotherAdShowing = 4;

}  // namespace sdk

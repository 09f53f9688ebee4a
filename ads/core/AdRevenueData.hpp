// One paid impression as an adapter reports it; fields the adapter cannot fill stay empty. The paid
// impression senders turn it into the analytics event and the attribution revenue record.
#pragma once
#include <string>

namespace Quenzibo {

struct AdRevenueData {
    std::string platform;  // the reporting SDK's platform name ("Admob")
    std::string currency;
    double revenue = 0;  // in units of `currency`
    std::string precision;
    std::string networkName;  // the network that served the ad
    std::string type;         // the ad format as the adapter names it
    std::string unitId;
    std::string unitName;
    std::string impressionId;
    std::string placementName;
};

}  // namespace Quenzibo

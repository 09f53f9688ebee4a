// The context an ad-network adapter passes with every callback: the network's name, the ad unit (or
// the response) it concerns and the error text, shown in every callback log line.
#pragma once
#include <string>

namespace Quenzibo {

struct AdCallbackInfo {
    std::string type;
    std::string adUnitId;
    std::string error;

    // "\t\n" + type, then "\t\nAd Unit ID: " + id unless blank, then "\t\nError: " + error unless empty.
    std::string Display() const;
};

}  // namespace Quenzibo

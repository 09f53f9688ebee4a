// One earned reward as an adapter hands it to the ads service: the reward's type and amount.
#pragma once
#include <string>

namespace Quenzibo {

struct AdReward {
    std::string label;
    double amount = 0;
};

}  // namespace Quenzibo

// Passes the consent service's flags to the attribution SDK: data sharing is limited for ads treated
// as child-directed and for a user under the data-protection rules, and tracking is opted in only for
// a user under those rules whose consent choice allows measurement.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class SetSingularLimitDataSharing : public engine::Component {
  public:
    // Bound to a scene event that runs once consent has passed.
    void SetFromConsent();
};

}  // namespace Quenzibo

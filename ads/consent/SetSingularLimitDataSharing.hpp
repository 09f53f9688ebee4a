// Passes the consent service's data-protection flag to the attribution SDK: a user under the rules
// has data sharing limited and tracking opted in; any other user has the limit switched off.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class SetSingularLimitDataSharing : public engine::Component {
  public:
    // Bound to a scene event that runs once consent has passed.
    void SetFromConsent();
};

}  // namespace Quenzibo

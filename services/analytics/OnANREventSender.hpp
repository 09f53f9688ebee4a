// Reports not-responding incidents: its entry is bound in the scene to the not-responding tracker's
// OnANRDetected and sends "ANR" with the new count.
#pragma once
#include "engine/core/Component.hpp"

namespace Quenzibo {

class OnANREventSender : public engine::Component {
  public:
    void OnANRDetected(int anrCount);
};

}  // namespace Quenzibo

// Reports the first low-memory notice of the system it receives as "low_memory" (memory in GB, device
// model, action "none"); later notices are ignored for the rest of its life.
#pragma once
#include <string>

#include "engine/core/Component.hpp"

namespace Quenzibo {

class OnLowMemoryEventSender : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

    // The device's memory in whole gigabytes, rounded to nearest with halves to even (2867 MB: "3").
    static std::string MemoryGigabytes(int megabytes);

  private:
    void OnLowMemory();
    bool m_hasLowMemoryWarning = false;
};

}  // namespace Quenzibo

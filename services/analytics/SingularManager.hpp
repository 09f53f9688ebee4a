// Starts the install-attribution SDK (with the app's version as its global property "version") and
// passes once the SDK reports itself initialised, or fails after checkIfInitSeconds of real time.
#pragma once
#include "services/init/InitializableSystem.hpp"

namespace Quenzibo {

class SingularManager : public InitializableSystem {
  public:
    float checkIfInitSeconds = 10;  // real seconds one attempt waits for the SDK

  protected:
    void Initialize() override;

  private:
    engine::Routine CheckStatus();
};

}  // namespace Quenzibo

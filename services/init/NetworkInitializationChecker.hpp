// A start-up gate over the services that need the network: it raises OnSystemsInitialized once all of
// them have passed, or OnSystemsFailed once all have failed or none has passed within the time-out.
// It answers once: whichever event it raises first ends its subscriptions and its time-out.
#pragma once
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "services/init/InitializableSystem.hpp"
#include "services/init/Singleton.hpp"

namespace Quenzibo {

class NetworkInitializationChecker : public Singleton<NetworkInitializationChecker> {
  public:
    float timeoutSecondsToFail = 30;  // real seconds
    std::vector<engine::Handle<InitializableSystem>> networkSystems;

    engine::Event<> OnSystemsInitialized;
    engine::Event<> OnSystemsFailed;

    void Awake() override;
    void OnDestroy() override;

  private:
    void PassCheck();
    void FailCheck();
    bool All(InitializationStatus status) const;
    // Ends every subscription and the time-out: the checker has answered.
    void Finish();
    engine::Routine TimeOut();

    engine::Coroutine timeOut_;
    bool subscribed_ = false;
};

}  // namespace Quenzibo

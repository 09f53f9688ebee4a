// The start-up protocol of the services whose outside SDK starts asynchronously and may fail: a status
// readers can test, events on pass and on fail, an endless retry of failed attempts after 2^min(n, 6)
// seconds of game time, and wait routines other components run to wait for the service.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "services/init/InitializationStatus.hpp"

namespace Quenzibo {

class InitializableSystem : public engine::Component {
  public:
    // Scene-set: start the first attempt when the component starts.
    bool _initializeOnStart = true;

    engine::Event<> OnInitializationPass;
    engine::Event<> OnInitializationFail;

    InitializationStatus initializationStatus() const { return _initializationStatus; }
    float initializationRetryCount() const { return _initializationRetryCount; }
    bool IsInitialized() const { return _initializationStatus == InitializationStatus::PASS; }

    // Begins an attempt, whatever the status (no guard: a running or passed service starts again).
    void StartInitialization();

    // Routines to run on a component of the caller's; each checks at once, then after every
    // `waitInterval` seconds of real time. A destroyed service never passes or fails.
    [[nodiscard]] engine::Routine WaitToInitialize(float waitInterval);
    // Also ends once `maxTime` seconds of real time have passed since `realStartTime`.
    [[nodiscard]] engine::Routine WaitToInitializeOrTimeOut(float realStartTime, float maxTime,
                                                            float waitInterval);
    [[nodiscard]] engine::Routine WaitToPassOrFail(float waitInterval);

    void Start() override;

    // The class's name as the log lines show it ("FirebaseManager").
    std::string className() const;

  protected:
    // The subclass's work for one attempt: it ends, at once or later, in exactly one call of
    // InitializationPass or InitializationFail.
    virtual void Initialize() = 0;
    void InitializationPass();
    // Ignored unless an attempt is running.
    void InitializationFail();

  private:
    std::string Tag(std::string_view method) const;  // "[FirebaseManager.Initialize]"
    static engine::Routine Poll(engine::Handle<InitializableSystem> system, float waitInterval,
                                std::function<bool(const InitializableSystem*)> done);

    float _initializationRetryCount = 0;
    InitializationStatus _initializationStatus = InitializationStatus::NONE;
};

}  // namespace Quenzibo

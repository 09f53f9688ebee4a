// A start-up hook of the app-open ad: it takes the loading overlay away, then fires the scene's "stop
// the app" actions and, in the same frame, its "start the app" actions; no ad is awaited in between.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/GameObject.hpp"

namespace Quenzibo {

class AppOpenAdLoading : public engine::Component {
  public:
    // Scene values.
    engine::Handle<engine::GameObject> m_loadingOverlay;
    float m_maxTimeInSeconds = 2;  // 1 to 10; nothing reads it in this build
    engine::Event<> m_StopApp;
    engine::Event<> m_InitApp;

    void Awake() override;
    void Start() override;
};

}  // namespace Quenzibo

#include "ads/anr/SystemControlQNZ.hpp"

#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "sdk/AndroidBridge.hpp"

namespace Quenzibo {
namespace {
constexpr const char* kPlugin = sdk::AndroidBridge::kNotRespondingPlugin;
}

void SystemControlQNZ::Awake() {
    Singleton<SystemControlQNZ>::Awake();
    m_anrCount = engine::Prefs::GetInt(PP_ANR_AMOUNT, 0);
    // The plugin reports to the scene object that carries this component.
    engine::Handle<SystemControlQNZ> self(this);
    sdk::AndroidBridge::SetReceiver(kPlugin, this,
                                    [self](const std::string& method, const std::string& text) {
                                        if (!self) return;
                                        if (method == "ANRDetected")
                                            self->ANRDetected(text);
                                        else if (method == "DebugFromJava")
                                            self->DebugFromJava(text);
                                    });
    sdk::AndroidBridge::CallStatic(kPlugin, "create");
    sdk::AndroidBridge::CallStatic(kPlugin, "start");
}

void SystemControlQNZ::ANRDetected(const std::string& info) {
    engine::Log::Warning("[ANR tracker]: " + info);
    // The count only grows; a stored count at the top of the range stays there.
    if (m_anrCount < std::numeric_limits<int>::max()) ++m_anrCount;
    engine::Prefs::SetInt(PP_ANR_AMOUNT, m_anrCount);
    engine::Prefs::Save();
    OnANRDetected(m_anrCount);
}

void SystemControlQNZ::DebugFromJava(const std::string& text) {
    engine::Log::Warning("[FROM JAVA]: " + text);
}

void SystemControlQNZ::CreateANR() {
#ifdef NDEBUG
    // On a device the plugin really stops the app; a child's build never offers that.
    engine::Log::Warning("[SystemControlQNZ.CreateANR] Only debug builds provoke an incident");
#else
    sdk::AndroidBridge::CallStatic(kPlugin, "forceANR");
#endif
}

void SystemControlQNZ::InitSystemControlQNZ(engine::Button* button) {
    if (button) button->interactable = false;
    sdk::AndroidBridge::CallStatic(kPlugin, "start");
}

}  // namespace Quenzibo

// Counts the incidents in which the system finds the app not responding, over all its runs: it starts
// the app's Android watcher plugin, receives its reports, keeps the count in the store and hands each
// new count to the scene's listeners (in the app, the "ANR" analytics sender).
#pragma once
#include <string>

#include "engine/core/Event.hpp"
#include "services/init/Singleton.hpp"

namespace engine {
class Button;
}

namespace Quenzibo {

class SystemControlQNZ : public Singleton<SystemControlQNZ> {
  public:
    static constexpr const char* PP_ANR_AMOUNT = "bKqdyq7u5zITYibD";

    // Scene-configured: receives the new count after each incident.
    engine::Event<int> OnANRDetected;

    int anrCount() const { return m_anrCount; }

    void Awake() override;

    // From the Android side: the plugin's text about one incident.
    void ANRDetected(const std::string& info);
    // From the Android side: the plugin's debug text.
    void DebugFromJava(const std::string& text);
    bool HadANR() const { return m_anrCount > 0; }
    // A test aid that provokes an incident; only debug builds call the plugin for it.
    void CreateANR();
    // Makes `button` non-interactable and has the plugin start watching again.
    void InitSystemControlQNZ(engine::Button* button);

  private:
    int m_anrCount = 0;
};

}  // namespace Quenzibo

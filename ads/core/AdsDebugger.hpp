// The testers' on-screen log of the ads system: every line the ads service logs, coloured by the
// format it concerns and stamped with the time since start-up. Made from the template
// "AdsManagerDebugger" only when the ads service's debug switch is on; a child's run never has it.
#pragma once
#include <array>
#include <string>

#include "ads/core/AdFormat.hpp"
#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Quenzibo {

class AdsDebugger : public engine::Component {
  public:
    // Indexed by the log context + 1 (general, then the five formats, then Count).
    static constexpr std::array<const char*, 7> textColors = {
        "<color=white>",   "<color=#00FFFF>", "<color=#00FF00>", "<color=yellow>",
        "<color=#FF7F00>", "<color=#FF80FF>", "<color=pink>"};

    engine::Text* m_debugTexts = nullptr;

    void DebugPrint(const std::string& text, bool eraseFirst);
    void ClearDebug();
    // One log line as the overlay shows it, at `secondsSinceStartUp`.
    static std::string Line(const std::string& text, AdFormat context, double secondsSinceStartUp);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Registers the overlay's template under AdsManager::kDebuggerResource.
    static void RegisterTemplate();

  private:
    void OnLogSent(const std::string& text, AdFormat context);
};

}  // namespace Quenzibo

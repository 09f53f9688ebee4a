/*
 * Start copies the scene's parameters and hooks onto the button of the same object; each tap then
 * sends that copy through the EventManager.
 */
#include "services/analytics/ButtonTapEvent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"

namespace Quenzibo {

void ButtonTapEvent::Start() {
    // Emptied first, so a repeated Start does not double the parameters.
    _parameters.clear();
    for (const auto& p : parameters) _parameters.emplace_back(p.paramName, p.paramValue);
    auto* button = GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("[ButtonTapEvent.Start] '" + name() + "' has no button to follow");
        return;
    }
    button->onClick.Add(this, &ButtonTapEvent::OnClick);
}

void ButtonTapEvent::OnClick() {
    // Looked up at each tap, so the manager need not exist yet when Start runs.
    EventManager* events = EventManager::Instance();
    if (!events) {
        engine::Log::Error("[ButtonTapEvent.OnClick] No EventManager: '" + eventName + "' was not sent");
        return;
    }
    events->Send(eventName, _parameters);
}

}  // namespace Quenzibo

// The app-wide stack of open popups: each one pushed draws one step above the one below, one shared
// dimmed background lies directly under the top popup, only the top popup takes input, and the back key
// or a tap on the background closes the top popup when it allows it. Popups that ask to wait are kept
// in a queue by descending priority (one per priority value) until a popup closes.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "services/init/Singleton.hpp"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Quenzibo {

class Popup;

class PopupManager : public Singleton<PopupManager> {
  public:
    // Before the other per-frame steps: a back press that closes a popup is then already spent when
    // the exit confirmation and the games look at the back key in the same frame.
    static constexpr int kExecutionOrder = -100;

    enum class PushResult {
        Shown,    // pushed on the stack
        Queued,   // waits for a popup to close
        Refused,  // a popup of the same priority already waits
        Kept,     // it was still on the stack, closing under another popup: it simply stays
    };

    // Scene-set.
    int baseCanvasOrder = engine::DrawingOrder::kFirstPopup;
    int stepCanvasOrder = engine::DrawingOrder::kPopupStep;
    std::string screenEventName, screenParameterName;
    engine::Handle<engine::Canvas> popupBackgroundCanvas;
    engine::Handle<engine::CanvasGroup> popupBackgroundRaycaster;
    engine::Handle<engine::Button> buttonBackground;
    engine::Event<> OpenBackgroundAnimation, CloseBackgroundAnimation;

    int openPopupCount() const { return static_cast<int>(popupStack.size()); }
    int enqueuedPopupCount() const { return static_cast<int>(popupsQueue.size()); }
    bool IsOnTop(const Popup* popup) const;
    bool IsWaiting(const Popup* popup) const;

    // The popups' side.
    PushResult Push(Popup* popup);
    // False (with a warning) when the popup is not the top one.
    bool Pop(Popup* popup);
    // A waiting popup that closed leaves the queue.
    void Dequeue(Popup* popup);

    // Targets for the background's animation lists: the animator flag "open".
    static void SetOpenAnimatorBoolToTrue(engine::Animator* animator);
    static void SetOpenAnimatorBoolToFalse(engine::Animator* animator);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void CloseTopFromUser();
    void Place(Popup* popup);
    void StartNextWaiting();
    void SendScreenEvent(const Popup* popup) const;
    void SetBackgroundOrder(int order);
    int OrderAt(int index) const { return baseCanvasOrder + index * stepCanvasOrder; }
    void RemoveNullPopups(engine::SceneInfo previous, engine::SceneInfo current);

    std::vector<engine::Handle<Popup>> popupStack;   // bottom first
    std::vector<engine::Handle<Popup>> popupsQueue;  // highest priority first
    engine::Subscription sceneChanged_ = 0;
};

}  // namespace Quenzibo

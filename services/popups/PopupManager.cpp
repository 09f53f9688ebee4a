/*
 * Decides which popups are shown, in what order they draw and which one takes input. Push stacks a
 * popup through Place, queues it or refuses it. Pop takes the top one off, hands input to the one
 * below, finishes a close that was pending there and lets a waiting popup in. Back presses and
 * background taps go through the popup's own Close, which calls back into Pop. Both lists hold
 * handles, because a scene change can destroy popups without closing them; RemoveNullPopups then
 * tidies up.
 */
#include "services/popups/PopupManager.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/core/Check.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/analytics/EventManager.hpp"
#include "services/popups/Popup.hpp"

namespace Quenzibo {
namespace {
bool Holds(const std::vector<engine::Handle<Popup>>& list, const Popup* popup) {
    return popup && std::any_of(list.begin(), list.end(), [popup](auto& h) { return h.get() == popup; });
}

void SetOpenFlag(engine::Animator* animator, bool open) {
    TW_CHECK(animator, "[PopupManager.SetOpenAnimatorBool] No animator");
    animator->SetBool("open", open);
}
}  // namespace

bool PopupManager::IsOnTop(const Popup* popup) const {
    return popup && !popupStack.empty() && popupStack.back().get() == popup;
}

bool PopupManager::IsWaiting(const Popup* popup) const {
    return Holds(popupsQueue, popup);
}

PopupManager::PushResult PopupManager::Push(Popup* popup) {
    // A popup closed while covered is still on the stack, so opening it again only cancels the
    // pending close; placing it a second time would list it twice.
    if (Holds(popupStack, popup)) {
        popup->ClearClosing();
        return PushResult::Kept;
    }
    if (!popupStack.empty() && popup->_enqueuePriority >= 0) {
        for (auto& waiting : popupsQueue)
            if (waiting && waiting->_enqueuePriority == popup->_enqueuePriority) {
                engine::Log::Warning("[PopupManager.Push] WARNING: " + popup->name() +
                                     " not queued: " + waiting->name() + " already waits with priority " +
                                     std::to_string(popup->_enqueuePriority));
                return PushResult::Refused;
            }
        // Goes before the first one of lower priority: 3 into a queue of 5, 2 gives 5, 3, 2. Equal
        // values were refused above, and if none is lower it goes to the end.
        auto at = std::find_if(popupsQueue.begin(), popupsQueue.end(), [popup](auto& waiting) {
            return waiting && waiting->_enqueuePriority < popup->_enqueuePriority;
        });
        popupsQueue.insert(at, popup);
        engine::Log::Info("[PopupManager.Push] " + popup->name() +
                          " waits; queue count = " + std::to_string(popupsQueue.size()));
        return PushResult::Queued;
    }
    Place(popup);
    return PushResult::Shown;
}

void PopupManager::Place(Popup* popup) {
    if (!popupStack.empty())
        if (auto* top = popupStack.back().get()) top->SetInteractuable(false);
    // Taken before the popup is added, so the count is its index: with base 1000 and step 100, a
    // third popup gets 1000 + 2 * 100 = 1200 and the background 1199.
    int order = OrderAt(openPopupCount());
    popup->SetCanvasOrder(order);
    popup->SetInteractuable(true);
    popupStack.emplace_back(popup);
    // Only the first popup on an empty stack runs the background's open list; for later ones the
    // background just moves up.
    if (popupStack.size() == 1) {
        OpenBackgroundAnimation.Invoke();
        engine::Log::Info("[PopupManager.Push] Background opened");
    }
    SetBackgroundOrder(order - 1);
    if (auto* receiver = popupBackgroundRaycaster.get()) receiver->blocksRaycasts = true;
    SendScreenEvent(popup);
    engine::Log::Info("[PopupManager.Push] " + popup->name() + " order: " + std::to_string(order) +
                      "; Background order: " + std::to_string(order - 1) +
                      "; stack count = " + std::to_string(popupStack.size()));
}

bool PopupManager::Pop(Popup* popup) {
    popup->SetInteractuable(false);
    if (!IsOnTop(popup)) {
        engine::Log::Warning("[PopupManager.Pop] WARNING: trying to remove popup not on top of stack");
        return false;
    }
    popupStack.pop_back();
    while (!popupStack.empty() && !popupStack.back()) popupStack.pop_back();  // destroyed meanwhile
    if (popupStack.empty()) {
        CloseBackgroundAnimation.Invoke();
        engine::Log::Info("[PopupManager.Pop] Background closed");
    } else {
        // A handle and not a pointer, since the close actions below may destroy the popup.
        engine::Handle<Popup> top = popupStack.back();
        top->SetInteractuable(true);
        // The same slot Place would give: with two popups left, 1000 + 1 * 100 - 1 = 1099.
        SetBackgroundOrder(OrderAt(openPopupCount() - 1) - 1);
        SendScreenEvent(top.get());
        // A popup asked to close while it lay below closes now that it is on top: its close actions
        // run while it is still the top one, and then it comes off in turn.
        if (top->closing()) {
            top->EndCloseActions();
            // Close handlers can run code of their own, so whether the popup still exists and is
            // still on top is asked again. Several pending popups in a row come off this way, one
            // Pop inside the other.
            if (top && IsOnTop(top.get())) Pop(top.get());
        }
    }
    // Comes last, so the waiting popup lands above whatever is left after the pending closes.
    StartNextWaiting();
    engine::Log::Info("[PopupManager.Pop] stack count = " + std::to_string(popupStack.size()));
    return true;
}

void PopupManager::Dequeue(Popup* popup) {
    std::erase_if(popupsQueue, [popup](auto& h) { return h.get() == popup; });
    engine::Log::Info("[PopupManager.Dequeue] " + popup->name() +
                      " closed while waiting; queue count = " + std::to_string(popupsQueue.size()));
}

// One waiting popup per close: it goes on top even when other popups are still shown.
void PopupManager::StartNextWaiting() {
    while (!popupsQueue.empty()) {
        Popup* next = popupsQueue.front().get();
        // Out of the queue before it is placed, so IsWaiting is already false if a handler closes
        // it while it opens.
        popupsQueue.erase(popupsQueue.begin());
        if (!next) continue;
        Place(next);
        // Its Open call returned earlier with Queued, so the open animation and OnOpen are run
        // from here.
        next->EndOpenActions();
        return;
    }
}

void PopupManager::SetOpenAnimatorBoolToTrue(engine::Animator* animator) {
    SetOpenFlag(animator, true);
}

void PopupManager::SetOpenAnimatorBoolToFalse(engine::Animator* animator) {
    SetOpenFlag(animator, false);
}

void PopupManager::SendScreenEvent(const Popup* popup) const {
    if (screenEventName.empty() || popup->_screenName.empty()) return;
    auto* events = EventManager::Instance();
    TW_CHECK(events, "[PopupManager.SendScreenEvent] No EventManager: '" + screenEventName + "' not sent");
    events->Send(screenEventName, {{screenParameterName, popup->_screenName}});
}

void PopupManager::SetBackgroundOrder(int order) {
    if (auto* canvas = popupBackgroundCanvas.get()) canvas->sortingOrder = order;
}

void PopupManager::CloseTopFromUser() {
    if (popupStack.empty()) return;
    // Null if the popup was destroyed and is still listed; nothing closes then.
    Popup* top = popupStack.back().get();
    if (top && top->_canCloseWithBackButton) top->Close();
}

void PopupManager::Awake() {
    Singleton::Awake();
    if (auto* button = buttonBackground.get()) button->onClick.Add(this, [this] { CloseTopFromUser(); });
}

void PopupManager::OnEnable() {
    engine::SceneManager::activeSceneChanged.Add(this, &PopupManager::RemoveNullPopups);
}

void PopupManager::OnDisable() {
    engine::SceneManager::activeSceneChanged.Remove(this, &PopupManager::RemoveNullPopups);
}

void PopupManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) CloseTopFromUser();
}

// Popups destroyed with a scene do not go through Close, so their entries are dropped here. With
// popups at 1000, 1100 and 1200 and the middle one gone, the last moves to 1100 and the background
// to 1099.
void PopupManager::RemoveNullPopups(engine::SceneInfo, engine::SceneInfo) {
    std::erase_if(popupStack, [](auto& h) { return !h; });
    // The survivors keep their order, bottom to top, and are placed again one step apart, so the
    // background lies right under the top one and the next push does not share a drawing order.
    for (int i = 0; i < openPopupCount(); ++i) {
        popupStack[i]->SetCanvasOrder(OrderAt(i));
        popupStack[i]->SetInteractuable(i == openPopupCount() - 1);
    }
    // Also runs when no popup was open before the scene change, so the close list has to cope with
    // a background that is already closed.
    if (popupStack.empty())
        CloseBackgroundAnimation.Invoke();
    else
        SetBackgroundOrder(OrderAt(openPopupCount() - 1) - 1);
    auto* background = popupBackgroundCanvas.get();
    // The log shows -1 when there is no background canvas.
    engine::Log::Info("[PopupManager.RemoveNullPopupsOnStack] Background order: " +
                      std::to_string(background ? background->sortingOrder : -1));
    std::erase_if(popupsQueue, [](auto& h) { return !h; });
    // A survivor still waiting would otherwise wait for a close that no popup is left to make.
    if (popupStack.empty()) StartNextWaiting();
}

}  // namespace Quenzibo

// A modal window: it opens and closes through the app-wide PopupManager, which stacks it, draws it
// above the popups below and lets it take input only while it is the top one. Open and close
// animations are scene-set event lists, or overridden by skinned popups.
#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace Quenzibo {

class PopupManager;

class Popup : public engine::Component {
  public:
    // Scene-set.
    bool _canCloseWithBackButton = true;
    // Negative: never waits. 0 or more: waits while another popup is shown, higher values first.
    int _enqueuePriority = -1;
    std::string _screenName;  // sent with the manager's screen event; empty sends none
    engine::Handle<engine::Canvas> _canvas;
    // The input receiver: while its hits are blocked off, taps fall through to what lies below.
    engine::Handle<engine::CanvasGroup> _raycaster;
    engine::Event<> OnOpenAnimation, OnCloseAnimation;

    engine::Event<> OnOpen, OnClose;

    // Open while shown or waiting in the manager's queue.
    bool isOpen() const { return _isOpen; }
    // Asked to close while another popup lies above it: it closes when it comes to the top.
    bool closing() const { return _closing; }

    void Open();
    void Close();
    bool IsOnTop() const;
    void SetCanCloseWithBackButton(bool canClose) { _canCloseWithBackButton = canClose; }

    // The manager's side.
    void SetCanvasOrder(int order);
    void SetInteractuable(bool interactable);
    void EndOpenActions();
    void EndCloseActions();
    void ClearClosing() { _closing = false; }

  protected:
    virtual void OpenAnimation() { OnOpenAnimation.Invoke(); }
    virtual void CloseAnimation() { OnCloseAnimation.Invoke(); }
    // Drop every handler of OnOpen or OnClose.
    void RemoveOnOpenActions() { OnOpen.Clear(); }
    void RemoveOnCloseActions() { OnClose.Clear(); }

  private:
    bool _isOpen = false;
    bool _closing = false;
};

}  // namespace Quenzibo

// Test helper: the app-wide popup manager with its dimmed background, and popups made of a canvas, an
// input receiver and a full-screen panel. The background's and each popup's animations and events are
// written to one journal ("A open", "A OnClose", "background close") so tests read their order.
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/popups/Popup.hpp"
#include "services/popups/PopupManager.hpp"

namespace Quenzibo::test {

struct PopupRig {
    PopupManager* manager = nullptr;
    engine::GameObject* background = nullptr;
    std::vector<std::string> journal;

    // Call inside a scene build; the manager's object survives scene loads.
    void AddManager() {
        auto* go = engine::GameObject::Create("PopupManager");
        engine::GameObject::DontDestroyOnLoad(go);
        background = engine::CreateUIObject("PopupBackground", go);
        auto* canvas = background->AddComponent<engine::Canvas>();
        auto* group = background->AddComponent<engine::CanvasGroup>();
        background->AddComponent<engine::Image>();
        auto* button = background->AddComponent<engine::Button>();
        background->SetActive(false);
        manager = go->AddComponent<PopupManager>();
        manager->popupBackgroundCanvas = canvas;
        manager->popupBackgroundRaycaster = group;
        manager->buttonBackground = button;
        manager->OpenBackgroundAnimation.Add([this] {
            background->SetActive(true);
            journal.push_back("background open");
        });
        manager->CloseBackgroundAnimation.Add([this] {
            background->SetActive(false);
            journal.push_back("background close");
        });
    }

    // A popup whose panel (named name + "Panel") covers `panel` in screen pixels; shown only while open.
    Popup* AddPopup(const std::string& name, int priority = -1, engine::Rect panel = {100, 100, 200, 200},
                    engine::GameObject* parent = nullptr) {
        auto* root = engine::CreateUIObject(name, parent);
        auto* canvas = root->AddComponent<engine::Canvas>();
        auto* group = root->AddComponent<engine::CanvasGroup>();
        auto* content = engine::CreateUIObject(name + "Panel", root, panel.size());
        auto* rt = engine::RectTransform::Of(content);
        rt->setAnchors({0, 0}, {0, 0});
        rt->setPivot({0, 0});
        rt->setAnchoredPosition(panel.min());
        content->AddComponent<engine::Image>();
        content->AddComponent<engine::Button>()->onClick.Add(
            [this, name] { journal.push_back(name + " tap"); });
        content->SetActive(false);
        auto* popup = root->AddComponent<Popup>();
        popup->_canvas = canvas;
        popup->_raycaster = group;
        popup->_enqueuePriority = priority;
        popup->OnOpenAnimation.Add([this, name, content] {
            content->SetActive(true);
            journal.push_back(name + " open");
        });
        popup->OnCloseAnimation.Add([this, name, content] {
            content->SetActive(false);
            journal.push_back(name + " close");
        });
        popup->OnOpen.Add([this, name] { journal.push_back(name + " OnOpen"); });
        popup->OnClose.Add([this, name] { journal.push_back(name + " OnClose"); });
        return popup;
    }

    static int Order(const Popup* popup) { return popup->_canvas->sortingOrder; }
    static bool TakesInput(const Popup* popup) { return popup->_raycaster->blocksRaycasts; }
    int BackgroundOrder() const { return manager->popupBackgroundCanvas->sortingOrder; }
};

}  // namespace Quenzibo::test

/*
 * Collects the ads service's log lines in one on-screen text. While enabled, the component listens
 * to AdsManager's OnLogSent; each line is stamped and coloured by Line and appended by DebugPrint.
 * RegisterTemplate must run before AdsManager::ShowDebugger, which looks the overlay up by the
 * same resource name.
 */
#include "ads/core/AdsDebugger.hpp"

#include <cstdio>

#include "ads/core/AdsManager.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Resources.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Quenzibo {
void AdsDebugger::DebugPrint(const std::string& text, bool eraseFirst) {
    if (!m_debugTexts) return;
    if (eraseFirst) m_debugTexts->text.clear();
    m_debugTexts->text += text + "\n";
}

void AdsDebugger::ClearDebug() {
    if (m_debugTexts) m_debugTexts->text.clear();
}

std::string AdsDebugger::Line(const std::string& text, AdFormat context, double secondsSinceStartUp) {
    // Fractions are dropped and a negative time counts as 0. 307.9 becomes 307, shown as 00:05:07;
    // hours are not wrapped at 24.
    long total = secondsSinceStartUp > 0 ? static_cast<long>(secondsSinceStartUp) : 0;
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, ".%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    // NONE is -1, so the shift puts it at entry 0 and BANNER at 1. A context outside the table
    // gets the general colour.
    int index = static_cast<int>(context) + 1;
    const char* tag =
        index >= 0 && index < static_cast<int>(textColors.size()) ? textColors[index] : textColors[0];
    return std::string(textColors[0]) + "[" + stamp + "] </color>" + tag + text + "</color>";
}

void AdsDebugger::Start() {
    // AdsManager creates the overlay beneath its own object, so it is the root that has to be kept
    // across scene loads.
    engine::GameObject::DontDestroyOnLoad(gameObject()->root());
    // Erases first, so lines that came in before Start are replaced by this heading.
    DebugPrint(engine::Application::productName() + " " + engine::Application::version(), true);
}

void AdsDebugger::OnEnable() {
    // Tied to enabling, so lines sent while the overlay is hidden are not collected.
    if (auto* ads = AdsManager::Instance()) ads->OnLogSent.Add(this, &AdsDebugger::OnLogSent);
}

void AdsDebugger::OnDisable() {
    // The service may already be gone at shutdown, hence the check.
    if (auto* ads = AdsManager::Instance()) ads->OnLogSent.Remove(this, &AdsDebugger::OnLogSent);
}

void AdsDebugger::OnLogSent(const std::string& text, AdFormat context) {
    DebugPrint(Line(text, context, engine::Time::realtimeSinceStartup()), false);
}

void AdsDebugger::RegisterTemplate() {
    engine::Resources::RegisterTemplate(
        {AdsManager::kDebuggerResource, [](engine::GameObject* parent) {
             using namespace engine;
             GameObject* go = CreateUIObject(AdsManager::kDebuggerResource, parent);
             go->AddComponent<Canvas>()->sortingOrder = engine::DrawingOrder::kAdsDebugOverlay;
             auto* scaler = go->AddComponent<CanvasScaler>();
             scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
             scaler->referenceResolution = {1280, 720};
             RectTransform::Of(go)->Stretch();
             GameObject* panel = CreateUIObject("Panel", go);
             auto* rt = RectTransform::Of(panel);
             rt->setAnchors({0, 0.5f}, {0.45f, 1});
             rt->setSizeDelta({0, 0});
             auto* back = panel->AddComponent<Image>();
             back->color = Color(0, 0, 0, 0.6f);
             // Neither the panel nor the text takes touches, so the game's controls beneath them
             // keep working.
             back->raycastTarget = false;
             GameObject* label = CreateUIObject("DebugTexts", panel);
             RectTransform::Of(label)->Stretch();
             auto* text = label->AddComponent<Text>();
             text->fontSize = 14;
             text->color = Color::White();
             text->raycastTarget = false;
             text->verticalOverflow = VerticalWrapMode::Truncate;
             // Until this is set, DebugPrint and ClearDebug do nothing.
             go->AddComponent<AdsDebugger>()->m_debugTexts = text;
             return go;
         }});
}

}  // namespace Quenzibo

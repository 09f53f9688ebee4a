/*
 * Mirrors three models (the ad, the banner and the consent form) as UI. LateUpdate compares each
 * model on show with the one last drawn, and destroys or builds the matching view when they
 * differ. Taps travel the other way: a button only calls its model, and the view goes once a later
 * LateUpdate sees that the model has gone. Layer, Box, Label and Action are the building blocks
 * the three Show methods share.
 */
#include "sdk/SdkScreens.hpp"

#include <functional>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/AdOverlay.hpp"
#include "sdk/BannerView.hpp"
#include "sdk/ConsentForm.hpp"
#include "sdk/OverlayAd.hpp"

namespace sdk {
namespace {
using namespace engine;

// A canvas of its own for each view, so `order` alone places it against the other canvases.
// Matching fully on height means the width does not affect the scale: with a reference height of
// 720, a screen 1440 pixels high doubles all sizes.
GameObject* Layer(const std::string& name, GameObject* parent, int order) {
    GameObject* go = CreateUIObject(name, parent);
    go->AddComponent<Canvas>()->sortingOrder = order;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    scaler->matchWidthOrHeight = 1;
    RectTransform::Of(go)->Stretch();
    return go;
}

// Anchors are shares of the parent, and the zero size delta makes the box fill exactly the area
// between them. From {0.2, 0} to {0.8, 0.1} in a parent of 1280 by 720 gives 768 by 72. Without a
// sprite the box is a plain filled rectangle.
GameObject* Box(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Color color,
                const char* sprite = nullptr) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = RectTransform::Of(go);
    rt->setAnchors(anchorMin, anchorMax);
    rt->setSizeDelta({0, 0});
    auto* image = go->AddComponent<Image>();
    image->color = color;
    if (sprite) {
        image->setSprite(sprite);
        image->type = Image::Type::Sliced;
    }
    return go;
}

void Label(GameObject* parent, const std::string& text, int size, Color color) {
    GameObject* go = CreateUIObject("Label", parent);
    RectTransform::Of(go)->Stretch();
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    // Keeps the text from catching the tap meant for the button beneath it.
    label->raycastTarget = false;
}

// `name` is also what the tests use to find and tap the button, so renaming one means changing
// them too.
GameObject* Action(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax,
                   const std::string& text, Color color, std::function<void()> onClick) {
    GameObject* go = Box(name, parent, anchorMin, anchorMax, color, "panel");
    go->AddComponent<Button>()->onClick.Add(std::move(onClick));
    Label(go, text, 40, Color::White());
    return go;
}
}  // namespace

void SdkScreens::Create() {
    GameObject* go = GameObject::Create("sdk.Screens");
    // The views are children of this object, so they outlive scene changes along with it.
    GameObject::DontDestroyOnLoad(go);
    go->AddComponent<SdkScreens>();
}

void SdkScreens::LateUpdate() {
    // Compares addresses only; `shown` is never dereferenced, so it may point to a model that no
    // longer exists. From none to A it builds, from A to none it destroys, and from A to B it does
    // both in the same pass. Changes inside a model that stays on show are not noticed here.
    auto sync = [](const void*& shown, const void* now, Handle<GameObject>& view, auto build) {
        if (shown == now) return;
        if (view) Object::Destroy(view.get());
        view.reset();
        shown = now;
        if (now) build();
    };
    sync(adShown_, AdOverlay::Shown(), ad_, [this] { ShowAd(); });
    sync(bannerShown_, BannerView::Visible(), banner_, [this] { ShowBanner(); });
    sync(consentShown_, ConsentForm::Shown(), consent_, [this] { ShowConsent(); });
    // The close button appears while the same ad stays up, which the address comparison misses, so
    // its state is copied every frame.
    if (closeButton_ && AdOverlay::Shown()) closeButton_->SetActive(AdOverlay::Shown()->closeButtonVisible());
}

// Called only from LateUpdate while an ad is on show, which is why the overlay is used without a
// null check.
void SdkScreens::ShowAd() {
    AdOverlay* overlay = AdOverlay::Shown();
    GameObject* layer = Layer("sdk.AdCard", gameObject(), DrawingOrder::kSdkFullScreen);
    GameObject* card = Box("Card", layer, {0, 0}, {1, 1}, Color::Hex(0x263238));
    // The ad is looked up at the moment of the tap and not captured, because the card can stay for
    // a moment after its ad has gone; such a tap does nothing.
    card->AddComponent<Button>()->onClick.Add([] {
        if (auto* o = AdOverlay::Shown()) o->Click();
    });
    GameObject* title = CreateUIObject("Title", card);
    RectTransform::Of(title)->setAnchors({0.1f, 0.45f}, {0.9f, 0.75f});
    RectTransform::Of(title)->setSizeDelta({0, 0});
    Label(title, std::string(AdOverlay::kTitle) + "\n" + overlay->ad().kindName(), 64, Color::White());
    // Lies on top of the card, whose whole surface is a button, so a tap here closes the ad and
    // does not count as a click on it.
    closeButton_ = Action("CloseAd", card, {0.88f, 0.84f}, {0.98f, 0.98f}, "X", Color::Hex(0xE53935), [] {
        if (auto* o = AdOverlay::Shown()) o->Close();
    });
    closeButton_->SetActive(overlay->closeButtonVisible());
    ad_ = layer;
}

void SdkScreens::ShowBanner() {
    BannerView* banner = BannerView::Visible();
    GameObject* layer = Layer("sdk.Banner", gameObject(), DrawingOrder::kSdkBanner);
    // Only top or bottom matters: the left and right variants share the same centred strip, and
    // every position not listed here goes to the bottom.
    bool top = banner->position() == AdPosition::Top || banner->position() == AdPosition::TopLeft ||
               banner->position() == AdPosition::TopRight;
    // The strip's share of the screen height: at 720 units, 144 for a collapsible banner and 72
    // for others. At the top, a share of 0.1 spans 0.9 to 1.
    float share = banner->collapsible() ? 0.2f : 0.1f;
    GameObject* strip = Box("Strip", layer, {0.2f, top ? 1 - share : 0}, {0.8f, top ? 1 : share},
                            Color::Hex(0x455A64), "panel");
    strip->AddComponent<Button>()->onClick.Add([] {
        if (auto* b = BannerView::Visible()) b->Click();
    });
    Label(strip, "Test ad", 32, Color::White());
    banner_ = layer;
}

void SdkScreens::ShowConsent() {
    GameObject* layer = Layer("sdk.Consent", gameObject(), DrawingOrder::kSdkConsent);
    Box("Dim", layer, {0, 0}, {1, 1}, Color(0, 0, 0, 0.55f));
    // The message takes the dialog from 0.4 of its height upwards and the answers end at 0.3, so
    // they do not overlap.
    GameObject* dialog = Box("Dialog", layer, {0.2f, 0.15f}, {0.8f, 0.85f}, Color::White(), "panel");
    GameObject* text = CreateUIObject("Message", dialog);
    RectTransform::Of(text)->setAnchors({0.08f, 0.4f}, {0.92f, 0.95f});
    RectTransform::Of(text)->setSizeDelta({0, 0});
    Label(text, std::string(ConsentForm::kTitle) + "\n\n" + ConsentForm::kMessage, 30, Color::Hex(0x263238));
    Action("ConsentAccept", dialog, {0.55f, 0.08f}, {0.92f, 0.3f}, "Accept", Color::Hex(0x43A047), [] {
        if (auto* f = ConsentForm::Shown()) f->Accept();
    });
    Action("ConsentDecline", dialog, {0.08f, 0.08f}, {0.45f, 0.3f}, "Decline", Color::Hex(0x757575), [] {
        if (auto* f = ConsentForm::Shown()) f->Decline();
    });
    consent_ = layer;
}

}  // namespace sdk

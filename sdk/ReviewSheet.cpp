/*
 * Builds the review card out of engine UI and keeps a handle to the one on screen. Open puts it up
 * and queues the loss of focus; a tap on "Not now" or the passing of its time leads to Close,
 * which queues the return of focus together with the caller's answer. Both focus changes go
 * through the main-thread queue, so neither happens inside the call that causes it.
 */
#include "sdk/ReviewSheet.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DrawingOrders.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "sdk/MainThreadQueue.hpp"

namespace sdk {
namespace {
// Set at the end of Open and reset at the start of Close, so Shown() is null as soon as closing
// begins, before the object is destroyed.
engine::Handle<ReviewSheet>& Current() {
    static engine::Handle<ReviewSheet> sheet;
    return sheet;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int size, engine::Color color) {
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    // The text is fitted to its box, so `size` is an upper limit and not a fixed size.
    label->resizeTextForBestFit = true;
    label->resizeTextMaxSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    return label;
}
}  // namespace

ReviewSheet* ReviewSheet::Shown() {
    return Current().get();
}

void ReviewSheet::Open(float seconds, std::function<void(std::string)> done) {
    auto* root = engine::CreateUIObject("sdk.ReviewSheet", nullptr);
    // Kept across scene loads, so a scene change does not take the sheet away before `done` has
    // been called.
    engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = engine::DrawingOrder::kSdkFullScreen;
    engine::CreateStretchedUIObject("Shade", root, {0, 0}, {1, 1})->AddComponent<engine::Image>()->color =
        engine::Color::Hex(0x000000, 0.4f);
    auto* card = engine::CreateStretchedUIObject("Card", root, {0.15f, 0}, {0.85f, 0.45f});
    auto* picture = card->AddComponent<engine::Image>();
    picture->setSprite("panel");
    picture->type = engine::Image::Type::Sliced;
    Label(engine::CreateStretchedUIObject("Title", card, {0.05f, 0.7f}, {0.95f, 0.95f}), kTitle, 48,
          engine::Color::Hex(0x333333));
    Label(engine::CreateStretchedUIObject("Stars", card, {0.1f, 0.35f}, {0.9f, 0.68f}), "⭐⭐⭐⭐⭐", 80,
          engine::Color::White());
    auto* later = engine::CreateStretchedUIObject("NotNow", card, {0.3f, 0.06f}, {0.7f, 0.3f});
    later->AddComponent<engine::Image>()->color = engine::Color::Hex(0xE3F2FD);
    Label(engine::CreateStretchedUIObject("Label", later, {0, 0}, {1, 1}), "Not now", 40,
          engine::Color::Hex(0x1565C0));
    auto* sheet = root->AddComponent<ReviewSheet>();
    later->AddComponent<engine::Button>()->onClick.Add(sheet, [sheet] { sheet->Close(); });
    sheet->done_ = std::move(done);
    // A moment on the real-time clock and not a countdown: opened at 12 for 3 seconds, the sheet
    // closes in the first Update at or after 15.
    sheet->closesAt_ = engine::Time::realtimeSinceStartup() + seconds;
    Current() = sheet;
    // The store's window takes the focus in a later frame, as on a phone.
    MainThreadQueue::Post(0, [] { engine::World::Get().BroadcastFocus(false); });
}

void ReviewSheet::Close() {
    // A tap and the timeout can both ask for closing; the second call finds the handle reset and
    // stops here, so `done` is queued once.
    if (Current() != this) return;
    Current().reset();
    // The callback is moved into the queued task because this component is destroyed below. Focus
    // returns before it runs, and the empty text means no error.
    MainThreadQueue::Post(0, [done = std::move(done_)] {
        engine::World::Get().BroadcastFocus(true);
        if (done) done("");
    });
    engine::Object::Destroy(gameObject());
}

void ReviewSheet::Update() {
    if (engine::Time::realtimeSinceStartup() >= closesAt_) Close();
}

}  // namespace sdk

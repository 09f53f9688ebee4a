/*
 * Implements what graphics share: finding their canvas, cross-fading a tint and testing hits. A
 * fade request stores start, end and duration, Update advances the tint each frame, and drawColor
 * multiplies it into the graphic's colour.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    // Disabled canvases are passed over, so an enabled one further up can still be found.
    for (const GameObject* g = gameObject(); g; g = g->parent())
        for (Canvas* c : g->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

// Channels not selected hold their present value. A new fade replaces a running one and starts
// from the tint reached so far, so the colour does not jump.
void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    Color to = tint_;
    if (useRGB) to = {target.r, target.g, target.b, to.a};
    if (useAlpha) to.a = target.a;
    fading_ = duration > 0;
    if (!fading_) {
        tint_ = to;
        return;
    }
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
    fadeUnscaled_ = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(tint_.WithAlpha(alpha), duration, ignoreTimeScale, true, false);
}

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

bool Graphic::HitTest(Vec2 localPoint) const {
    auto* rt = rectTransform();
    // Without a rectangle nothing is hit.
    return rt && rt->rect().Contains(localPoint);
}

// A graphic lives on a UI rectangle, as a canvas does.
void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    float t = fadeDuration_ > 0 ? fadeElapsed_ / fadeDuration_ : 1.0f;
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    fading_ = t < 1;
}

}  // namespace engine

/*
 * Builds tweens over properties of UI components. Each shortcut wraps its property in a getter and
 * setter pair made by Of, and most pass that pair to To, which creates the tween and ties it to
 * the component through Targeting. Because values are read and written through the component's own
 * accessors or fields while the tween runs, other code can change neighbouring properties
 * meanwhile.
 */
#include "engine/ui/UiShortcuts.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// A getter and setter over one property of a component, through a handle so that a tween outliving
// the component never touches freed memory.
template <class C, class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

// T comes first so that callers name just the value type, as in Of<Vec2>, and the rest is deduced.
// Once the component is gone, the getter yields T{} and the setter does nothing.
template <class T, class C, class Get, class Set>
Property<C, T> Of(C* c, Get get, Set set) {
    Handle<C> h = c;
    return {[h, get] { return h ? get(*h.get()) : T{}; },
            [h, set](T v) {
                if (h) set(*h.get(), v);
            }};
}

template <class C, class T>
TweenPtr To(C* c, Property<C, T> p, T end, float d) {
    return Targeting(Tween::To<T>(p.get, p.set, end, d), c);
}

Property<RectTransform, Vec2> Anchored(RectTransform* t) {
    return Of<Vec2>(
        t, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.setAnchoredPosition(v); });
}

Property<RectTransform, float> AnchoredAxis(RectTransform* t, int axis) {
    return Of<float>(
        t,
        [axis](const RectTransform& r) {
            return axis == 0 ? r.anchoredPosition().x : r.anchoredPosition().y;
        },
        [axis](RectTransform& r, float v) {
            // Reads the position afresh on each write and replaces one axis, so an X tween and a Y
            // tween can run on the same transform together.
            Vec2 p = r.anchoredPosition();
            (axis == 0 ? p.x : p.y) = v;
            r.setAnchoredPosition(p);
        });
}

Property<Graphic, Color> Tint(Graphic* g) {
    return Of<Color>(
        g, [](const Graphic& x) { return x.color; }, [](Graphic& x, Color c) { x.color = c; });
}

}  // namespace

TweenPtr DOAnchorPos(RectTransform* t, Vec2 to, float d) {
    return To(t, Anchored(t), to, d);
}
TweenPtr DOAnchorPosX(RectTransform* t, float x, float d) {
    return To(t, AnchoredAxis(t, 0), x, d);
}
TweenPtr DOAnchorPosY(RectTransform* t, float y, float d) {
    return To(t, AnchoredAxis(t, 1), y, d);
}
TweenPtr DOPunchAnchorPos(RectTransform* t, Vec2 punch, float d, int vibrato, float elasticity) {
    auto p = Anchored(t);
    // A punch takes an offset and no end value, so it can't go through To and calls Targeting
    // itself.
    return Targeting(Tween::Punch<Vec2>(p.get, p.set, punch, d, vibrato, elasticity), t);
}
TweenPtr DOSizeDelta(RectTransform* t, Vec2 to, float d) {
    return To(t,
              Of<Vec2>(
                  t, [](const RectTransform& r) { return r.sizeDelta(); },
                  [](RectTransform& r, Vec2 v) { r.setSizeDelta(v); }),
              to, d);
}
TweenPtr DOColor(Graphic* g, Color to, float d) {
    // Writes all four channels, alpha included, so it competes with a DOFade running on the same
    // graphic.
    return To(g, Tint(g), to, d);
}
// Only the alpha moves: the colour's other channels stay free for other code.
TweenPtr DOFade(Graphic* g, float alpha, float d) {
    return To(g,
              Of<float>(
                  g, [](const Graphic& x) { return x.color.a; }, [](Graphic& x, float a) { x.color.a = a; }),
              alpha, d);
}
TweenPtr DOFade(CanvasGroup* g, float alpha, float d) {
    return To(
        g,
        Of<float>(
            g, [](const CanvasGroup& x) { return x.alpha; }, [](CanvasGroup& x, float a) { x.alpha = a; }),
        alpha, d);
}
// Both the target and each written value are clamped to 0..1: a target of 1.5 becomes 1, and an
// easing that overshoots to 1.05 still writes 1.
TweenPtr DOFillAmount(Image* image, float to, float d) {
    return To(image,
              Of<float>(
                  image, [](const Image& x) { return x.fillAmount; },
                  [](Image& x, float v) { x.fillAmount = math::Clamp01(v); }),
              math::Clamp01(to), d);
}

}  // namespace engine

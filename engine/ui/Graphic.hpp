// Base of everything a canvas draws: a colour, whether it takes pointer hits, and a second colour that
// selectables and fades cross-fade (it multiplies the colour when drawn, so a button's tint never
// overwrites the colour game code set).
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Canvas;
class RectTransform;
class Renderer;

class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above (or on) this object; nullptr outside any canvas.
    Canvas* canvas() const;

    // Fades the cross-fade colour to `target` over `duration` seconds (at once when duration <= 0).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color crossFadeColor() const { return tint_; }
    // What a draw uses: color × cross-fade colour, alpha × the canvas groups' alpha.
    Color drawColor() const;

    // Whether a point in this object's local space hits the graphic (its rectangle by default).
    virtual bool HitTest(Vec2 localPoint) const;
    // Sizes the rectangle to the content's own pixel size, where the graphic has one.
    virtual void SetNativeSize() {}
    // Draws the graphic into the renderer's frame (CanvasDrawPass calls it in canvas order).
    virtual void Draw(Renderer& renderer) const = 0;

    void Awake() override;
    void Update() override;

  private:
    Color tint_ = Color::White();
    Color fadeFrom_, fadeTo_;
    float fadeElapsed_ = 0, fadeDuration_ = 0;
    bool fading_ = false, fadeUnscaled_ = true;
};

}  // namespace engine

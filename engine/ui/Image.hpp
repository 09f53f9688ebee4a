// A picture on a canvas: a sprite (or a plain rectangle of its colour without one) drawn stretched to
// the rectangle (optionally keeping the sprite's aspect), nine-sliced by the sprite's borders, or filled
// part-way — from an edge horizontally or vertically, or round the centre like a clock hand.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"

namespace engine {

class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    using FillMethod = engine::FillMethod;
    // fillOrigin values for each fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced: the corners are drawn at 1 / this of their picture size (above 1 thinner, below 1 thicker).
    float pixelsPerUnitMultiplier = 1;

    // The sprite shown; a name is looked up in the renderer's sprite library when first needed.
    const std::shared_ptr<Sprite>& sprite() const;
    void setSprite(std::shared_ptr<Sprite> sprite);
    void setSprite(const std::string& name);

    // The sprite's size in canvas pixels; zero without a sprite.
    Vec2 spriteSize() const;
    // Where a Simple or Filled image draws in its local rectangle (shrunk to the sprite's aspect when
    // preserveAspect is on).
    Rect drawRect() const;
    void SetNativeSize() override;
    void Draw(Renderer& renderer) const override;

    float minWidth() const override;
    float minHeight() const override;
    float preferredWidth() const override { return spriteSize().x; }
    float preferredHeight() const override { return spriteSize().y; }

  private:
    float borderScale() const;

    mutable std::shared_ptr<Sprite> sprite_;
    mutable std::string spriteName_;  // still to be looked up
};

}  // namespace engine

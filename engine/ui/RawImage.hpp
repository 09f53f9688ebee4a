// A texture drawn as it is (no slicing), through a rectangle of texture coordinates (0..1, origin
// bottom-left) so that part of it can be shown; a drawing surface such as the doodle pad's canvas.
#pragma once
#include <memory>

#include "engine/render/Texture2D.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    // The texture's size times the part uvRect shows.
    void SetNativeSize() override;
    void Draw(Renderer& renderer) const override;
};

}  // namespace engine

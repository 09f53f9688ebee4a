// A texture drawn as it is (no slicing), through a rectangle of texture coordinates (0..1) so that
// part of it, or a scrolled or tiled view of it, can be shown.
#pragma once
#include <memory>

#include "engine/ui/Graphic.hpp"

namespace engine {

class Texture2D;

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize() override;
};

}  // namespace engine

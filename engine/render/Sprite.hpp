// A named picture as the UI draws it: its texture, native size, nine-slice borders and pivot.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture2D.hpp"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    SliceBorder border;
    // Normalised; (0.5, 0.5) is the centre and, as for RectTransform pivots, (0, 0) the lower-left corner.
    Vec2 pivot{0.5f, 0.5f};

    Vec2 Size() const {
        return texture ? Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                       : Vec2{};
    }
};

}  // namespace engine

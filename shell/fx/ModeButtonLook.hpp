// The look of a game's mode button (free play or the game's other mode): background, outline and shine
// colours and two icon groups. A mode change punches the button, cross-fades the three colours and
// swaps the icons, the old group shrinking away before the new one grows.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick {

struct ModeButtonLook {
    struct Part {
        engine::Image* image = nullptr;
        engine::Color defaultColor, otherColor;
    };
    Part background, outline, shine;
    engine::RectTransform* defaultIcons = nullptr;
    engine::RectTransform* otherIcons = nullptr;

    // Free play's colours and icons at once.
    void SetDefaultInstantly() const;
    // The change to `otherMode` (or back to free play) on `button`, punched when asked.
    engine::SequencePtr Change(engine::Transform* button, bool otherMode, bool punch) const;
};

}  // namespace Tumblewick

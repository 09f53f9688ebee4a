// The mode buttons' shared look.
#include "shell/fx/ModeButtonLook.hpp"

#include "engine/tween/Shortcuts.hpp"
#include "engine/ui/UiShortcuts.hpp"

namespace Tumblewick {
namespace {
constexpr float kColorFade = 0.5f;
constexpr float kIconScale = 0.15f;
}  // namespace

void ModeButtonLook::SetDefaultInstantly() const {
    for (const Part* part : {&background, &outline, &shine})
        if (part->image) part->image->color = part->defaultColor;
    if (defaultIcons) defaultIcons->setLocalScale({1, 1, 1});
    if (otherIcons) otherIcons->setLocalScale({0, 0, 1});
}

// Unset images, icon groups and a null button are skipped, so the result can be an empty sequence
// but not null.
engine::SequencePtr ModeButtonLook::Change(engine::Transform* button, bool otherMode, bool punch) const {
    engine::SequencePtr sequence = engine::Sequence::Create();
    if (punch && button) sequence->Append(engine::DOPunchScale(button, {-0.15f, -0.15f, 0}, 0.35f, 2, 1));
    for (const Part* part : {&background, &outline, &shine})
        if (part->image)
            sequence->Join(
                engine::DOColor(part->image, otherMode ? part->otherColor : part->defaultColor, kColorFade));
    // The target mode alone picks the direction: with `otherMode` true, `defaultIcons` shrinks and
    // `otherIcons` grows, whatever is on show now.
    engine::RectTransform* oldIcons = otherMode ? defaultIcons : otherIcons;
    engine::RectTransform* newIcons = otherMode ? otherIcons : defaultIcons;
    if (oldIcons) sequence->Join(engine::DOScale(oldIcons, 0.0f, kIconScale));
    // The delay equals the shrink time, which keeps the two groups from overlapping.
    if (newIcons) sequence->Join(engine::DOScale(newIcons, 1.0f, kIconScale)->SetDelay(kIconScale));
    return sequence;
}

}  // namespace Tumblewick

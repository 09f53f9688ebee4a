/*
 * Resizes a RectTransform to a width-to-height ratio. UpdateRect either derives one side from the
 * other or stretches the anchors over the parent and corrects a single axis, while
 * AppendLayoutInputs reports the two settings that the result depends on.
 */
#include "engine/ui/AspectRatioFitter.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void AspectRatioFitter::UpdateRect() {
    auto* rt = RectTransform::Of(gameObject());
    if (!rt || aspectMode == AspectMode::None) return;
    // Negated so that NaN is refused along with zero and negative ratios; the ratio is a divisor
    // below.
    if (!(aspectRatio > 0)) {
        Log::Warning("[AspectRatioFitter.UpdateRect] The aspect ratio of '" + name() + "' must be positive");
        return;
    }
    Rect r = rt->rect();
    switch (aspectMode) {
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, r.width / aspectRatio);
            return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, r.height * aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            Vec2 parent = rt->parentRect().size();
            // With stretched anchors the size delta is the difference from the parent's size, so 0
            // on an axis means the parent's own length.
            rt->setAnchors({0, 0}, {1, 1});
            rt->setAnchoredPosition({});
            // A 200 by 100 parent at ratio 1 is wider (100 < 200): fitting sets x to -100 for 100
            // by 100, covering sets y to 100 for 200 by 200.
            bool parentWider = parent.y * aspectRatio < parent.x;
            // Fitting inside a wider parent, or covering a narrower one, is limited by the height.
            if (parentWider == (aspectMode == AspectMode::FitInParent))
                rt->setSizeDelta({parent.y * aspectRatio - parent.x, 0});
            else
                rt->setSizeDelta({0, parent.x / aspectRatio - parent.y});
            return;
        }
        case AspectMode::None:
            return;
    }
}

void AspectRatioFitter::AppendLayoutInputs(std::vector<double>& out) const {
    out.insert(out.end(), {static_cast<double>(aspectMode), aspectRatio});
}

}  // namespace engine

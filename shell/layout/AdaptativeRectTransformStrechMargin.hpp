// Margins that scale with the parent: the rectangle's offsets, as first seen, are multiplied per axis by
// how much the parent has grown or shrunk since then. Adapts when created, again at its first update,
// and whenever AdaptMargin is called.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Quarrow {

class AdaptativeRectTransformStrechMargin : public engine::Component {
  public:
    void AdaptMargin();

    void Awake() override;
    void Update() override;

  private:
    void Initialize();

    engine::Vec2 _referenceParentSize;
    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Vec2 _originalOffsetMin, _originalOffsetMax;
    bool _initialized = false;
    bool _adaptedInUpdate = false;
};

}  // namespace Quarrow

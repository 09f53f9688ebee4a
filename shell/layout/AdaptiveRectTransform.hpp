// Side margins that follow the screen's shape: the rectangle's horizontal anchors move in from both
// sides by a phone or tablet amount (blended by the aspect ratio), once, when created or at its first
// update.
#pragma once
#include "engine/core/Component.hpp"

class AdaptiveRectTransform : public engine::Component {
  public:
    // Anchors
    float PhoneLeftAnchor = 0.1f;
    float TabletLeftAnchor = 0.3f;
    // Reference Aspect Ratios
    float _phoneAspectRatio = 0.3f;
    float _tabletAspectRatio = 0.85f;
    bool InitOnAwake = false;
    // The height is made equal to the width the anchors give.
    bool HeightSameAsWidth = false;

    void Awake() override;
    void Update() override;

  private:
    void Initialize();
    bool _initialized = false;
};

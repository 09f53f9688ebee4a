// An object whose uniform scale follows the screen's shape: a phone or tablet scale blended by the
// aspect ratio, set once, when created or at its first update.
#pragma once
#include "engine/core/Component.hpp"

class AdaptiveScale : public engine::Component {
  public:
    // Scales
    float PhoneScale = 0.1f;
    float TabletScale = 0.3f;
    // Reference Aspect Ratios
    float _phoneAspectRatio = 0.3f;
    float _tabletAspectRatio = 0.85f;
    bool InitOnAwake = false;

    void Awake() override;
    void Update() override;

  private:
    void Initialize();
    bool _initialized = false;
};

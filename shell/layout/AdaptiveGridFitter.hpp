// Fits a grid layout of a given number of columns and rows to its rectangle: square cells (or, when
// allowed, cells of their own width and height) as large as fit, with spacing blended by the screen's
// aspect ratio. Acts only when FitGrid is called.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/layout/GridLayoutOrientation.hpp"

namespace Quarrow {

class AdaptiveGridFitter : public engine::Component {
  public:
    // Square Cell Size
    float _maxCellSize = 1000;
    // Asymmetric Cell Size
    bool _canBeAssymetric = false;
    float _maxCellWidth = 1000;
    float _maxCellHeight = 1000;
    // Spacing
    float _minSpacing = 0;
    float _maxSpacing = 0;
    // Reference Aspect Ratios
    float _phoneAspectRatio = 0.3f;
    float _tabletAspectRatio = 0.7f;

    void FitGrid(int columns, int rows);
    engine::GridLayoutGroup* Grid();
    engine::Vec3 GetVisualGridCenterWorldPosition() const;

  private:
    void Initialize();

    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::GridLayoutGroup> _grid;
    int _columms = 0;
    int _rows = 0;
    bool _isInitialized = false;
};

}  // namespace Quarrow

// Fits a grid layout to its rectangle: tries every column count in a range, keeps the one that gives the
// largest cells of the target aspect, sets cell size and spacing (spacing blended by the screen's
// aspect ratio), and centres an incomplete last row. Acts only when FitGrid is called.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "shell/layout/GridLayoutOrientation.hpp"

namespace Quarrow {

class AdaptiveFlexibleGridFitter : public engine::Component {
  public:
    // Setup
    float _maxCellSize = 1000;
    bool _allowEmptyCells = true;
    bool _centerLastRow = true;
    float _targetCellAspectRatio = 1;  // width / height
    int _minColumns = 1;
    int _maxColumns = 10;
    GridLayoutOrientation _preferedLayoutOrientation = GridLayoutOrientation::Horizontal;
    // Spacing
    float _minSpacing = 0;
    float _maxSpacing = 0;
    // Reference Aspect Ratios
    float _phoneAspectRatio = 0.3f;
    float _tabletAspectRatio = 0.7f;

    void FitGrid();
    void SetMinColumns(int minColumns) { _minColumns = minColumns; }
    void SetMaxColumns(int maxColumns) { _maxColumns = maxColumns; }
    void SetPreferedLayoutOrientation(GridLayoutOrientation orientation) {
        _preferedLayoutOrientation = orientation;
    }

    engine::GridLayoutGroup* Grid();
    engine::RectTransform* rectTransform() const { return _rectTransform.get(); }
    engine::Vec3 GetVisualGridCenterWorldPosition() const;
    // The result of the last fit.
    int columns() const { return _columms; }
    int rows() const { return _rows; }

    void Awake() override;

  private:
    void Initialize();
    // The side of the largest cell (before the aspect's stretch) that fits c columns and r rows.
    float CellSize(int c, int r, float spacing, float fx, float fy) const;

    engine::Handle<engine::RectTransform> _rectTransform;
    engine::Handle<engine::GridLayoutGroup> _grid;
    int _columms = 0;
    int _rows = 0;
    bool _isInitialized = false;
};

}  // namespace Quarrow

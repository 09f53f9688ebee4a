// Makes a picture follow the pressed finger (or mouse) while enabled, for dragging: a named point of the
// picture sits under the finger, it eases towards it, and it tilts with its sideways speed, straightening
// again when it stops. Nothing is allocated per frame.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Tumblewick {

class FollowPointer : public engine::Component {
  public:
    enum class FollowPointer_Pivot {
        Center,
        Top,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };

    engine::Handle<engine::RectTransform> _rectTransform;
    // Its scale factor turns the picture's size into screen pixels.
    engine::Handle<engine::Canvas> _canvas;
    bool _smooth = true;
    float _followSmooth = 20;  // per second
    bool _sway = true;
    float _maxVelocity = 1750;  // sideways speed of the full tilt, units per second
    float _maxRotation = 45;    // degrees
    float _rotationSmooth = 10;
    FollowPointer_Pivot _pivot = FollowPointer_Pivot::Center;
    bool _snapOnEnable = true;
    // The picture is on a screen-space canvas: positions are screen pixels. Off, the finger is taken to
    // world space through the main camera.
    bool _overlayCanvas = true;

    // Screen pixels from the finger to the picture's centre, so that the pivot point is under the finger.
    engine::Vec2 PivotOffset() const;

    void OnEnable() override;
    void Update() override;
};

}  // namespace Tumblewick

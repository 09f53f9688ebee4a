// An orthographic 2D camera: it shows 2·orthographicSize world units of height around its object's
// position (rotated with it), with the screen's aspect. Maps screen pixels (origin bottom-left, y up)
// to world points and back; canvases in camera and world mode map through it.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x314d79);
    float depth = 0;  // cameras draw from low to high depth

    // The first enabled camera (the one game code means by the main camera), or nullptr.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    // The world rectangle it shows when not rotated.
    Rect worldRect() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    Affine2D ViewToWorld() const;
};

}  // namespace engine

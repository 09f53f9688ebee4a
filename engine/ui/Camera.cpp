/*
 * Keeps the list of enabled cameras and converts points between screen, viewport and world. The
 * screen conversions go through the viewport ones, which share ViewToWorld for the camera's
 * position and turn. OnEnable and OnDisable maintain the list that main and allCameras read.
 */
#include "engine/ui/Camera.hpp"

#include <algorithm>

#include "engine/core/Application.hpp"

namespace engine {
namespace {
// Ordered by when cameras were enabled: one switched off and on again goes to the back, which can
// change main.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}
void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// View space: the camera's centre at the origin, world units, rotated with the camera (scale ignored).
Affine2D Camera::ViewToWorld() const {
    Vec3 p = transform()->position();
    return Affine2D::TRS({p.x, p.y}, transform()->eulerZ(), {1, 1});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
    float h = 2 * orthographicSize, w = h * aspect();
    Vec2 world = ViewToWorld().Apply({(v.x - 0.5f) * w, (v.y - 0.5f) * h});
    // The incoming z counts from the camera: 10 with a camera at z -10 gives world z 0.
    return {world.x, world.y, v.z + transform()->position().z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    float h = 2 * orthographicSize, w = h * aspect();
    Vec2 view = ViewToWorld().Inverse().Apply({world.x, world.y});
    // A view without width or height cannot be divided by, so its points map to the middle.
    float vx = w == 0 ? 0.5f : view.x / w + 0.5f;
    float vy = h == 0 ? 0.5f : view.y / h + 0.5f;
    return {vx, vy, world.z - transform()->position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    return ViewportToWorldPoint({s.x / Screen::width(), s.y / Screen::height(), s.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 v = WorldToViewportPoint(world);
    return {v.x * Screen::width(), v.y * Screen::height(), v.z};
}

Rect Camera::worldRect() const {
    Vec3 p = transform()->position();
    float h = 2 * orthographicSize, w = h * aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
